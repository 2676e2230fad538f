// The editor colours what is shown at once and the rest of a sheet in idle
// time, in pieces. Whatever order the pieces come in (a jump to the end, an
// edit in the middle that changes how everything after it reads), once the
// idle work is done every byte must have the colour, and every line the fold
// level, that one scan of the whole text gives.
#include "common/TestSupport.h"
#include "editor/CssTokenizer.h"
#include "editor/gui/CssLexer.h"
#include "editor/gui/qsStyleMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace skelmar;

namespace {

// A sheet long enough that colouring it takes several idle pieces, with
// everything that carries state from line to line: comments over several
// lines, nested rule blocks, strings, at-rules, non-ASCII text.
QString LongSheet()
{
    const QString piece =
        QStringLiteral("/* header\n   of a section */\n"
                       "@import url(\"print.css\") print;\n"
                       "@media screen and (min-width: 40em) {\n"
                       "  .card > a:hover, #main p::before {\n"
                       "    content: \"\u00e9t\u00e9 { not a brace\";\n"
                       "    background: #fff url(img/bg.png) no-repeat !important;\n"
                       "    margin: 0 auto; /* a comment\n    over two lines */ color: rgb(1, 2, 3);\n"
                       "  }\n"
                       "}\n"
                       "div.x%1 { font: bold 12px/1.5 \"Helvetica Neue\", sans-serif }\n\n");
    QString text;
    for (int i = 0; i < 6000; ++i)
        text += piece.arg(i);
    return text;
}

// The helpers are public: each scenario of the table drives the fixture.
class LazyColouringTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        memo.resize(600, 400);
        memo.show();
        memo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
        memo.SetText(LongSheet());
        Paint();
    }

    void Paint() { memo.grab(); }

    int Length() const { return int(memo.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)); }

    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&memo, &press);
        Paint();
    }

    // Runs the event loop until the editor has coloured the whole text.
    bool FinishIdleColouring()
    {
        QElapsedTimer timer;
        timer.start();
        while (memo.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < Length() && timer.elapsed() < 30'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return memo.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) == Length();
    }

    // Compares every byte's style and every line's fold level with one scan
    // of the whole text; reports the first difference.
    void ExpectSameAsWholeScan()
    {
        const int length = Length();
        const auto *text =
            reinterpret_cast<const char *>(memo.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        const auto *lexer = qobject_cast<TqsCssLexer *>(memo.lexer());
        ASSERT_TRUE(text && lexer);
        const TqsCssLexResult whole = LexCss(QByteArrayView(text, length), 0, lexer->KnownProperties());
        for (int pos = 0; pos < length; ++pos) {
            const int style = int(memo.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
            if (style != whole.elements[size_t(pos)]) {
                ADD_FAILURE() << "style " << style << " instead of " << int(whole.elements[size_t(pos)])
                              << " at byte " << pos << " of " << length;
                return;
            }
        }
        // The scan reports the lines that hold text: not the empty one after a final line break.
        const int lines = int(memo.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
        EXPECT_GE(whole.lineStartDepths.size() + 1, size_t(lines));
        for (int line = 0; line < lines && size_t(line) < whole.lineStartDepths.size(); ++line) {
            const int level = int(memo.SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line));
            const int depth =
                (level & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK) - QsciScintillaBase::SC_FOLDLEVELBASE;
            if (depth != whole.lineStartDepths[size_t(line)]) {
                ADD_FAILURE() << "fold depth " << depth << " instead of "
                              << whole.lineStartDepths[size_t(line)] << " on line " << line;
                return;
            }
        }
    }

    TqsStyleMemo memo;
};

struct Scenario
{
    const char *name;
    std::function<void(LazyColouringTest &, TqsStyleMemo &)> act;
};

void PrintTo(const Scenario &scenario, std::ostream *os)
{
    *os << scenario.name;
}

class LazyColouringScenarios : public LazyColouringTest, public ::testing::WithParamInterface<Scenario>
{
};

TEST_P(LazyColouringScenarios, EndsWithTheColoursOfAWholeScan)
{
    GetParam().act(*this, memo);
    ASSERT_TRUE(FinishIdleColouring());
    ExpectSameAsWholeScan();
}

int MiddleLineOffset(TqsStyleMemo &memo)
{
    return memo.OffsetOfLine(memo.lines() / 2);
}

const Scenario kScenarios[] = {
    {"JumpToTheEnd",
     [](LazyColouringTest &t, TqsStyleMemo &) { t.PressKey(Qt::Key_End, Qt::ControlModifier); }},
    {"JumpToTheMiddleThenTheEnd",
     [](LazyColouringTest &t, TqsStyleMemo &memo) {
         memo.SetCaretOffset(MiddleLineOffset(memo));
         memo.ensureCursorVisible();
         t.Paint();
         t.PressKey(Qt::Key_End, Qt::ControlModifier);
     }},
    {"PageDownFromTheTop",
     [](LazyColouringTest &t, TqsStyleMemo &) {
         for (int i = 0; i < 5; ++i)
             t.PressKey(Qt::Key_PageDown, Qt::NoModifier);
     }},
    // An unclosed comment in the middle changes how every later line reads.
    {"CommentOpenedInTheMiddle",
     [](LazyColouringTest &t, TqsStyleMemo &memo) {
         t.FinishIdleColouring();
         memo.SetCaretOffset(MiddleLineOffset(memo));
         memo.ensureCursorVisible();
         memo.InsertText(QStringLiteral("/*"), true);
         t.Paint();
     }},
    // A block closed early moves every later line one level up.
    {"BraceClosedInTheMiddle",
     [](LazyColouringTest &t, TqsStyleMemo &memo) {
         memo.SetCaretOffset(MiddleLineOffset(memo));
         memo.ensureCursorVisible();
         memo.InsertText(QStringLiteral("}\n"), true);
         t.Paint();
         t.PressKey(Qt::Key_End, Qt::ControlModifier);
     }},
    // Text replaced whole while the old text was still being coloured.
    {"TextReplacedWhileColouring",
     [](LazyColouringTest &t, TqsStyleMemo &memo) {
         t.PressKey(Qt::Key_End, Qt::ControlModifier);
         memo.SetText(LongSheet().mid(1234));
         t.Paint();
     }},
};

INSTANTIATE_TEST_SUITE_P(Edits, LazyColouringScenarios, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario> &info) { return info.param.name; });

} // namespace
