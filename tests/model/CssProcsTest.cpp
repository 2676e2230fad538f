#include "common/TestSupport.h"
#include "model/CssScan.h"
#include "model/TextFile.h"
#include "model/u_CssProcs.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Sub(const QString &text, const TextExtent &e)
{
    return text.mid(e.start - 1, e.length);
}

TEST(FindProperty, NeverFindsASuffixOfAnotherProperty)
{
    const QString block = QStringLiteral("{ border-color: red; color : blue }");
    const TextExtent e = FindProperty(block, QStringLiteral("color"));
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.start, 22);
    EXPECT_EQ(Sub(block, e), QStringLiteral("color :"));
    EXPECT_FALSE(FindProperty(QStringLiteral("{ border-color: red }"), QStringLiteral("color")).found);
}

TEST(FindProperty, FindsThePropertyAtTheStartOfABlockWithoutBraces)
{
    const TextExtent e = FindProperty(QStringLiteral("Color: red"), QStringLiteral("color"));
    ASSERT_TRUE(e.found);
    EXPECT_EQ(e.start, 1);
    EXPECT_EQ(e.length, 5);
}

TEST(FindProperty, IgnoresNamesInsideStringsAndComments)
{
    const QString block = QStringLiteral("{ content: \"; color: x\"; /* color: y */ margin: 0 }");
    EXPECT_FALSE(FindProperty(block, QStringLiteral("color")).found);
    // A name built of regex syntax is taken literally.
    EXPECT_FALSE(FindProperty(QStringLiteral("{ ab: 1 }"), QStringLiteral("a.")).found);
    EXPECT_TRUE(FindProperty(QStringLiteral("{ a.: 1 }"), QStringLiteral("a.")).found);
}

// The plain scan: after each declaration whose value differs, blank it
// out and search the whole block again.
TextExtent ReferenceFindDeclaration(const QString &block, const QString &property, const QString &value)
{
    QString copy = MaskCss(block);
    while (true) {
        const TextExtent p = FindProperty(copy, property);
        if (!p.found)
            return {};
        const qsizetype valueStart = p.start - 1 + p.length;
        qsizetype valueEnd = valueStart;
        while (valueEnd < copy.size() && copy.at(valueEnd) != u';' && copy.at(valueEnd) != u'}')
            ++valueEnd;
        QString found = block.mid(valueStart, valueEnd - valueStart);
        if (found.startsWith(u':'))
            found.remove(0, 1);
        if (LowerCopy(found.trimmed()) == LowerCopy(value)) {
            qsizetype end = valueEnd;
            if (end < copy.size() && copy.at(end) != u'}')
                ++end;
            while (end < block.size() && (block.at(end) == u'\r' || block.at(end) == u'\n'))
                ++end;
            return {true, p.start, int(end - (p.start - 1))};
        }
        for (qsizetype i = p.start - 1; i < valueEnd; ++i)
            copy[i] = u' ';
    }
}

TEST(FindDeclaration, ForwardScanEqualsRescanFromTheStart)
{
    const QStringList blocks = {
        QStringLiteral("{ color: red; color: blue; COLOR: Green }"),
        QStringLiteral("color:red;color:blue"),
        QStringLiteral("colorful: x; color: red; x: y"),
        QStringLiteral("colorful color: red; x: y"),
        QStringLiteral("{color:red}color:blue;"),
        QStringLiteral("{ border-color: red; color: red;\r\n\r\n margin: 0 }"),
        QStringLiteral("{ color: \"a;b\"; color: red }"),
        QStringLiteral("{ color:; color: ; color:red"),
        QStringLiteral("color"),
    };
    const QStringList values = {QStringLiteral("red"), QStringLiteral("blue"),    QStringLiteral("green"),
                                QStringLiteral("y"),   QStringLiteral("\"a;b\""), QString()};
    for (const QString &block : blocks) {
        for (const QString &value : values) {
            SCOPED_TRACE(block.toStdString() + " / " + value.toStdString());
            const TextExtent fast = FindDeclaration(block, QStringLiteral("color"), value);
            const TextExtent reference = ReferenceFindDeclaration(block, QStringLiteral("color"), value);
            EXPECT_EQ(fast.found, reference.found);
            EXPECT_EQ(fast.start, reference.start);
            EXPECT_EQ(fast.length, reference.length);
        }
    }
}

