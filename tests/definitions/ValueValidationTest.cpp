// Validating declaration values: each row is a declaration, the definition
// it is checked with and the expected answer with its exact message.

#include "common/TestSupport.h"
#include "definitions/DefinitionTexts.h"
#include "definitions/ValueTokens.h"
#include "definitions/u_StyleDefinition.h"

#include <gtest/gtest.h>

#include <memory>

using namespace skelmar;
namespace dt = skelmar::deftext;

namespace {

enum class Def
{
    Full,
    Strict
};

struct ValidationCase
{
    const char *name;
    Def def;
    const char *property;
    const char *value;
    bool valid;
    QString message; // ignored when valid
};

const TqsStyleDefinition &Definition(Def which)
{
    static const auto load = [](const char *file) {
        auto def = std::make_unique<TqsStyleDefinition>();
        EXPECT_TRUE(def->LoadFromFile(test::FixturePath(QStringLiteral("definitions/fixtures/") + file)));
        return def;
    };
    static const auto full = load("Test Level.def");
    static const auto strict = load("Strict Level.def");
    return which == Def::Full ? *full : *strict;
}

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

const ValidationCase kCases[] = {
    {"SingleValueTwice", Def::Full, "color", "red blue", false, dt::sNoSubValues.arg(Q("color"))},
    {"TooManyOfSeveral", Def::Full, "clip", "auto auto auto", false, dt::sTooManyValues.arg(Q("clip"))},
    {"OneValueTextMany", Def::Full, "background-image", "none none", false,
     dt::sNoSubValues.arg(Q("background-image"))},
    {"BareNumberMargin", Def::Full, "margin", "5", false, dt::sLengthNeedsUnit.toString()},
    {"ZeroMargin", Def::Full, "margin", "0", true, {}},
    {"FourMargins", Def::Full, "margin", "1px 2em 0 auto", true, {}},
    {"BareNumberPadding", Def::Full, "padding", "12", false, dt::sLengthNeedsUnit.toString()},
    {"BadUnit", Def::Full, "width", "10pz", false, dt::sBadLengthUnit.arg(Q("pz"))},
    {"Percentage", Def::Full, "width", "50%", true, {}},
    {"ZeroPercentIsNotALength", Def::Full, "width", "0%", false, dt::sNotValidValue.arg(Q("0%"), Q("width"))},
    {"Keyword", Def::Full, "width", "AUTO", true, {}},
    {"UnknownProperty", Def::Full, "colour", "red", false, dt::sPropertyNotExists.arg(Q("colour"))},
    {"UnknownPropertyKeepsCase", Def::Full, "Colour", "red", false, dt::sPropertyNotExists.arg(Q("Colour"))},
    {"EmptyValue", Def::Full, "color", "  ", false, dt::sValueEmpty.arg(Q("color"))},
    {"OnlyImportant", Def::Full, "color", "! important", false, dt::sValueEmpty.arg(Q("color"))},
    {"FilterAlwaysValid", Def::Full, "Filter", "alpha(opacity=50)", true, {}},
    {"Important", Def::Full, "color", "red !important", true, {}},
    {"ImportantWithSpace", Def::Full, "color", "red ! IMPORTANT", true, {}},
    {"Inherit", Def::Full, "width", "inherit", true, {}},
    {"InheritNotSupported", Def::Strict, "width", "inherit", false,
     dt::sNotValidValue.arg(Q("inherit"), Q("width"))},
    {"LightgrayThroughGrey", Def::Full, "color", "lightgray", true, {}},
    {"DarkgreyNeverNamed", Def::Full, "color", "darkgrey", false,
     dt::sNotValidValue.arg(Q("darkgrey"), Q("color"))},
    {"TransparentFirst", Def::Full, "background-color", "transparent", true, {}},
    {"ColorAfterTransparent", Def::Full, "background-color", "#abc", true, {}},
    {"NamedColorAfterTransparent", Def::Full, "background-color", "papayawhip", true, {}},
    {"ColorFirst", Def::Full, "color", "#a0b0c0", true, {}},
    {"RgbColor", Def::Full, "color", "rgb(10, 20%, 30)", true, {}},
    {"SystemColor", Def::Full, "color", "ButtonFace", true, {}},
    {"RgbNotSupported", Def::Strict, "color", "rgb(1, 2, 3)", false, dt::sRgbNotSupported.toString()},
    {"OnlyStandardNames", Def::Strict, "color", "papayawhip", false, dt::sOnlyStandardColors.toString()},
    {"StandardNameStrict", Def::Strict, "color", "Teal", true, {}},
    {"SystemNotSupported", Def::Strict, "color", "buttonface", false,
     dt::sSystemColorsNotSupported.toString()},
    {"UnitsReplaced", Def::Strict, "width", "12pt", false, dt::sBadLengthUnit.arg(Q("pt"))},
    {"UnitsReplacedKeepsOwn", Def::Strict, "width", "12em", true, {}},
    {"FamilyList", Def::Full, "font-family", "\"Times New Roman\", Arial, serif", true, {}},
    {"FamilyUnquoted", Def::Full, "font-family", "Times New Roman, serif", false,
     dt::sFontNameNeedsQuotes.toString()},
    {"FileTypeKeyword", Def::Full, "border-style", "dotted solid", true, {}},
    {"FileTypeWrong", Def::Full, "border-style", "wavy", false,
     dt::sNotValidValue.arg(Q("wavy"), Q("border-style"))},
    {"UrlWithBlank", Def::Full, "background-image", "url(my picture.png)", true, {}},
    {"FontNoFamily", Def::Full, "font", "12pt", false, dt::sFontNeedsFamily.toString()},
    {"FontNoSize", Def::Full, "font", "serif", false, dt::sFontNeedsSize.toString()},
    {"FontUnquotedFamily", Def::Full, "font", "12pt/14pt Times New Roman", false,
     dt::sFontNameQuotes.arg(Q("Times New Roman"))},
    {"FontQuotedFamily", Def::Full, "font", "italic bold 12pt/14pt \"Times New Roman\", serif", true, {}},
    {"FontSystemFont", Def::Full, "font", "caption", true, {}},
    {"FontSystemFontWithMore", Def::Full, "font", "caption 12pt", false,
     dt::sSystemFontAlone.arg(Q("caption"))},
    {"FontSystemFontUnsupported", Def::Strict, "font", "caption", false,
     dt::sSystemFontUnsupported.arg(Q("caption"))},
    {"FontSmallCapsWithoutVariant", Def::Strict, "font", "small-caps 12px serif", false,
     dt::sNoFontVariant.arg(Q("small-caps"))},
    {"FontBadUnit", Def::Full, "font", "12pz serif", false, dt::sBadLengthUnit.arg(Q("pz"))},
    {"FontBadNumber", Def::Full, "font", "-5x12pt serif", false, dt::sBadLengthUnit.arg(Q("x12pt"))},
    {"FontInherit", Def::Full, "font", "inherit", true, {}},
    {"FontInheritAnyCase", Def::Full, "font", "Inherit !important", true, {}},
    {"FontInheritNotSupported", Def::Strict, "font", "inherit", false,
     dt::sNotValidValue.arg(Q("inherit"), Q("font"))},
    {"FontInheritWithMore", Def::Full, "font", "inherit 12pt serif", false,
     dt::sNotValidValue.arg(Q("inherit"), Q("font"))},
    {"ContentParenInString", Def::Full, "content", "\"(...)\"", true, {}},
    {"ContentParensAroundAttr", Def::Full, "content", "\"(\" attr(href) \")\"", true, {}},
    {"ContentSingleQuotedParen", Def::Full, "content", "'(' counter(item) ')'", true, {}},
    {"ContentUnclosedString", Def::Full, "content", "\"(abc", false,
     dt::sNotValidValue.arg(Q("\"(abc"), Q("content"))},
    {"ContentUnclosedGroup", Def::Full, "content", "attr(href \")\"", false,
     dt::sNotValidValue.arg(Q("attr(href \")\""), Q("content"))},
};

void PrintTo(const ValidationCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValidateValueTest : public ::testing::TestWithParam<ValidationCase>
{
};

TEST_P(ValidateValueTest, GivesTheExpectedAnswer)
{
    const ValidationCase &c = GetParam();
    const TqsStyleDefinition &def = Definition(c.def);
    // Twice: the second answer comes from the definition's answer cache.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first answer" : "cached answer");
        QString message;
        const bool valid = def.ValidateValue(Q(c.property), Q(c.value), message);
        EXPECT_EQ(valid, c.valid) << message.toStdString();
        if (!c.valid) {
            EXPECT_EQ(message, c.message);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Declarations, ValidateValueTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ValidationCase> &info) {
                             return info.param.name;
                         });

TEST(ValueTokens, GroupsThenQuotedThenWords)
{
    struct Case
    {
        const char *value;
        bool commas;
        QStringList tokens;
    };
    const Case cases[] = {
        {"url(a b.png)  no-repeat \"x y\" top", false, {"url(a b.png)", "\"x y\"", "no-repeat", "top"}},
        {"rgb(1, 2, 3) 1px/2px", false, {"rgb(1, 2, 3)", "1px", "2px"}},
        {"Arial, 'Comic Sans', serif", true, {"'Comic Sans'", "Arial", "serif"}},
        {"a,b , c", false, {"a", "b", "c"}},
        {"Times New Roman, serif", true, {"Times New Roman", "serif"}},
        {"(unclosed", false, {"(unclosed"}},
        {"url(a b", false, {"url(a b"}},
        {"\"(\" attr(href) \")\"", false, {"attr(href)", "\"(\"", "\")\""}},
        {"\"a)\" x(1) 'b(' y", false, {"x(1)", "\"a)\"", "'b('", "y"}},
        {"url(\"a)b\") top", false, {"url(\"a)b\")", "top"}},
        {"\"open to the end", false, {"\"open to the end"}},
        {"top 'it''s", false, {"'it'", "'s", "top"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SplitValueTokens(Q(c.value), c.commas), c.tokens);
    }
}

TEST(ValueTokens, ImportantIsRemovedOnce)
{
    EXPECT_EQ(RemoveImportantFlag(QStringLiteral(" red !  important ")), QStringLiteral("red"));
    EXPECT_EQ(RemoveImportantFlag(QStringLiteral("red !IMPORTANT")), QStringLiteral("red"));
    EXPECT_EQ(RemoveImportantFlag(QStringLiteral("red")), QStringLiteral("red"));
}

} // namespace
