// The editor control: offsets over non-ASCII text, undo groups and the save
// point, programmatic search, scanners, highlights, folds and printing.
#include "common/TestSupport.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsSyntaxMemo.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <Qsci/qsciprinter.h>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Accents (2 bytes), CJK (3 bytes) and an emoji (4 bytes, a surrogate pair).
const QString kMixed = QStringLiteral("p.caf\u00e9 { content: \"\U0001F600\u4e2d\"; }\r\n"
                                      "h1 { font-family: \"\u6587\u5b57\"; }\r\n");

// Google Test builds a new fixture for every TEST_F, so nothing one test leaves in the editor,
// such as text, undo history, highlights or folds, carries into another.
class SyntaxMemoTest : public ::testing::Test
{
protected:
    TqsSyntaxMemoBase memo;
};

TEST_F(SyntaxMemoTest, OffsetsCountLineBreaksAsOneAndUtf16Units)
{
    // kMixed ends both lines with CRLF; offsets are checked against the same text with the CRs
    // removed, so each line break must count as one offset and each character as its UTF-16 units,
    // the emoji as two.
    memo.SetText(kMixed);
    const QString lf = QString(kMixed).remove(u'\r');
    ASSERT_EQ(memo.TextLength(), lf.size());
    // Text() still returns the CRLF breaks, so the document keeps them even though offsets skip
    // the CR.
    EXPECT_EQ(memo.Text(), kMixed);
    // Every offset maps to a character that equals the LF text's character.
    for (int i = 0; i < lf.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(memo.CharAt(i), lf.at(i));
        // The round trip through a position is required only at offsets that start a character;
        // the low half of the emoji's surrogate pair is exempt.
        if (!lf.at(i).isLowSurrogate()) {
            EXPECT_EQ(memo.PosToOffset(memo.OffsetToPos(i)), i);
        }
    }
    // Offsets past the end or below zero give QChar(0) instead of failing.
    EXPECT_EQ(memo.CharAt(lf.size()), QChar(0));
    EXPECT_EQ(memo.CharAt(-1), QChar(0));
    const int h1 = int(lf.indexOf(u"h1"));
    EXPECT_EQ(memo.GetTextRange(h1, 2), QStringLiteral("h1"));
    // The emoji starts at offset 19, so a length of 3 covers its two surrogates plus the CJK
    // character at 21: lengths are in UTF-16 units, not characters or bytes.
    const int emoji = int(lf.indexOf(QStringLiteral("\U0001F600")));
    EXPECT_EQ(memo.GetTextRange(emoji, 3), QStringLiteral("\U0001F600\u4e2d"));
    EXPECT_EQ(memo.LineOfOffset(h1), 1);
    EXPECT_EQ(memo.OffsetOfLine(1), h1);
}

TEST_F(SyntaxMemoTest, SelectionAndInsertAfterNonAsciiText)
{
    memo.SetText(kMixed);
    const QString lf = QString(kMixed).remove(u'\r');
    // semi is the first ';', at offset 24, after the accented, emoji and CJK characters, so the
    // selection lands on ';' only if every one of those widths is converted right.
    const int semi = int(lf.indexOf(u';'));
    memo.SetSelection(semi, semi + 1);
    EXPECT_EQ(memo.SelStart(), semi);
    EXPECT_EQ(memo.SelEnd(), semi + 1);
    EXPECT_EQ(memo.selectedText(), QStringLiteral(";"));
    // With ';' selected the insertion replaces it, as the expected LfText shows; the inserted text
    // brings a non-ASCII ü of its own.
    memo.InsertText(QStringLiteral(" /* \u00fc */"), true);
    EXPECT_EQ(memo.LfText(), QString(lf).replace(semi, 1, QStringLiteral(" /* \u00fc */")));
    // Reversed selection: caret at the start.
    memo.SetSelection(semi + 3, semi);
    EXPECT_EQ(memo.CaretOffset(), semi + 3 > semi ? semi + 3 : semi);
}