TEST(FindDeclaration, ExtentCoversTerminatorAndLineBreaks)
{
    QString block = QStringLiteral("{\r\n\tcolor: red;\r\n\tcolor: blue;\r\n}");
    const TextExtent e = FindDeclaration(block, QStringLiteral("color"), QStringLiteral("BLUE"));
    ASSERT_TRUE(e.found);
    EXPECT_EQ(Sub(block, e), QStringLiteral("color: blue;\r\n"));
    EXPECT_TRUE(DeleteDeclaration(QStringLiteral("color"), QStringLiteral("red"), block));
    EXPECT_EQ(block, QStringLiteral("{\r\n\t\tcolor: blue;\r\n}"));
    EXPECT_FALSE(DeleteDeclaration(QStringLiteral("color"), QStringLiteral("green"), block));
}

struct EditCase
{
    const char *name;
    QString block;
    QString property;
    QString value;
    QString expected;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class SetPropertyValueTest : public testing::TestWithParam<EditCase>
{
};

TEST_P(SetPropertyValueTest, EditsTheBlock)
{
    const EditCase &c = GetParam();
    QString block = c.block;
    EXPECT_TRUE(SetPropertyValue(c.property, c.value, block));
    EXPECT_EQ(block, c.expected);
}

const EditCase kSetCases[] = {
    {"EmptyBlockGetsTabIndentedDeclaration", QStringLiteral("{ }"), QStringLiteral("color"),
     QStringLiteral("red"), QStringLiteral("{\r\n\tcolor : red;\r\n}")},
    {"ReplacesValue", QStringLiteral("{ color: red; margin: 0 }"), QStringLiteral("color"),
     QStringLiteral("blue"), QStringLiteral("{ color: blue; margin: 0 }")},
    {"ValueBeforeBraceGetsSemicolon", QStringLiteral("{ color:red}"), QStringLiteral("color"),
     QStringLiteral("blue"), QStringLiteral("{ color: blue;\r\n}")},
    {"AppendAddsMissingSemicolonFirst", QStringLiteral("{\r\n\tcolor: red\r\n}"), QStringLiteral("margin"),
     QStringLiteral("0"), QStringLiteral("{\r\n\tcolor: red;\r\n\tmargin : 0;\r\n}")},
    {"AppendOnOneLine", QStringLiteral("{ color: red; }"), QStringLiteral("margin"), QStringLiteral("0"),
     QStringLiteral("{ color: red;  margin : 0;  }")},
    {"EmptyValueDeletes", QStringLiteral("{ color: red; margin: 0; }"), QStringLiteral("color"), QString(),
     QStringLiteral("{  margin: 0; }")},
    {"StringWithSemicolonSurvivesReplace", QStringLiteral("{ content: \";\"; color: red }"),
     QStringLiteral("color"), QStringLiteral("blue"), QStringLiteral("{ content: \";\"; color: blue;\r\n}")},
    {"StringValueIsReplacedWhole", QStringLiteral("{ content: \"a;b}\"; color: red }"),
     QStringLiteral("content"), QStringLiteral("none"), QStringLiteral("{ content: none; color: red }")},
    {"DataUrlIsReplacedWhole", QStringLiteral("{ background: url(data:x;base64,AA==); color: red }"),
     QStringLiteral("background"), QStringLiteral("none"),
     QStringLiteral("{ background: none; color: red }")},
    {"AppendAfterStringEndingInSemicolon", QStringLiteral("{ content: \"x;\" }"), QStringLiteral("color"),
     QStringLiteral("red"), QStringLiteral("{ content: \"x;\";  color : red;  }")},
};

INSTANTIATE_TEST_SUITE_P(Blocks, SetPropertyValueTest, testing::ValuesIn(kSetCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SetPropertyValue, EmptyPropertyIsRefused)
{
    QString block = QStringLiteral("{ color: red }");
    EXPECT_FALSE(SetPropertyValue(QString(), QStringLiteral("x"), block));
    EXPECT_EQ(block, QStringLiteral("{ color: red }"));
}

TEST(DeleteProperty, KeepsTheClosingBraceAndSwallowsTabsAndLineBreaks)
{
    QString block = QStringLiteral("{\r\n\tmargin: 0;\r\n\tcolor: red}");
    DeleteProperty(QStringLiteral("margin"), block);
    EXPECT_EQ(block, QStringLiteral("{\r\n\tcolor: red}"));
    DeleteProperty(QStringLiteral("color"), block);
    EXPECT_EQ(block, QStringLiteral("{\r\n\t}"));
    QString withString = QStringLiteral("{ content: \"}\"; color: red; }");
    DeleteProperty(QStringLiteral("content"), withString);
    EXPECT_EQ(withString, QStringLiteral("{  color: red; }"));
}

TEST(FormatRule, OneLineAndBack)
{
    QString block = QStringLiteral("{\r\n\tcolor: red;\r\n\tmargin: 0;\r\n}");
    EXPECT_TRUE(FormatRule(block, false));
    EXPECT_EQ(block, QStringLiteral("{ color: red; margin: 0; }"));
    EXPECT_FALSE(FormatRule(block, false));
    EXPECT_TRUE(FormatRule(block, true));
    EXPECT_EQ(block, QStringLiteral("{\r\n\tcolor: red;\r\n\tmargin: 0;\r\n}"));
    TqsRuleFormat blanks;
    blanks.useTabs = false;
    blanks.tabWidth = 2;
    EXPECT_TRUE(FormatRule(block, true, blanks));
    EXPECT_EQ(block, QStringLiteral("{\r\n  color: red;\r\n  margin: 0;\r\n}"));
}

TEST(FormatRule, StringsAndUrlsKeepEveryCharacter)
{
    const QString literal1 = QStringLiteral("\"a;  {b}\tc\"");
    const QString literal2 = QStringLiteral("url(data:image/png;base64,A  B;C)");
    QString block = QStringLiteral("{content:  ") + literal1 + QStringLiteral(";\r\n background: ") +
                    literal2 + QStringLiteral("}");
    EXPECT_TRUE(FormatRule(block, true));
    EXPECT_EQ(block, QStringLiteral("{\r\n\tcontent: ") + literal1 + QStringLiteral(";\r\n\tbackground: ") +
                         literal2 + QStringLiteral("\r\n}"));
    EXPECT_TRUE(FormatRule(block, false));
    EXPECT_EQ(block, QStringLiteral("{ content: ") + literal1 + QStringLiteral("; background: ") + literal2 +
                         QStringLiteral(" }"));
}

TEST(RemoveLastSemicolons, OnlyBeforeClosingBraces)
{
    QString text =
        QStringLiteral("a { color: red; }\r\nb { content: \";}\" ; margin: 0;\r\n} c{x:y; /* c */ }");
    RemoveLastSemicolons(text);
    EXPECT_EQ(text,
              QStringLiteral("a { color: red }\r\nb { content: \";}\" ; margin: 0\r\n} c{x:y /* c */ }"));
}

TEST(Important, DetectAndRemove)
{
    EXPECT_TRUE(HasImportant(QStringLiteral("red !IMPORTANT")));
    QString value = QStringLiteral("red ! important");
    EXPECT_TRUE(RemoveImportant(value));
    EXPECT_EQ(value, QStringLiteral("red"));
    QString plain = QStringLiteral("\"Hi! there\"");
    EXPECT_FALSE(RemoveImportant(plain));
    EXPECT_EQ(plain, QStringLiteral("\"Hi! there\""));
    QString quoted = QStringLiteral("\"! important\" !important");
    EXPECT_TRUE(RemoveImportant(quoted));
    EXPECT_EQ(quoted, QStringLiteral("\"! important\""));
}

TEST(ExtractUrl, AddressOfTheFirstUrl)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("url(a.gif) no-repeat"), QStringLiteral("a.gif")},
        {QStringLiteral("URL( \"b c.png\" )"), QStringLiteral("b c.png")},
        {QStringLiteral("url('x.png'), url(y.png)"), QStringLiteral("x.png")},
        {QStringLiteral("url(data:image/svg+xml;utf8,<svg a='1'/>)"),
         QStringLiteral("data:image/svg+xml;utf8,<svg a='1'/>")},
        {QStringLiteral("url(\"data:x;base64,A)B\")"), QStringLiteral("data:x;base64,A)B")},
        {QStringLiteral("none"), QString()},
        {QStringLiteral("url()"), QString()},
        {QStringLiteral("url(open"), QString()},
    };
    for (const auto &[value, expected] : cases) {
        SCOPED_TRACE(value.toStdString());
        QString address = QStringLiteral("junk");
        EXPECT_EQ(ExtractUrl(value, address), !expected.isEmpty());
        EXPECT_EQ(address, expected);
    }
}

