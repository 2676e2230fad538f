// The Style Sweeper on small sheets: each option, the sweeper's refusals, and
// the faults a text-only reformatter falls into (syntax characters inside
// strings, url() and comments; colours and shorthands rewriting too much).
#include "sweeper/Sweeper.h"
#include "base/UserPrompt.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "sweeper/SweeperTexts.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Pins the line break to LF so expected strings don't depend on the sheet's own style; all other
// options keep their defaults.
SweepOptions LfOptions()
{
    SweepOptions options;
    options.lineBreak = QStringLiteral("\n");
    return options;
}

// Returns only the swept text, dropping the outcome and warnings, so tests that check refusals
// call SweepStyleSheet directly.
QString Swept(const TqsSweeperSettings &settings, const QString &text, SweepOptions options = LfOptions())
{
    return SweepStyleSheet(settings, text, options).text;
}

// Default settings with RuleFormat 1, which writes each rule on one line as "sel { decl; decl; }".
TqsSweeperSettings SingleLine()
{
    TqsSweeperSettings settings;
    settings.RuleFormat = 1;
    return settings;
}

} // namespace

TEST(SweeperLayout, MultipleAndSingleLine)
{
    const QString sheet = QStringLiteral("p {color:red;font-size:12px;}");
    // Default settings give the multi-line layout with one tab of indent. With useTabs off, the
    // indent is tabWidth blanks, two here.
    EXPECT_EQ(Swept(TqsSweeperSettings(), sheet),
              QStringLiteral("p {\n\tcolor:red;\n\tfont-size:12px;\n}\n"));
    EXPECT_EQ(Swept(SingleLine(), sheet), QStringLiteral("p { color:red; font-size:12px; }\n"));
    SweepOptions spaces = LfOptions();
    spaces.useTabs = false;
    spaces.tabWidth = 2;
    EXPECT_EQ(Swept(TqsSweeperSettings(), sheet, spaces),
              QStringLiteral("p {\n  color:red;\n  font-size:12px;\n}\n"));
}

TEST(SweeperLayout, ConditionalLineLengthIsExclusive)
{
    // RuleFormat 2 keeps a rule on one line only while "{ " + content + " }" is shorter than
    // ConditionalLineLen. Here "a:" + 52 x + ";" is 55 characters, so the block is 59 and fits;
    // one more x makes 60, which breaks, so the limit is exclusive.
    TqsSweeperSettings settings;
    settings.RuleFormat = 2;
    settings.ConditionalLineLen = 60;
    // "{ " + value + " }" is 59 and 60 characters long.
    const QString v59 = QStringLiteral("a:") + QString(52, QChar(u'x')) + QLatin1Char(';');
    const QString v60 = QStringLiteral("a:") + QString(53, QChar(u'x')) + QLatin1Char(';');
    ASSERT_EQ(QStringLiteral("{ %1 }").arg(v59).size(), 59);
    EXPECT_EQ(Swept(settings, QStringLiteral("p {%1}").arg(v59)), QStringLiteral("p { %1 }\n").arg(v59));
    EXPECT_EQ(Swept(settings, QStringLiteral("p {%1}").arg(v60)), QStringLiteral("p {\n\t%1\n}\n").arg(v60));
    // The length is the real text's: a comment counts with all its characters.
    const QString withComment = QStringLiteral("p {a:b; /* %1 */}").arg(QString(60, QChar(u'c')));
    EXPECT_TRUE(Swept(settings, withComment).startsWith(QStringLiteral("p {\n")));
}

TEST(SweeperLayout, BraceOnItsOwnLineJoinsSelectorAndEmptyLinesGo)
{
    // Lone brace lines join their selectors and line breaks inside the block go. The run of blank
    // lines between the rules shrinks to the one empty line that separates rules.
    const QString sheet = QStringLiteral("h1\n{\ncolor: red\n}\n\n\n\nh2\n  {margin: 0}");
    EXPECT_EQ(Swept(SingleLine(), sheet), QStringLiteral("h1 { color: red }\n\nh2 { margin: 0 }\n"));
}

