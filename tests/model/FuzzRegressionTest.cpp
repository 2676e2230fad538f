// Inputs that broke the model's invariants under the fuzz targets,
// kept as small fixtures and checked against the same invariants.

#include "common/TestSupport.h"
#include "model/CssFilters.h"
#include "model/u_CssClasses.h"
#include "model/u_CssProcs.h"
#include "model/u_CssRule.h"
#include "model/u_CssSelectors.h"
#include "model/u_RegexProcs.h"

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

QStringList FixtureLines(const QString &name)
{
    const QString text =
        QString::fromUtf8(ReadAll(FixturePath(QStringLiteral("model/fixtures/fuzz/") + name)));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString PerCharCase(QString text, bool upper)
{
    for (QChar &c : text)
        c = upper ? c.toUpper() : c.toLower();
    return text;
}

} // namespace

// Names with characters outside the basic plane (emoji, Deseret letters) gave
// an invalid pattern, and a title-case letter did not match itself.
TEST(FuzzRegression, CaseInsensitivePatternFindsEveryNameInAnyCase)
{
    const QStringList names = FixtureLines(QStringLiteral("case-pattern-names.txt"));
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const TqsRegexObj regex(CaseInsensitivePattern(name));
        ASSERT_TRUE(regex.IsValid()) << regex.ErrorString().toStdString();
        for (const QString &subject : {name, PerCharCase(name, false), PerCharCase(name, true)}) {
            const RegexMatch m = regex.Search(QStringLiteral("  ") + subject);
            EXPECT_EQ(m.start, 3) << subject.toStdString();
            EXPECT_EQ(m.length, name.size()) << subject.toStdString();
        }
    }
}

// Characters with two cases that are not letters (circled letters, Roman
// numerals) were escaped as themselves and so matched in one case only.
TEST(FuzzRegression, CaseInsensitivePatternMatchesBothCasesOfCasedSymbols)
{
    for (const char16_t c : {u'\u24D5', u'\u2170'}) {
        SCOPED_TRACE(int(c));
        const QString name = QStringLiteral("a") + QChar(c);
        const TqsRegexObj regex(CaseInsensitivePattern(name));
        EXPECT_EQ(regex.Search(name.toUpper()).start, 1);
        EXPECT_EQ(regex.Search(name.toLower()).start, 1);
    }
}

TEST(FuzzRegression, CaseInsensitivePatternMatchesBothCasesOfAnAstralLetter)
{
    // U+10400 and U+10428 are the upper and lower case of one Deseret letter.
    const TqsRegexObj regex(CaseInsensitivePattern(QString::fromUcs4(U"\U00010400")));
    ASSERT_TRUE(regex.IsValid());
    EXPECT_TRUE(regex.Search(QString::fromUcs4(U"x\U00010428")).Found());
    EXPECT_FALSE(regex.Search(QString::fromUcs4(U"\U00010401")).Found());
}

// Formatting deleted the TABs and line breaks inside a value that spans
// lines, gluing its words together ("...)" CR LF TAB "repeat" became
// "...)repeat", "1px" TAB "solid" became "1pxsolid").
TEST(FuzzRegression, FormatRuleKeepsTheWordsOfValuesOnSeveralLines)
{
    const QString block = QString::fromUtf8(
        ReadAll(FixturePath(QStringLiteral("model/fixtures/fuzz/format-multiline-values.css"))));
    ASSERT_FALSE(block.isEmpty());
    TqsCssRule before;
    ASSERT_TRUE(before.Parse(block));
    for (const bool multipleLines : {true, false}) {
        SCOPED_TRACE(multipleLines ? "multiple lines" : "one line");
        QString formatted = block;
        EXPECT_TRUE(FormatRule(formatted, multipleLines));
        TqsCssRule after;
        ASSERT_TRUE(after.Parse(formatted));
        ASSERT_EQ(after.Count(), before.Count()) << formatted.toStdString();
        for (int i = 0; i < before.Count(); ++i) {
            EXPECT_EQ(after.At(i).property, before.At(i).property);
            EXPECT_EQ(after.At(i).value, before.At(i).value.simplified());
        }
        EXPECT_EQ(after.GetValue(QStringLiteral("border")), QStringLiteral("1px solid red"));
        QString again = formatted;
        EXPECT_FALSE(FormatRule(again, multipleLines)) << again.toStdString();
    }
}

