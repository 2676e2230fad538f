// The checker's one-pass scans against the plain algorithms they replace.
#include "checker/u_StyleCheckerLocate.h"
#include "checker/u_StyleCheckerScan.h"
#include "common/TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace skelmar::test {

namespace {

// The rule search as first described: search the working text for the first
// block without inner braces, take it, blank it, search again from the start;
// the selector runs back from "{" to the nearest ";", "{" or "}" of the
// working text, but not before the "{" of the previous block.
QList<TqsCheckedBlock> PlainBlockSearch(const QString &blanked)
{
    // This matches a "{...}" with no brace inside, which is always an innermost block of the
    // current working text.
    static const QRegularExpression block(QStringLiteral("\\{[^\\}\\{]*\\}"));
    QList<TqsCheckedBlock> blocks;
    QString work = blanked;
    // previousOpen is the "{" of the block taken last. It bounds how far back a selector may run.
    qsizetype previousOpen = -1;
    // The search starts again from the beginning after each match, so the work grows with the
    // square of the block count. It serves only as a reference here.
    for (QRegularExpressionMatch m = block.match(work); m.hasMatch(); m = block.match(work)) {
        const qsizetype open = m.capturedStart();
        TqsCheckedBlock found;
        // Pos is 1-based and points at the "{".
        found.Pos = int(open + 1);
        found.Len = int(m.capturedLength());
        found.Text = m.captured();
        qsizetype start = open;
        // Walk back from "{" until ";", "{" or "}". For "a{} } b{ x:1 }" the second block's walk
        // stops at the stray "}", which gives the selector "b".
        while (start > 0 && start - 1 > previousOpen) {
            const QChar c = work.at(start - 1);
            if (c == u';' || c == u'{' || c == u'}')
                break;
            --start;
        }
        found.Selector = work.mid(start, open - start).trimmed();
        // Line breaks and tabs left inside the selector after trimming are removed as well.
        found.Selector.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        // The match is replaced by the same number of spaces, so later positions do not move and
        // the enclosing block becomes innermost for the next search.
        work.replace(open, m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
        // An enclosing block opens before its inner block's "{", so its walk fails at once and its
        // selector comes out empty. The comparison test skips Text and Selector for groups for
        // this reason.
        previousOpen = open;
        blocks.append(found);
    }
    return blocks;
}

TEST(CheckerScan, OnePassFindsTheSameRulesAsRepeatedSearch)
{
    const QString sheets[] = {
        QStringLiteral("a { color: red }\r\nb, c { margin: 0 }"),
        QStringLiteral("@import url(x.css);\n@charset \"utf-8\";\np { x: 1 }"),
        QStringLiteral("/* a { } */ p { x: 1 } /* } */ q{}"),
        QStringLiteral("a{} } b{ x:1 }"),
        QStringLiteral("x { a{} b{}"),
        QStringLiteral("p { content: \"}\" } q { y: 2 }"),
        QStringLiteral("@media print { a { x: 1 } b { y: 2 } }\nc { z: 3 }"),
        QStringLiteral("{ orphan: 1 } a\t{\tx: 1 }"),
        QStringLiteral("no blocks at all"),
    };
    for (const QString &sheet : sheets) {
        SCOPED_TRACE(sheet.toStdString());
        // Both searches run on text with the comments blanked, so both see the same braces.
        const QString blanked = BlankComments(sheet);
        const QList<TqsCheckedBlock> plain = PlainBlockSearch(blanked);
        const QList<TqsCheckedBlock> fast = FindBlocks(blanked);
        // Count, Pos and Len must agree for every block, groups included.
        ASSERT_EQ(fast.size(), plain.size());
        for (qsizetype i = 0; i < fast.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fast[i].Pos, plain[i].Pos);
            EXPECT_EQ(fast[i].Len, plain[i].Len);
            if (fast[i].HasInnerBlocks)
                continue; // a group's own text and name are this program's own (see below)
            EXPECT_EQ(fast[i].Text, plain[i].Text);
            EXPECT_EQ(fast[i].Selector, plain[i].Selector);
        }
    }
}

TEST(CheckerScan, GroupsKeepOnlyTheirOwnText)
{
    const QList<TqsCheckedBlock> blocks =
        FindBlocks(QStringLiteral("x{} @media print { a { x: 1 } }\n.n { c: 1; .m { d: 2 } }"));
    // Blocks come in the order they close: "x{}", the rule inside the media block, the media
    // group, ".m", then ".n".
    ASSERT_EQ(blocks.size(), 5);
    EXPECT_EQ(blocks[2].Selector, QStringLiteral("@media print"));
    EXPECT_TRUE(blocks[2].HasInnerBlocks);
    // Blank is set on the media group, whose own text holds nothing once its inner rule is
    // removed.
    EXPECT_TRUE(blocks[2].Blank);
    EXPECT_EQ(blocks[4].Selector, QStringLiteral(".n"));
    EXPECT_FALSE(blocks[4].Blank);
    // The nested ".m { d: 2 }" is removed together with its selector, and only the spaces around
    // it remain.
    EXPECT_EQ(blocks[4].Text, QStringLiteral("{ c: 1;  }"));
}

TEST(CheckerScan, DeepNestingStaysLinear)
{
    // Half a million nested braces: each block is visited once.
    const int depth = 250000;
    // 250000 openings followed by 250000 closings would take far too long with a rescan like
    // PlainBlockSearch.
    const QString sheet = QString(depth, QLatin1Char('{')) + QString(depth, QLatin1Char('}'));
    const QList<TqsCheckedBlock> blocks = FindBlocks(sheet);
    ASSERT_EQ(blocks.size(), depth);
    // The last block is the outermost one. It starts at Pos 1 and spans all 500000 characters.
    EXPECT_EQ(blocks.last().Pos, 1);
    EXPECT_EQ(blocks.last().Len, 2 * depth);
}

// The structure the checks that stop a document read: comments, strings,
// escapes and url(...) are known, so marks inside them are text.
// "\\" before a closing quote and a minified "*/*" stopped valid sheets.
TEST(CheckerScan, SheetStructure)
{
    // The first field is the sheet, and the remaining fields are the expected scan results. Each
    // position field holds a 0-based index, or -1 when nothing is found.
    struct Row
    {
        const char *text;
        qsizetype unpairedComment;
        bool bracesDiffer;
        qsizetype unpairedBrace;
        qsizetype unclosedQuote;
        qsizetype htmlComment;
        qsizetype doubleSemicolon;
    };
    const Row rows[] = {
        {"/* a */ b /* c */", -1, false, -1, -1, -1, -1},
        {"/* a */ */", 8, false, -1, -1, -1, -1},
        {"a{} /* x", 4, false, -1, -1, -1, -1},
        {"/*x*/*{color:red}", -1, false, -1, -1, -1, -1},
        {"a{b:c}/**/*/*x*/{d:e}", -1, false, -1, -1, -1, -1},
        {"a { content: \"{\" }", -1, false, -1, -1, -1, -1},
        {"a { content: \"x\" ", -1, true, 2, -1, -1, -1},
        {"} a {", -1, false, 4, -1, -1, -1},
        {"a { content: \"\\\"\" }", -1, false, -1, -1, -1, -1},
        {"a { content: \"\\\\\"; }", -1, false, -1, -1, -1, -1},
        {"a { font-family: \"Arial }", -1, false, -1, 17, -1, -1},
        {"a { content: '\"' }", -1, false, -1, -1, -1, -1},
        {"a { content: \"<!--\" }", -1, false, -1, -1, -1, -1},
        {"<!-- a{} -->", -1, false, -1, -1, 0, -1},
        {"a { content: \";;\"; b: c;; }", -1, false, -1, -1, -1, 23},
        {"a { background: url(data:x{/*}) }", -1, false, -1, -1, -1, -1},
        {"a { b: c } /* { \" <!-- ;; */", -1, false, -1, -1, -1, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        const TqsSheetStructure s = ScanSheetStructure(QString::fromUtf8(row.text));
        EXPECT_EQ(s.unpairedComment, row.unpairedComment);
        EXPECT_EQ(s.bracesDiffer, row.bracesDiffer);
        EXPECT_EQ(s.unpairedBrace, row.unpairedBrace);
        EXPECT_EQ(s.unclosedQuote, row.unclosedQuote);
        EXPECT_EQ(s.htmlComment, row.htmlComment);
        EXPECT_EQ(s.doubleSemicolon, row.doubleSemicolon);
    }
    const QString blanked = BlankComments(QStringLiteral("a /* b */ c"));
    // The 7-character comment becomes 7 spaces, so positions in the blanked text match the source.
    EXPECT_EQ(blanked, QStringLiteral("a         c"));
}

TEST(CheckerScan, SelectorTests)
{
    // Element names match without regard to case and as members of a selector list, but only as a
    // whole simple selector.
    EXPECT_TRUE(SelectorNamesElement(QStringLiteral("BODY"), QStringLiteral("body")));
    EXPECT_TRUE(SelectorNamesElement(QStringLiteral("html, body"), QStringLiteral("body")));
    EXPECT_FALSE(SelectorNamesElement(QStringLiteral("tbody"), QStringLiteral("body")));
    EXPECT_FALSE(SelectorNamesElement(QStringLiteral("body.x"), QStringLiteral("body")));
    // Pseudo-classes are listed in order across the whole selector list, and "::" is kept as
    // written.
    EXPECT_EQ(
        SelectorPseudoClasses(QStringLiteral("a:link:hover, p::first-line")),
        (QStringList{QStringLiteral(":link"), QStringLiteral(":hover"), QStringLiteral("::first-line")}));
}

TEST(CheckerScan, LineAndColumn)
{
    // The text mixes CRLF, LF and CR line ends with a surrogate pair. Positions are 1-based code
    // units: "e" is 8, "f" is 10, the emoji takes 11 and 12, and "g" is 13.
    const QString text = QStringLiteral("ab\r\ncd\ne\rf\U0001F600g");
    struct Case
    {
        int pos, line, column;
    };
    // CRLF counts as one break. The emoji counts as one column, so "g" is in column 3. Position
    // 99, past the end, gives column 4 on the last line.
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {5, 2, 1}, {8, 3, 1}, {10, 4, 1}, {13, 4, 3}, {99, 4, 4}};
    const TqsLineIndex index(text);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(index.At(c.pos).Line, c.line);
        EXPECT_EQ(index.At(c.pos).Column, c.column);
        // The one-off LineColumnOf must agree with the prebuilt index.
        EXPECT_EQ(LineColumnOf(text, c.pos).Column, c.column);
    }
}