TEST(SweeperLayout, RemoveExtraSpacesAndOptionalSemicolons)
{
    TqsSweeperSettings settings = SingleLine();
    settings.RemoveExtraSpaces = true;
    settings.RemoveOptSemiColons = true;
    // With both options, blanks around commas, colons, semicolons and braces go, and the last
    // semicolon before "}" is dropped.
    EXPECT_EQ(Swept(settings, QStringLiteral("h1 , h2 { color : red ; margin : 0 ; }")),
              QStringLiteral("h1,h2{color:red;margin:0}\n"));
    // A blank before ":" in a selector is a descendant combinator.
    EXPECT_EQ(Swept(settings, QStringLiteral("div :first-child { color : red }")),
              QStringLiteral("div :first-child{color:red}\n"));
    TqsSweeperSettings semicolons = SingleLine();
    semicolons.RemoveOptSemiColons = true;
    // RemoveOptSemiColons alone keeps the one-line spacing and drops only the last semicolon. When
    // a comment follows that semicolon, the comment keeps its place.
    EXPECT_EQ(Swept(semicolons, QStringLiteral("p { color: red; }")), QStringLiteral("p { color: red }\n"));
    EXPECT_EQ(Swept(semicolons, QStringLiteral("p { color: red; /* last */ }")),
              QStringLiteral("p { color: red /* last */ }\n"));
}

TEST(SweeperLayout, LineBreaksInsideABlockNeverJoinWords)
{
    // A line break inside a value becomes a blank, so "0" and "5px" stay two words.
    EXPECT_EQ(Swept(SingleLine(), QStringLiteral("p { margin: 0\n5px; }")),
              QStringLiteral("p { margin: 0 5px; }\n"));
}

TEST(SweeperLayout, KeepsTheSheetsLineBreakStyle)
{
    SweepOptions options; // no line break given: the text's own
    // CR LF in gives CR LF out, and LF gives LF; the empty line between rules uses the same break.
    EXPECT_EQ(SweepStyleSheet(SingleLine(), QStringLiteral("a {b:c}\r\nd {e:f}\r\n"), options).text,
              QStringLiteral("a { b:c }\r\n\r\nd { e:f }\r\n"));
    EXPECT_EQ(SweepStyleSheet(SingleLine(), QStringLiteral("a {b:c}\nd {e:f}\n"), options).text,
              QStringLiteral("a { b:c }\n\nd { e:f }\n"));
    // Without any line break, CR LF.
    EXPECT_EQ(SweepStyleSheet(SingleLine(), QStringLiteral("a {b:c}"), options).text,
              QStringLiteral("a { b:c }\r\n"));
}

// Syntax characters inside strings, url() and comments are data.
TEST(SweeperMeaning, PiecesComeThroughByteForByte)
{
    // Each piece holds characters that would be rewritten if read as syntax: semicolons, braces,
    // colons, commas or doubled blanks. They sit inside a double- or single-quoted string, a bare
    // or quoted url(), or a comment spanning lines.
    const QString pieces[] = {
        QStringLiteral("\"a;b{c}d:e,f  g\""),
        QStringLiteral("'x;  y'"),
        QStringLiteral("url(data:image/png;base64,iVBOR;{}:,w0KGgo=)"),
        QStringLiteral("url( \"a;b}.png\" )"),
        QStringLiteral("/* c; {x} :  ,\n\n  d */"),
    };
    // Turns on every option that rewrites text, so each piece is checked under default settings
    // and under all of them.
    TqsSweeperSettings everything;
    everything.RuleFormat = 1;
    everything.RemoveExtraSpaces = true;
    everything.RemoveOptSemiColons = true;
    everything.PropertyCase = 1;
    everything.PropertyOrder = 1;
    everything.SelectorCase = 1;
    for (const QString &piece : pieces) {
        SCOPED_TRACE(piece.toStdString());
        const QString sheet = QStringLiteral("p { content: %1; color: red }\nq { margin: 0 }").arg(piece);
        for (const TqsSweeperSettings &settings : {TqsSweeperSettings(), everything}) {
            const SweepResult result = SweepStyleSheet(settings, sheet, LfOptions());
            // Braces inside a piece must not upset the balance check, so the sweep must not
            // refuse. The piece must come out verbatim, and the "{" count must be the two rule
            // braces plus those in the piece.
            ASSERT_NE(result.outcome, SweepOutcome::BraceMismatch);
            EXPECT_TRUE(result.text.contains(piece)) << result.text.toStdString();
            EXPECT_EQ(result.text.count(QLatin1Char('{')), 2 + piece.count(QLatin1Char('{')));
        }
    }
}