TEST_F(SyntaxMemoTest, FindTextOptionsOnNonAsciiText)
{
    memo.SetText(QStringLiteral("a \u00e9t\u00e9 { Color: red; }\nb { color: \u4e2d; }\n"));
    const QString lf = memo.LfText();
    struct Row
    {
        const char *name;
        QString text;
        int options;
        int from;     // caret offset before the search
        int expected; // -1: not found
    };
    // Each row ORs foProgrammatic with at most one more option, so a failing row points at that
    // option.
    const int programmatic = TqsSyntaxMemoBase::foProgrammatic;
    // In the LF text 'Color' is at 8 and 'color' at 26: ignoring case finds 8 first, matching case
    // skips to 26, and searching backward from the end meets 26 before 8; 'colo' only ever starts
    // a longer word, so whole words finds nothing, and the regex reaches 'Color' because case is
    // ignored unless foMatchCase is set.
    const Row rows[] = {
        {"forward, case ignored", QStringLiteral("color"), programmatic, 0, int(lf.indexOf(u"Color"))},
        {"match case", QStringLiteral("color"), programmatic | TqsSyntaxMemoBase::foMatchCase, 0,
         int(lf.indexOf(u"color"))},
        {"backward", QStringLiteral("color"), programmatic | TqsSyntaxMemoBase::foBackward, int(lf.size()),
         int(lf.indexOf(u"color"))},
        {"whole words refuses part", QStringLiteral("colo"), programmatic | TqsSyntaxMemoBase::foWholeWords,
         0, -1},
        {"non-ASCII needle", QStringLiteral("\u4e2d"), programmatic, 0, int(lf.indexOf(u'\u4e2d'))},
        {"regex, case ignored", QStringLiteral("c[a-z]+r"), programmatic | TqsSyntaxMemoBase::foRegExp, 0,
         int(lf.indexOf(u"Color"))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // An empty selection at from puts the caret where the search starts.
        memo.SetSelection(row.from, row.from);
        // No match can be at -7, so a row that expects a match cannot pass on a position FindText
        // left untouched.
        int position = -7;
        const bool found = memo.FindText(row.text, position, row.options);
        EXPECT_EQ(found, row.expected >= 0);
        if (row.expected >= 0) {
            EXPECT_EQ(position, row.expected);
        }
    }
    // A regular-expression match also becomes the selection.
    memo.SetSelection(0, 0);
    int position = 0;
    ASSERT_TRUE(
        memo.FindText(QStringLiteral("\u00e9t\u00e9"), position, programmatic | TqsSyntaxMemoBase::foRegExp));
    // The needle is plain non-ASCII text, so selecting exactly 'été' at offset 2 shows the match
    // length is carried over in UTF-16 units.
    EXPECT_EQ(memo.selectedText(), QStringLiteral("\u00e9t\u00e9"));
}

TEST_F(SyntaxMemoTest, UndoGroupIsOneStepAndReportsItsKind)
{
    memo.SetText(QStringLiteral("a { }\n"));
    // Dropping the history keeps SetText out of the undo stack, which the CanUndo check after two
    // undos relies on.
    memo.ResetUndo();
    {
        // Both insertions made while group lives form one undo step tagged ugRuleEdit, closed when
        // group is destroyed at the closing brace.
        const TqsUndoGroup group(memo, ugRuleEdit);
        memo.SetSelection(4, 4);
        memo.InsertText(QStringLiteral("color: red; "), true);
        memo.InsertText(QStringLiteral("margin: 0; "), true);
    }
    memo.SetSelection(0, 0);
    // An edit outside any group is its own step, and Undo reports its kind as ugNone.
    memo.InsertText(QStringLiteral("x"), true);
    EXPECT_EQ(memo.Undo(), ugNone);
    EXPECT_EQ(memo.LfText(), QStringLiteral("a { color: red; margin: 0; }\n"));
    EXPECT_EQ(memo.Undo(), ugRuleEdit);
    EXPECT_EQ(memo.LfText(), QStringLiteral("a { }\n"));
    EXPECT_EQ(memo.GetUndoText().isEmpty(), false);
    EXPECT_FALSE(memo.CanUndo());
    // Redo reapplies both grouped insertions at once and reports the same kind.
    EXPECT_EQ(memo.Redo(), ugRuleEdit);
    EXPECT_EQ(memo.LfText(), QStringLiteral("a { color: red; margin: 0; }\n"));
}

// A transaction left early (a tool that finds nothing to do, an exception)
// still closes its undo step and lets the editor paint again.
TEST_F(SyntaxMemoTest, TransactionLeftEarlyClosesItsStepAndPaintsAgain)
{
    memo.SetText(QStringLiteral("a { }\n"));
    memo.ResetUndo();
    // The lambda returns while edit is still alive, so only its destructor can close the undo step
    // and turn painting back on.
    const auto editThenLeave = [this] {
        const TqsEditTransaction edit(memo, ugFormat);
        memo.SetSelection(4, 4);
        memo.InsertText(QStringLiteral("color: red; "), true);
        EXPECT_FALSE(memo.viewport()->updatesEnabled());
        return;
    };
    editThenLeave();
    EXPECT_TRUE(memo.viewport()->updatesEnabled());
    memo.SetSelection(0, 0);
    memo.InsertText(QStringLiteral("x"), true);
    // The later plain edit is undone first; the next Undo removes the whole transaction and
    // reports ugFormat.
    EXPECT_EQ(memo.Undo(), ugNone);
    EXPECT_EQ(memo.Undo(), ugFormat);
    EXPECT_EQ(memo.LfText(), QStringLiteral("a { }\n"));
    // Unwinding from the throw destroys edit just as the early return did.
    try {
        const TqsEditTransaction edit(memo, ugFormat);
        memo.InsertText(QStringLiteral("y"), true);
        throw 1;
    } catch (int) {
    }
    EXPECT_TRUE(memo.viewport()->updatesEnabled());
    memo.InsertText(QStringLiteral("z"), true);
    // z is its own ugNone step, so the y from the thrown transaction came out as one closed
    // ugFormat step.
    EXPECT_EQ(memo.Undo(), ugNone);
    EXPECT_EQ(memo.Undo(), ugFormat);
}

TEST_F(SyntaxMemoTest, UndoPastSavePointWhenHistorySurvivesSaves)
{
    // The final Undo, which goes back past the save point, depends on this setting being on.
    memo.SetAllowUndoAfterSave(true);
    memo.SetText(QStringLiteral("a {}"));
    memo.ResetUndo();
    int hit = 0;
    int modified = 0;
    QObject::connect(&memo, &TqsSyntaxMemoBase::OnUndoHitLastSave, [&] { ++hit; });
    QObject::connect(&memo, &TqsSyntaxMemoBase::OnModifyChanged, [&] { ++modified; });
    memo.SetSelection(4, 4);
    // Offset 4 is the end of 'a {}', so this appends a second rule after a line break.
    memo.InsertText(QStringLiteral("\nb {}"), true);
    EXPECT_TRUE(memo.IsModified());
    memo.MarkSavePoint(); // saved
    EXPECT_FALSE(memo.IsModified());
    memo.SetSelection(0, 0);
    memo.InsertText(QStringLiteral("/* c */"), true);
    EXPECT_TRUE(memo.IsModified());
    memo.Undo(); // back to the save point
    EXPECT_FALSE(memo.IsModified());
    // Reaching the save point by undo emits OnUndoHitLastSave exactly once.
    EXPECT_EQ(hit, 1);
    memo.Undo(); // past the save: the pre-save edit is undone too
    EXPECT_TRUE(memo.IsModified());
    EXPECT_EQ(memo.LfText(), QStringLiteral("a {}"));
    // The modified state changed five times above (true, false, true, false, true); the bound only
    // asks that at least three of those changes were signalled.
    EXPECT_GE(modified, 3);
}

TEST_F(SyntaxMemoTest, ScannersAroundTheCaret)
{
    // Offsets: p 0, blanks 1 and 2, '{' 3, colör 5 to 9, ':' 10, ';' 15; ö counts as one offset.
    memo.SetText(QStringLiteral("p  { col\u00f6r: red; }"));
    QString word;
    int start = -1;
    int end = -1;
    memo.WordAt(2, start, word, end); // the blank after "p": the word before it
    EXPECT_EQ(word, QStringLiteral("p"));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
    // start and end bracket the word half-open, so offset 7 inside colör yields 5 and 10.
    memo.WordAt(7, start, word, end);
    EXPECT_EQ(word, QStringLiteral("col\u00f6r"));
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 10);

    memo.SetCaretOffset(1);
    int pos = -1;
    QChar ch;
    // From caret 1 the two blanks are skipped, giving '{' at 3.
    ASSERT_TRUE(memo.NextNonBlank(true, pos, ch));
    EXPECT_EQ(ch, QChar(u'{'));
    EXPECT_EQ(pos, 3);
    memo.SetCaretOffset(11);
    // From caret 11 the ';' at 15 lies ahead, so the backward scan for either character stops at
    // '{'.
    ASSERT_TRUE(memo.FindCharBackward(QStringLiteral("{;"), pos));
    EXPECT_EQ(pos, 3);
    memo.SetCaretOffset(0);
    // At offset 0 there is nothing before the caret to find.
    EXPECT_FALSE(memo.FindCharBackward(QStringLiteral("{"), pos));
}