// A selector that goes on after a line break or TAB gave names holding the
// break and the rest of the selector ("menu" LF ".item").
TEST(FuzzRegression, SelectorNamesEndAtLineBreaksAndTabs)
{
    const QString sheet = QString::fromUtf8(
        ReadAll(FixturePath(QStringLiteral("model/fixtures/fuzz/selectors-over-lines.css"))));
    ASSERT_FALSE(sheet.isEmpty());
    QStringList classes;
    GetClassSelectorNames(sheet, classes);
    EXPECT_EQ(classes, QStringList({QStringLiteral("first"), QStringLiteral("item"), QStringLiteral("label"),
                                    QStringLiteral("menu")}));
    QStringList ids;
    GetIdSelectorNames(sheet, ids);
    EXPECT_EQ(ids, QStringList({QStringLiteral("nav")}));
}

// Only blanks, TABs and line breaks ended a class name: "dijit" followed by
// a form feed or a vertical tab kept it.
TEST(FuzzRegression, AnyWhiteSpaceEndsASelectorName)
{
    for (const QChar space : {QChar(u'\f'), QChar(u'\v'), QChar(0x00A0), QChar(0x3000)}) {
        SCOPED_TRACE(int(space.unicode()));
        QStringList classes;
        GetClassSelectorNames(QStringLiteral(".dijit%1.x {}").arg(space), classes);
        EXPECT_EQ(classes, QStringList({QStringLiteral("dijit"), QStringLiteral("x")}));
    }
}

// Deleting a comment or an @import between a "/" and a "*" made them a new
// comment mark, which hid the selectors after it from one scan but not from
// the other.
TEST(FuzzRegression, DeletingNeverJoinsACommentMark)
{
    const struct
    {
        const char *sheet;
        const char *selectors;
    } cases[] = {
        {"a//* x */*b {} c {}", "a/ *b|c"},
        {"a/@import \"x\";*b {} c {}", "a/ *b|c"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sheet);
        const QString sheet = QString::fromUtf8(c.sheet);
        QStringList selectors;
        ExtractSelectors(sheet, selectors);
        EXPECT_EQ(selectors.join(u'|'), QString::fromUtf8(c.selectors));
        QStringList positioned;
        for (const SelectorPos &p : ExtractSelectorPositions(sheet))
            positioned << p.selector;
        EXPECT_EQ(positioned, selectors);
    }
}

// Every distinct pattern stayed compiled for the rest of the run, so patterns
// made from what the user types grew memory without end.
TEST(FuzzRegression, CompiledPatternsStayBounded)
{
    for (int i = 0; i < 5000; ++i)
        RegexSearch(QStringLiteral("x%1y").arg(i), QStringLiteral("x1y"));
    EXPECT_LE(CompiledPatternCount(), 1024);
    EXPECT_EQ(RegexSearch(QStringLiteral("x1y"), QStringLiteral("ax1y")).start, 2);
}

// A property was found after any character but "-", so setting "order" or
// "lor" rewrote "border" or "color", and a name at the start of a block
// matched any longer name it began.
TEST(FuzzRegression, APropertyIsNeverFoundInsideALongerName)
{
    const struct
    {
        const char *block;
        const char *property;
        const char *expected;
    } cases[] = {
        {"{ border: 1px; }", "order", "{ border: 1px; order: 2; }"},
        {"{ color: red; }", "lor", "{ color: red; lor: 2; }"},
        {"color: red;", "col", "color: red; col: 2; }"},
        {"{ _color: red; }", "color", "{ _color: 2; }"},
    };
    TqsRuleFormat format;
    format.colonStr = QStringLiteral(": ");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.property);
        QString block = QString::fromUtf8(c.block);
        SetPropertyValue(QString::fromUtf8(c.property), QStringLiteral("2"), block, format);
        EXPECT_EQ(block.simplified(), QString::fromUtf8(c.expected));
    }
}

// A comment inside a function's parentheses was read as text, so a quote in
// it opened a string that hid the ")" and every ";" after it on the line.
TEST(FuzzRegression, CommentsCountInsideParentheses)
{
    TqsCssRule rule;
    rule.Parse(QStringLiteral("{ a: f(/* \" */ 1); b: 2 }"));
    ASSERT_EQ(rule.Items().size(), 2);
    EXPECT_EQ(rule.GetValue(QStringLiteral("b")), QStringLiteral("2"));
    TqsCssRule again;
    again.Parse(rule.GetText());
    EXPECT_EQ(again.GetText(), rule.GetText());
}