TEST(SweeperMeaning, AttributeStringsAndEscapesInSelectorsKeepTheirCase)
{
    TqsSweeperSettings settings = SingleLine();
    settings.SelectorCase = 1;
    // SelectorCase 1 uppercases element and attribute names but not the quoted attribute value. In
    // @keyframes the name fadeIn keeps its case while the keyframe selector "from" is uppercased.
    EXPECT_EQ(Swept(settings, QStringLiteral("a[href$=\".pdf\"] { color: red }")),
              QStringLiteral("A[HREF$=\".pdf\"] { color: red }\n"));
    EXPECT_EQ(Swept(settings, QStringLiteral("@keyframes fadeIn { from { opacity: 0 } }")),
              QStringLiteral("@keyframes fadeIn { FROM { opacity: 0 }\n}"));
}

TEST(SweeperRefusals, BracesAndQuotes)
{
    // Answers Yes to any question and records in messages what the sweeper shows.
    test::FakePrompt prompt{PromptAnswer::Yes};
    SweepOptions options = LfOptions();
    options.prompt = &prompt;
    const QString unbalanced = QStringLiteral("p { color: red");
    // An unclosed brace makes the sweep refuse with BraceMismatch, return the text unchanged and
    // show exactly one message.
    SweepResult result = SweepStyleSheet(TqsSweeperSettings(), unbalanced, options);
    EXPECT_EQ(result.outcome, SweepOutcome::BraceMismatch);
    EXPECT_EQ(result.text, unbalanced);
    EXPECT_EQ(prompt.messages, QStringList{sweepertexts::sBraceMismatch.toString()});

    prompt.messages.clear();
    const QString unclosed = QStringLiteral("p { font-family: \"Times New Roman; }");
    // The closing brace sits inside the unclosed string, so the quote fault is the one reported.
    result = SweepStyleSheet(TqsSweeperSettings(), unclosed, options);
    EXPECT_EQ(result.outcome, SweepOutcome::MissingQuote);
    EXPECT_EQ(result.text, unclosed);
    EXPECT_EQ(prompt.messages, QStringList{sweepertexts::sMissingQuote.toString()});

    // Braces and quotes inside comments and strings do not count.
    EXPECT_EQ(
        SweepStyleSheet(SingleLine(), QStringLiteral("/* { \" */ p { content: \"}\" }"), options).outcome,
        SweepOutcome::Changed);
}

TEST(SweeperRefusals, MediaWarning)
{
    test::FakePrompt prompt{PromptAnswer::Yes};
    SweepOptions options = LfOptions();
    options.prompt = &prompt;
    // The question comes even for "@MEDIA" in capitals, so the at-rule is matched without regard
    // to case.
    const QString sheet = QStringLiteral("@MEDIA print { p { color: red } }");
    // Answering No declines the sweep: outcome Declined, text unchanged, and the question recorded
    // once.
    prompt.fallbackAnswer = PromptAnswer::No;
    SweepResult result = SweepStyleSheet(SingleLine(), sheet, options);
    EXPECT_EQ(result.outcome, SweepOutcome::Declined);
    EXPECT_EQ(result.text, sheet);
    EXPECT_EQ(prompt.questions, QStringList{sweepertexts::sMediaWarning.toString()});

    prompt.fallbackAnswer = PromptAnswer::Yes;
    EXPECT_EQ(SweepStyleSheet(SingleLine(), sheet, options).outcome, SweepOutcome::Changed);
    // With warnMedia off, the question is skipped altogether.
    options.warnMedia = false;
    prompt.questions.clear();
    SweepStyleSheet(SingleLine(), sheet, options);
    EXPECT_TRUE(prompt.questions.isEmpty());
}