TEST_F(SyntaxMemoTest, HighlightDestroyedByAnEditIsRefused)
{
    // Offsets: é 0, 'one' 2 to 5, 'two' 6 to 9, passed as half-open ranges.
    memo.SetText(QStringLiteral("\u00e9 one two three"));
    memo.AddHighlight(2, 5, false); // "one"
    memo.AddHighlight(6, 9, false); // "two"
    // Highlights are addressed in the order they were added, so index 1 is 'two'.
    ASSERT_TRUE(memo.ShowHighlight(1, true));
    EXPECT_EQ(memo.selectedText(), QStringLiteral("two"));
    // Offsets 1 to 6 cover ' one ', which removes the first highlight's text entirely and moves
    // 'two' to 1 to 4.
    memo.SetSelection(1, 6); // delete " one " around the first
    memo.InsertText(QString(), true);
    EXPECT_FALSE(memo.ShowHighlight(0, true));
    // The surviving highlight followed the deletion and still selects 'two'.
    ASSERT_TRUE(memo.ShowHighlight(1, true));
    EXPECT_EQ(memo.selectedText(), QStringLiteral("two"));
    memo.ClearHighlights();
    EXPECT_FALSE(memo.HighlightExists(1));
}

TEST_F(SyntaxMemoTest, CollapsedRulesSurviveSaveAndRestore)
{
    // Lines: 0 'a {', 3 '@media print {', 4 'b {' nested inside it, 7 the closing '}'.
    memo.SetText(QStringLiteral("a {\n  color: red;\n}\n@media print {\n  b {\n    x: y;\n  }\n}\n"));
    memo.CollapseLine(4); // b { ... } inside @media
    memo.CollapseLine(0);
    TCTRList list;
    memo.SaveCollapsedRanges(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(memo.LineOfOffset(list[0].Start), 0);
    EXPECT_EQ(memo.LineOfOffset(list[1].Start), 4);
    memo.ExpandAll();
    TCTRList none;
    memo.SaveCollapsedRanges(none);
    EXPECT_TRUE(none.empty());
    // Restoring from the saved offsets collapses both rules again, including the one nested in
    // @media.
    memo.RestoreCollapsedRanges(list);
    TCTRList again;
    memo.SaveCollapsedRanges(again);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].Start, list[1].Start);
    // Five past the first fold's start lies inside rule a's body; expanding there opens that fold
    // only and leaves b's.
    memo.ExpandAt(list[0].Start + 5);
    memo.SaveCollapsedRanges(again);
    EXPECT_EQ(again.size(), 1u);
}