TEST(CheckerLocate, SelectsThePropertyNotTheOneInsideALongerName)
{
    const QString text = QStringLiteral("h1 { margin: 0 }\np { background-color: red; color: x }");
    TqsStyleCheckerErrorRec finding;
    finding.Code = 7;
    finding.PropertyName = QStringLiteral("color");
    // The search starts at index 10 to skip h1's brace and land on p's "{". RulePos is 1-based,
    // and RuleLen runs to the end of the text.
    finding.RulePos = int(text.indexOf(QLatin1Char('{'), 10)) + 1;
    finding.RuleLen = int(text.size()) - finding.RulePos + 1;
    TqsFindingLocation at = LocateFinding(text, finding);
    ASSERT_TRUE(at.Found);
    // The caret goes to the rule's "{", and the selection is made separately.
    EXPECT_EQ(at.CaretPos, finding.RulePos);
    EXPECT_EQ(text.mid(at.SelStart - 1, at.SelLength), QStringLiteral("color"));
    // The selected "color" must not be the tail of "background-color".
    EXPECT_NE(text.at(at.SelStart - 2), QLatin1Char('-'));
    finding.Code = 6; // the value is selected too
    at = LocateFinding(text, finding);
    // For code 6 the selection runs through the value, up to the "}".
    EXPECT_EQ(text.mid(at.SelStart - 1, at.SelLength), QStringLiteral("color: x "));
}

