// Every message code the checker produces, each from a sheet that shows it,
// with its level, its pass and its exact message.
#include "CheckerTestFixture.h"

#include "checker/CheckerTexts.h"
#include "definitions/DefinitionTexts.h"

namespace skelmar::test {

namespace {

using namespace checkertext;

// One parameterised case is made of a sheet, the definition passes to load, and the code, pass
// group and exact message that at least one finding with that code must carry.
struct CodeCase
{
    const char *name;
    QString css;
    // Most cases list only the test definition. The browser-tip cases list the one browser
    // definition whose tips they expect.
    QStringList definitions; // display names of the passes besides "(General)"
    int code;
    QString group;
    QString message;
    // Empty by default, so cases that need no option change leave it out. The test calls it only
    // when it is set.
    std::function<void(TqsStyleCheckerOptions &)> tweak = {};
};

// These fill %1, or %1 and %2, of a message template with QString::arg. The expected texts are
// therefore built from the same templates the checker's texts define.
QString Arg(QStringView text, const QString &a)
{
    return text.toString().arg(a);
}
QString Arg(QStringView text, const QString &a, const QString &b)
{
    return text.toString().arg(a, b);
}

// Findings of the common checks are expected under the general group. kTest is the group of the
// test definition's pass, used where a finding depends on the definition.
const QString kGeneral = sGeneralGroup.toString();
const QString kTest = QStringLiteral("Test Level");
const QStringList kTestOnly = {QStringLiteral("Test Level")};

// Each sheet is the smallest one that shows its code. Several codes appear more than once with
// different triggers: code 9, for example, comes from a missing colon, a double semicolon, an
// empty declaration, a value without a property and a lone dot. The unsafe colour case switches
// WarnUnsafeColors on through its tweak.
std::vector<CodeCase> Cases()
{
    return {
        {"filter_note", "p { filter: alpha(opacity=50) }", kTestOnly, 2, kGeneral, sFilterNote.toString()},
        {"value_starts_with_comma", "p { color: ,red }", kTestOnly, 6, kGeneral, Arg(sBadValueStart, ",")},
        {"invalid_value", "p { width: 10pz }", kTestOnly, 6, kTest, Arg(deftext::sBadLengthUnit, "pz")},
        {"unknown_property", "p { colr: red }", kTestOnly, 7, kTest, Arg(sNoSuchProperty, "colr")},
        {"stray_before_property", "p { -moz-box: 1 }", kTestOnly, 8, kTest, Arg(sStrayBeforeProperty, "-")},
        {"double_semicolon", "p { color: red;; }", kTestOnly, 9, kGeneral, sMultipleSemicolons.toString()},
        {"colon_missing", "p { color red; background: white }", kTestOnly, 9, kGeneral,
         Arg(sColonMissing, "color")},
        {"empty_declaration", "p { color: red; ; }", kTestOnly, 9, kGeneral, sInvalidCharacters.toString()},
        {"value_without_property", "p { : red }", kTestOnly, 9, kTest, sInvalidCharacters.toString()},
        {"lone_dot", "p { color: red; . }", kTestOnly, 9, kTest, Arg(sStrayBeforeProperty, ".")},
        {"class_with_digit", ".5col { color: red }", kTestOnly, 12, kGeneral, sClassLeadingDigit.toString()},
        {"selector_not_alphabetic", "-x { margin: 0 }", kTestOnly, 12, kGeneral, sAlphabeticStart.toString()},
        {"class_not_alphabetic", ".-x { margin: 0 }", kTestOnly, 12, kGeneral, sAlphabeticStart.toString()},
        {"underscore", "p_x { margin: 0 }", kTestOnly, 12, kGeneral, sSelectorUnderscore.toString()},
        {"bang_in_selector", "p!x { margin: 0 }", kTestOnly, 12, kGeneral,
         Arg(sInvalidSelectorChar, "!", "p!x")},
        {"comma_at_end", "p, { margin: 0 }", kTestOnly, 13, kGeneral, Arg(sBadSelectorEnd, ",")},
        {"space_before_unit", "p { width: 10 px }", kTestOnly, 14, kTest, sSpaceBeforeUnit.toString()},
        {"font_face", "@font-face { font-family: x }", kTestOnly, 15, kTest, sNoWebFonts.toString()},
        {"shorthand_redefined", "p { font: bold 12pt Arial; font-size: 10pt }", kTestOnly, 16, kGeneral,
         Arg(sShorthandRedefined, "font", "font-size")},
        {"pseudo_class", "a:hover { margin: 0 }", kTestOnly, 17, kTest, Arg(sPseudoUnsupported, ":hover")},
        {"css3_pseudo_element", "p::first-line { margin: 0 }", kTestOnly, 17, kTest,
         sCss3PseudoUnsupported.toString()},
        {"hex_without_hash", "p { color: ffcc00 }", kTestOnly, 18, kGeneral, Arg(sHexWithoutHash, "ffcc00")},
        {"at_rule", "@media print { p { margin: 0 } }", kTestOnly, 19, kTest,
         Arg(sAtRuleUnsupported, "@media")},
        {"quoted_value", "p { color: \"red\" }", kTestOnly, 20, kGeneral, sNeedlessQuotes.toString()},
        {"equals_sign", "p { color = red; }", kTestOnly, 21, kGeneral, sEqualsForColon.toString()},
        {"contextual_selector", "h1, h2 { margin: 0 }", kTestOnly, 22, kTest,
         Arg(sSelectorKindUnsupported, "Contextual")},
        {"html_comment", "<!-- p { margin: 0 } -->", kTestOnly, 23, kGeneral, sHtmlComments.toString()},
        {"duplicate_selector", "p { margin: 0 } P { margin: 1px }", kTestOnly, 24, kGeneral,
         Arg(sSelectorRedeclared, "P")},
        {"property_twice", "p { margin: 0; Margin: 1px }", kTestOnly, 25, kGeneral,
         Arg(sPropertyTwice, "margin")},
        {"generic_family_suggested", "p { font-family: Arial }", kTestOnly, 26, kTest,
         Arg(sGenericFamilySuggest, "sans-serif")},
        {"generic_family_missing", "p { font-family: Foo }", kTestOnly, 26, kTest,
         sGenericFamilyMissing.toString()},
        {"empty_value", "p { color: ; margin: 0 }", kTestOnly, 27, kGeneral, Arg(sValueEmpty, "color")},
        {"empty_rule", "p { }", kTestOnly, 28, kGeneral, Arg(sEmptyBlock, "p")},
        {"unsafe_color", "p { color: #123456; background: white }", kTestOnly, 29, kGeneral,
         Arg(sUnsafeColor, "#123456"), [](TqsStyleCheckerOptions &o) { o.WarnUnsafeColors = true; }},
        {"tiny_font", "p { font-size: 8pt }", kTestOnly, 30, kGeneral, sTinyFont.toString()},
        {"color_without_background", "p { color: red }", kTestOnly, 32, kGeneral,
         sColorWithoutBackground.toString()},
        {"definition_tip", "p { color: red; background: white }", kTestOnly, 33, kTest,
         QStringLiteral("A tip about color from the definition.")},
        {"msie6_box",
         "p { width: 10px }",
         {"Internet Explorer 6"},
         34,
         "Internet Explorer 6",
         Arg(sStandardsModeTip, "MSIE 6")},
        {"netscape4_relative_url",
         "p { background: url(a.gif) }",
         {"Netscape 4"},
         35,
         "Netscape 4",
         Arg(sRelativeUrlTip, "Netscape 4")},
        {"netscape4_auto_margin",
         "p { margin-left: auto }",
         {"Netscape 4"},
         36,
         "Netscape 4",
         Arg(sAutoMarginTip, "Netscape 4")},
        {"netscape4_body", "body { margin: 0 }", kTestOnly, 37, kGeneral,
         Arg(sBodyWithoutTdTip, "Netscape 4")},
        {"msie4_bolder",
         "p { font-weight: bolder }",
         {"Internet Explorer 4"},
         38,
         "Internet Explorer 4",
         Arg(sBolderTip, "MSIE 4")},
        {"msie3_quoted_url",
         "p { background: url('a.gif') }",
         {"Internet Explorer 3"},
         39,
         "Internet Explorer 3",
         Arg(sQuotedUrlTip, "MSIE 3")},
        {"msie4_cursive",
         "p { font-family: cursive }",
         {"Internet Explorer 4"},
         40,
         "Internet Explorer 4",
         Arg(sCursiveTip, "MSIE 4")},
        {"msie4_background_position",
         "p { background-position: top }",
         {"Internet Explorer 4"},
         41,
         "Internet Explorer 4",
         Arg(sBackgroundPositionTip, "MSIE 4")},
    };
}

class CheckerCodes : public CheckerFixture, public ::testing::WithParamInterface<CodeCase>
{
};

TEST_P(CheckerCodes, ProducesCodeWithItsLevelPassAndMessage)
{
    const CodeCase &c = GetParam();
    // The tweak runs before the check, so the options it changes apply to this case's run.
    if (c.tweak)
        c.tweak(checker.Options);
    UseDefinitions(c.definitions);
    // Only findings with the case's code are kept, so other findings that the sheet also causes
    // cannot fail the case.
    const QList<FlatFinding> found = WithCode(Check(c.css), c.code);
    ASSERT_FALSE(found.isEmpty()) << "no finding " << c.code << " for " << c.css.toStdString();
    bool matched = false;
    // Every finding with the code must have the level LevelOfCode gives and the file name
    // test.css. Group and message need to match on only one of them, because a sheet may produce
    // the same code more than once.
    for (const FlatFinding &f : found) {
        EXPECT_EQ(f.rec.Level, std::uint8_t(LevelOfCode(c.code)));
        EXPECT_EQ(f.rec.FileName, QStringLiteral("test.css"));
        matched = matched || (f.group == c.group && f.rec.Message == c.message);
    }
    // On a mismatch, the first finding's group and message are printed to show what was produced
    // instead.
    EXPECT_TRUE(matched) << "first: [" << found.first().group.toStdString() << "] "
                         << found.first().rec.Message.toStdString();
}

// The name generator uses each case's name, so names must be unique and made only of letters,
// digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(AllCodes, CheckerCodes, ::testing::ValuesIn(Cases()),
                         [](const auto &info) { return std::string(info.param.name); });

// The expected ranges are: 16 and 24 to 30 are warnings; 31, 32 and 43 are hints; every other code
// from 33 up is a tip; all the rest are errors. For example, 29 gives Warning, 33 Tip and 7 Error.
TEST(CheckerCodeTable, LevelsFollowTheCodeRanges)
{
    for (int code = kFirstCheckCode; code <= kLastCheckCode; ++code) {
        SCOPED_TRACE(code);
        TqsCheckLevel expected = TqsCheckLevel::Error;
        // The hint test comes before the code >= 33 branch, so 43 gets Hint rather than Tip.
        if (code == 16 || (code >= 24 && code <= 30))
            expected = TqsCheckLevel::Warning;
        else if (code == 31 || code == 32 || code == 43) // 43: a prefixed property another browser knows
            expected = TqsCheckLevel::Hint;
        else if (code >= 33)
            expected = TqsCheckLevel::Tip;
        EXPECT_EQ(LevelOfCode(code), expected);
    }
}

// Each switch must disable its own code. The four Show switches gate whole levels, and they are
// tested through one code from each level: error 7, warning 25, hint 32 and tip 33.
TEST(CheckerCodeTable, EachSwitchGatesItsOwnCodes)
{
    struct Gate
    {
        int code;
        std::function<void(TqsStyleCheckerOptions &)> off;
    };
    const Gate gates[] = {
        {10, [](auto &o) { o.CheckLocalURLs = false; }},
        {11, [](auto &o) { o.CheckRemoteURLs = false; }},
        {17, [](auto &o) { o.ShowUnsupportedPseudo = false; }},
        {22, [](auto &o) { o.ShowUnsupportedSelectors = false; }},
        {24, [](auto &o) { o.AllowDuplicateSelectors = true; }},
        {29, [](auto &o) { o.WarnUnsafeColors = false; }},
        {7, [](auto &o) { o.ShowErrors = false; }},
        {25, [](auto &o) { o.ShowWarnings = false; }},
        {32, [](auto &o) { o.ShowHints = false; }},
        {33, [](auto &o) { o.ShowBrowserTips = false; }},
    };
    for (const Gate &gate : gates) {
        SCOPED_TRACE(gate.code);
        TqsStyleCheckerOptions options;
        // Both options start switched on, so codes 11 and 29 are enabled before their switch turns
        // them off.
        options.CheckRemoteURLs = true;
        options.WarnUnsafeColors = true;
        EXPECT_TRUE(IsCodeEnabled(options, gate.code));
        gate.off(options);
        EXPECT_FALSE(IsCodeEnabled(options, gate.code));
    }
    // With all four level switches off, codes 1 and 2 stay enabled, while 0 and 42 report
    // disabled.
    TqsStyleCheckerOptions nothing;
    nothing.ShowErrors = nothing.ShowWarnings = nothing.ShowHints = nothing.ShowBrowserTips = false;
    EXPECT_TRUE(IsCodeEnabled(nothing, 1));
    EXPECT_TRUE(IsCodeEnabled(nothing, 2));
    EXPECT_FALSE(IsCodeEnabled(nothing, 0));
    EXPECT_FALSE(IsCodeEnabled(nothing, 42));
}

} // namespace

} // namespace skelmar::test