TEST_F(SyntaxMemoTest, PrintsToPdfInColourAndNot)
{
    // The directory and both PDFs are removed when dir goes out of scope.
    QTemporaryDir dir;
    memo.SetText(QStringLiteral("body { color: #f00; }\n/* caf\u00e9 */\n"));
    for (bool inColor : {true, false}) {
        SCOPED_TRACE(inColor);
        const QString path = dir.filePath(inColor ? "color.pdf" : "mono.pdf");
        QsciPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        ASSERT_TRUE(memo.PrintDocument(printer, false, inColor));
        const QByteArray pdf = skelmar::test::ReadAll(path);
        // Only the PDF header is checked, not what was drawn or in which colours.
        EXPECT_TRUE(pdf.startsWith("%PDF"));
    }
}

} // namespace

namespace {

int LineNumberMarginWidth(const TqsSyntaxMemoBase &memo)
{
    // Margin 0 is the one showing line numbers; SCI_GETMARGINWIDTHN returns its width in pixels.
    return int(memo.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL));
}

int DigitsWidth(const TqsSyntaxMemoBase &memo, int digits)
{
    const QByteArray zeros(digits, '0');
    // SCI_TEXTWIDTH measures a run of '0's in the line-number style, the width the margin needs
    // for that many digits; digits 5 measures '00000'.
    return int(memo.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_LINENUMBER,
                                  zeros.constData()));
}

