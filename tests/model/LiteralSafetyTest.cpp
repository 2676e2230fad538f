// Strings, url(...) contents and data URLs hold characters that are syntax
// elsewhere (";", "{", "}", ",", ":", "/*"). Every operation that cuts or
// rebuilds a block must carry them through unchanged.
#include "common/TestSupport.h"
#include "model/CssFilters.h"
#include "model/CssScan.h"
#include "model/u_CssColorExtract.h"
#include "model/u_CssProcs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace skelmar;

namespace {

const QString kLiterals[] = {
    QStringLiteral("\";\""),
    QStringLiteral("\"Bob's {x}, /* y */\""),
    QStringLiteral("'a\\'; b: c}'"),
    QStringLiteral("url(data:image/png;base64,iVBORw0KGgo=)"),
    QStringLiteral("url(\"data:image/svg+xml;utf8,<svg style='a:b;c{}'/>\")"),
    QStringLiteral("\"\u00e9\u2192; \U0001F600\""),
};

struct Operation
{
    const char *name;
    std::function<void(QString &)> run;
};

const Operation kOperations[] = {
    {"SetOtherProperty",
     [](QString &b) { SetPropertyValue(QStringLiteral("color"), QStringLiteral("blue"), b); }},
    {"AppendDeclaration",
     [](QString &b) { AppendDeclaration(QStringLiteral("margin"), QStringLiteral("0"), b); }},
    {"DeleteOtherProperty", [](QString &b) { DeleteProperty(QStringLiteral("color"), b); }},
    {"DeleteOtherDeclaration",
     [](QString &b) { DeleteDeclaration(QStringLiteral("color"), QStringLiteral("red"), b); }},
    {"FormatOneLine", [](QString &b) { FormatRule(b, false); }},
    {"FormatLines", [](QString &b) { FormatRule(b, true); }},
    {"RemoveLastSemicolons", [](QString &b) { RemoveLastSemicolons(b); }},
    {"StripComments", [](QString &b) { StripComments(b, false); }},
    {"StripAtStatements", [](QString &b) { StripAtStatements(b, false); }},
    {"StripMediaWrappers", [](QString &b) { StripMediaWrappers(b, false); }},
    {"ReplaceColor", [](QString &b) { ReplaceColor(b, RgbHex(0x0000FF), RgbHex(0xFF0000), false, cpfAll); }},
    {"ParseAndWrite",
     [](QString &b) {
         TqsCssRule rule;
         rule.Parse(b);
         b = rule.GetText();
     }},
};

TEST(LiteralSafety, EveryOperationKeepsLiteralsByteForByte)
{
    for (const QString &literal : kLiterals) {
        const QString block = QStringLiteral("{\r\n\tcontent: ") + literal +
                              QStringLiteral(";\r\n\tcolor: red;\r\n\tbackground: ") + literal +
                              QStringLiteral(" red\r\n}");
        for (const Operation &op : kOperations) {
            SCOPED_TRACE(std::string(op.name) + " on " + literal.toStdString());
            QString text = QStringLiteral("@media screen { p ") + block + QStringLiteral(" }");
            if (QByteArrayView(op.name).startsWith("Strip") || QByteArrayView(op.name) == "ReplaceColor")
                op.run(text);
            else
                op.run(text = block);
            EXPECT_EQ(text.count(literal), 2) << text.toStdString();
        }
    }
}

TEST(LiteralSafety, ParseKeepsEachLiteralAsOneValue)
{
    for (const QString &literal : kLiterals) {
        SCOPED_TRACE(literal.toStdString());
        TqsCssRule rule;
        ASSERT_TRUE(rule.Parse(QStringLiteral("{a: ") + literal + QStringLiteral("; b: ") + literal +
                               QStringLiteral(" x; c: d}")));
        ASSERT_EQ(rule.Count(), 3);
        EXPECT_EQ(rule.GetValue(QStringLiteral("a")), literal);
        EXPECT_EQ(rule.GetValue(QStringLiteral("b")), literal + QStringLiteral(" x"));
        EXPECT_EQ(rule.GetValue(QStringLiteral("c")), QStringLiteral("d"));
        QStringList parts;
        SplitValue(literal + QStringLiteral(", serif"), parts, true);
        EXPECT_EQ(parts, (QStringList{literal, QStringLiteral("serif")}));
    }
}

TEST(CssScan, MaskKeepsLengthAndHidesOnlyLiterals)
{
    const QString text = QStringLiteral("a{b:\"x;}\" url(c;d) /* e; */ f(g,(h)) 'i\nj;}");
    const QString masked = MaskCss(text);
    ASSERT_EQ(masked.size(), text.size());
    EXPECT_EQ(masked.count(u';'), 1); // only the one after the newline ended string
    EXPECT_EQ(masked.count(u'{'), 1);
    EXPECT_EQ(masked.count(u'}'), 1);
    EXPECT_TRUE(masked.contains(QStringLiteral("url(")));
    EXPECT_FALSE(masked.contains(u','));
    // An unclosed parenthesis ends at the next brace, so blocks stay whole.
    EXPECT_EQ(MaskCss(QStringLiteral("a{b:f(x}c{d:e}")).count(u'}'), 2);
    // An unclosed string ends with its line.
    EXPECT_EQ(MaskCss(QStringLiteral("a{b:\"x\n}")).count(u'}'), 1);
}

TEST(CssScan, ProtectedLiteralsComeBack)
{
    const QString text = QStringLiteral("a \"b\" c(d) \uE000 \uE005 'e'");
    for (const bool ordered : {true, false}) {
        const ProtectedText guarded = ProtectLiterals(text, ordered);
        EXPECT_FALSE(guarded.text.contains(u'"'));
        EXPECT_EQ(RestoreLiterals(guarded.text, guarded), text);
    }
}

} // namespace