TEST(SplitValue, PartsInTheirOrder)
{
    struct Case
    {
        QString value;
        bool commas;
        QStringList expected;
    };
    const Case cases[] = {
        {QStringLiteral("12px/1.5 Arial, serif"), false, {"12px", "1.5", "Arial", "serif"}},
        {QStringLiteral("12px/1.5 Arial, serif"), true, {"12px 1.5 Arial", "serif"}},
        {QStringLiteral("1px solid rgb(1, 2, 3)"), false, {"rgb(1, 2, 3)", "1px", "solid"}},
        {QStringLiteral("'b' \"a\"  x"), false, {"\"a\"", "'b'", "x"}},
        {QStringLiteral("\"a;b, c\", serif"), true, {"\"a;b, c\"", "serif"}},
        {QStringLiteral("url(data:a;base64,x/y,z) top"), false, {"url(data:a;base64,x/y,z)", "top"}},
        // An unclosed parenthesis or quote ends the value instead of looping.
        {QStringLiteral("red rgb(1, 2"), false, {"rgb(1, 2", "red"}},
        {QStringLiteral("x \"open"), false, {"\"open", "x"}},
        {QStringLiteral(") (a"), false, {")", "(a"}},
        {QString(), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        QStringList list{QStringLiteral("stale")};
        EXPECT_EQ(SplitValue(c.value, list, c.commas), !c.expected.isEmpty());
        EXPECT_EQ(list, c.expected);
    }
}

TEST(HasSelectorName, NameFollowedByASeparator)
{
    EXPECT_TRUE(HasSelectorName(QStringLiteral("H1"), QStringLiteral("div, h1 {")));
    EXPECT_TRUE(HasSelectorName(QStringLiteral("p"), QStringLiteral("p\t.x {")));
    EXPECT_FALSE(HasSelectorName(QStringLiteral("p"), QStringLiteral("pre {")));
    EXPECT_TRUE(HasSelectorName(QStringLiteral("p"), QStringLiteral("pre, p {")));
    // The following character must not be the text's last one.
    EXPECT_FALSE(HasSelectorName(QStringLiteral("p"), QStringLiteral("p{")));
    EXPECT_TRUE(HasClassInSelectors(QStringLiteral("note"), QStringLiteral("p.note, a {")));
    EXPECT_TRUE(HasClassInSelectors(QStringLiteral(".note"), QStringLiteral(".note {")));
    EXPECT_FALSE(HasClassInSelectors(QStringLiteral("note"), QStringLiteral(".notes {")));
}

TEST(Balance, QuotesAndBraces)
{
    QString text = QStringLiteral("a \"b\\\"c\" d \"e\" f");
    RemoveQuotedStrings(text);
    EXPECT_EQ(text, QStringLiteral("a  d  f"));
    QString odd = QStringLiteral("a \"b");
    RemoveQuotedStrings(odd);
    EXPECT_EQ(odd, QStringLiteral("a \"b"));
    EXPECT_TRUE(QuotesUnbalanced(QStringLiteral("a \"b \\\" c")));
    EXPECT_FALSE(QuotesUnbalanced(QStringLiteral("a \"b\"")));
    EXPECT_FALSE(BracesUnbalanced(QStringLiteral("a { content: '{'; } /* { */")));
    EXPECT_TRUE(BracesUnbalanced(QStringLiteral("a { b { }")));
    EXPECT_FALSE(BracesUnbalanced(QStringLiteral("a { background: url(x{y.png) }")));
}

TEST(MakeCaseInsensitivePattern, EscapesEverythingButLetters)
{
    EXPECT_EQ(MakeCaseInsensitivePattern(QStringLiteral("a-b.c")), QStringLiteral("[Aa]\\-[Bb]\\.[Cc]"));
    EXPECT_EQ(MakeCaseInsensitivePattern(QStringLiteral("x(")), QStringLiteral("[Xx]\\("));
}

} // namespace