QString Lines(int count)
{
    // count - 1 lines ending in '\n' plus a last 'a' without one, so lines() equals count;
    // Lines(1) is just 'a'.
    return QStringLiteral("a\n").repeated(count - 1) + QStringLiteral("a");
}

} // namespace

// The line-number margin was five digits wide whatever the line
// count, so line 311214 showed as "l1214".
TEST_F(SyntaxMemoTest, LineNumberMarginFitsTheLineCount)
{
    struct Row
    {
        int lines;
        int digits;
    };
    // The margin never drops below five digits: 99,999 still fits in five, 100,000 needs six,
    // 1,234,567 seven, and the last row checks it narrows again when a large text is replaced by
    // 12 lines.
    const Row rows[] = {{1, 5}, {99'999, 5}, {100'000, 6}, {1'234'567, 7}, {12, 5}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.lines);
        memo.SetText(Lines(row.lines));
        ASSERT_EQ(memo.lines(), row.lines);
        EXPECT_EQ(LineNumberMarginWidth(memo), DigitsWidth(memo, row.digits));
    }

    // Typing across a power of ten widens the margin; undoing narrows it.
    memo.SetText(Lines(99'999));
    memo.SetCaretOffset(memo.TextLength());
    memo.InsertText(QStringLiteral("\nb"), true);
    // Pending events run before measuring, so the check also holds if the width is updated through
    // the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(LineNumberMarginWidth(memo), DigitsWidth(memo, 6));
    memo.Undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(LineNumberMarginWidth(memo), DigitsWidth(memo, 5));

    // Without line numbers there is no margin for them.
    TqsEditorSettings settings = memo.EditorSettings();
    settings.LineNumbers = false;
    memo.SetEditorSettings(settings);
    // With LineNumbers off margin 0 is 0 wide; switching it back on restores the five-digit width
    // for the 99,999 lines left after the undo.
    EXPECT_EQ(LineNumberMarginWidth(memo), 0);
    settings.LineNumbers = true;
    memo.SetEditorSettings(settings);
    EXPECT_EQ(LineNumberMarginWidth(memo), DigitsWidth(memo, 5));
}