TEST(CheckerLocate, DocumentFindingsPointAtTheirCause)
{
    struct Case
    {
        int code;
        QString message;
        QString selector;
        QString text;
        QString expectedAtCaret;
    };
    // Document-level findings carry no rule position. The caret must land at the cause: the stray
    // or unclosed mark, the start of the line with the open quote, or the at-rule matched without
    // regard to case.
    const Case cases[] = {
        {3, {}, {}, QStringLiteral("a { } /* open"), QStringLiteral("/* open")},
        {4, {}, {}, QStringLiteral("a { } b { c { }"), QStringLiteral("{ c { }")},
        {4, {}, {}, QStringLiteral("a { } } b { }"), QStringLiteral("} b { }")},
        {5, {}, {}, QStringLiteral("a { x: \"y\" }\nb { f: \"z }"), QStringLiteral("b { f: \"z }")},
        {9,
         QStringLiteral("Parsing error.  Multiple semi-colons found after value."),
         {},
         QStringLiteral("a { x: 1;; }"),
         QStringLiteral(";; }")},
        {19,
         {},
         QStringLiteral("@media"),
         QStringLiteral("a { } @MEDIA print { }"),
         QStringLiteral("@MEDIA print { }")},
        {23, {}, {}, QStringLiteral("a { } <!-- b"), QStringLiteral("<!-- b")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TqsStyleCheckerErrorRec finding;
        finding.Code = std::uint8_t(c.code);
        finding.Message = c.message;
        finding.Selector = c.selector;
        const TqsFindingLocation at = LocateFinding(c.text, finding);
        ASSERT_TRUE(at.Found);
        EXPECT_EQ(c.text.mid(at.CaretPos - 1), c.expectedAtCaret);
    }
}

// A property is found in its rule whatever the case of either spelling,
// Unicode folding included (the Kelvin sign folds to "k"), and never inside a
// longer name or before the rule.
TEST(CheckerLocate, PropertiesAreFoundWithoutRegardToCase)
{
    struct Case
    {
        const char *name;
        QString property;
        QString text;
        QString expected; // the selected text; empty when nothing is selected
    };
    const Case cases[] = {
        {"same case", QStringLiteral("color"), QStringLiteral("p { color: red }"), QStringLiteral("color")},
        {"upper in text", QStringLiteral("color"), QStringLiteral("p { COLOR: red }"),
         QStringLiteral("COLOR")},
        {"mixed in finding", QStringLiteral("Color"), QStringLiteral("p { cOlOr: red }"),
         QStringLiteral("cOlOr")},
        {"not inside a longer name", QStringLiteral("color"),
         QStringLiteral("p { background-COLOR: x; Color : y }"), QStringLiteral("Color")},
        {"folded letter", QStringLiteral("kerning"), QStringLiteral("p { \u212Aerning: 1 }"),
         QStringLiteral("\u212Aerning")},
        {"absent", QStringLiteral("margin"), QStringLiteral("p { color: red }"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A rule holding "color" is placed first. A match there would mean the search began before
        // the rule under test.
        const QString text = QStringLiteral("q { color: before } ") + c.text;
        TqsStyleCheckerErrorRec finding;
        finding.Code = 7; // the property is selected
        finding.PropertyName = c.property;
        // Searching from index 10 skips the prefix rule's brace and lands on the case's own "{".
        finding.RulePos = int(text.indexOf(QLatin1Char('{'), 10)) + 1;
        finding.RuleLen = int(text.size()) - finding.RulePos + 1;
        const TqsFindingLocation at = LocateFinding(text, finding);
        ASSERT_TRUE(at.Found);
        // A SelStart of 0 means nothing is selected. The absent case must still be Found, with an
        // empty selection.
        EXPECT_EQ(at.SelStart > 0 ? text.mid(at.SelStart - 1, at.SelLength) : QString(), c.expected);
    }
}

} // namespace

} // namespace skelmar::test