TEST(SweeperColors, OnlyTheColourTokenChanges)
{
    struct Case
    {
        int format;
        const char *before;
        const char *after;
    };
    // Format 1 gives six-digit uppercase hex, 2 gives rgb() with 0 to 255, 3 gives rgb() with
    // percentages, and 4 gives a colour name where one exists (#123456 has none). E.g. #336699
    // under 3: 0x33 = 51 and 51/255 = 20%, 102/255 = 40%, 153/255 = 60%. Words in url(), strings
    // and gradients, system colours, !important and comments stay.
    const Case cases[] = {
        {1, "border: 1px solid red", "border: 1px solid #FF0000"},
        {1, "box-shadow: 0 0 2px red, inset 0 1px #fff", "box-shadow: 0 0 2px #FF0000, inset 0 1px #FFFFFF"},
        {1, "background: url(a,red.png) no-repeat , blue", "background: url(a,red.png) no-repeat , #0000FF"},
        {1, "font: 12px/1.5 Arial, serif; color: rgb(51, 102, 153)",
         "font: 12px/1.5 Arial, serif; color: #336699"},
        {2, "color: #336699 !important", "color: rgb(51, 102, 153) !important"},
        {2, "color: #336699!important", "color: rgb(51, 102, 153)!important"},
        {3, "border-color: #336699 black", "border-color: rgb(20%, 40%, 60%) rgb(0%, 0%, 0%)"},
        {4, "color: #ff0000", "color: Red"},
        {4, "color: #123456", "color: #123456"},
        // System colours and non-colour words stay.
        {1, "color: ButtonFace; content: \"red\"", "color: ButtonFace; content: \"red\""},
        {1, "background: linear-gradient(red, blue)", "background: linear-gradient(red, blue)"},
        {1, "background: #fff/* face */ url(a.png)", "background: #FFFFFF/* face */ url(a.png)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        TqsSweeperSettings settings = SingleLine();
        // The table stores plain ints; ColorFormat is an 8-bit field, hence the cast.
        settings.ColorFormat = quint8(c.format);
        EXPECT_EQ(Swept(settings, QStringLiteral("p { %1 }").arg(QLatin1String(c.before))),
                  QStringLiteral("p { %1 }\n").arg(QLatin1String(c.after)));
    }
}

// The logical order keeps the comments a sheet begins with (after an
// @charset statement, in any case) at its top, each followed by an empty
// line, however many there are; they are taken off with a view of the text,
// so a thousand of them cost no more than one.
TEST(SweeperOrder, HeaderOfManyCommentsStaysOnTop)
{
    TqsSweeperSettings sorted;
    sorted.SelectorOrder = 1;
    struct Row
    {
        const char *name;
        QString charset; // written before the comments
        int comments;
    };
    const Row rows[] = {
        {"no comment", QString(), 0},
        {"one comment", QString(), 1},
        {"a thousand comments", QString(), 1000},
        {"charset and comments", QStringLiteral("@CharSet \"utf-8\";\n"), 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QString header = row.charset;
        QString expected = row.charset;
        // Comments go in indented by two blanks; the expected header has no indent and an empty
        // line after each comment.
        for (int i = 0; i < row.comments; ++i) {
            header += QStringLiteral("  /* comment %1 */\n").arg(i);
            expected += QStringLiteral("/* comment %1 */\n\n").arg(i);
        }
        const QString rules = QStringLiteral(".a { c: 3; }\np { b: 2; }\na { d: 4; }\n");
        const QString once = Swept(sorted, header + rules);
        EXPECT_TRUE(once.startsWith(expected)) << once.left(200).toStdString();
        // After the header the rules read as they do in a sheet without one.
        EXPECT_EQ(once.mid(expected.size()), Swept(sorted, rules));
        // A second sweep of the output changes nothing, however long the header.
        EXPECT_EQ(Swept(sorted, once), once);
    }
}
