// Value types, pattern expansion and matching, colours allowed by a
// definition, value lists and custom actions.

#include "common/TestSupport.h"
#include "definitions/DefinitionTexts.h"
#include "definitions/u_StyleDefinition.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

class LoadedDefinition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            def.LoadFromFile(test::FixturePath(QStringLiteral("definitions/fixtures/Test Level.def"))));
    }
    QStringList Texts(const TqsCssDisplayValueArray &values) const
    {
        QStringList texts;
        for (const TqsCssDisplayValue &v : values)
            texts << v.Text;
        return texts;
    }
    TqsStyleDefinition def;
};

TEST_F(LoadedDefinition, MatchesOnlyWhenTheFirstMatchCoversTheValue)
{
    struct Case
    {
        const char *pattern;
        const char *value;
        bool matches;
    };
    const Case cases[] = {
        {"<length>", "12px", true},
        {"<length>", "0", true},
        {"<length>", "-1.5em", true},
        {"<length>", "12", false},
        {"<length>|<percentage>", "0%", false}, // "0" of <length> is found first
        {"<length>|<percentage>", "10%", true},
        {"<length>", "12PX", false}, // letters compare with their case
        {"<uri>", "URL(a.png)", true},
        {"<hexcolor>", "#abcdef", true},
        {"<string>", "'quoted'", true},
        {"<font-family>", "anything at all", true},
        {"<integer>", "x12", false},
        {"<nothing>", "x", false}, // expands to nothing
        {"<cursor-type>", "pointer", true},
        {"<border-style>", "dashed", true},
        {"<width>", "auto", true}, // a property's values by reference
        {"<color>|none", "none", true},
        {"<color>", "nonsense", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.value);
        EXPECT_EQ(def.MatchesType(Q(c.pattern), Q(c.value)), c.matches);
    }
}

TEST_F(LoadedDefinition, ExpandsReferencesAndDropsColor)
{
    bool color = false;
    EXPECT_EQ(def.ExpandPattern(Q("<units>"), &color), Q("(pt|in|pc|mm|cm|px|em|ex)"));
    EXPECT_FALSE(color);
    EXPECT_EQ(def.ExpandPattern(Q("transparent|<color>"), &color), Q("transparent"));
    EXPECT_TRUE(color);
    EXPECT_EQ(def.ExpandPattern(Q("<COLOR>|transparent|<color>"), &color), Q("transparent"));
    EXPECT_EQ(def.ExpandPattern(Q("a>b|<units>")), Q("a>b|<units>")) << "a '>' before the first '<' stops";
    EXPECT_EQ(def.ExpandPattern(Q("x<nothing>y")), Q("xy"));
}

TEST_F(LoadedDefinition, TypeAlternatives)
{
    QStringList alternatives;
    EXPECT_TRUE(def.GetTypeAlternatives(Q("<border-style>"), alternatives));
    EXPECT_EQ(alternatives, (QStringList{"none", "dotted", "dashed", "solid"}));
    EXPECT_FALSE(def.GetTypeAlternatives(Q("<number>"), alternatives)) << "not a plain list";
    EXPECT_FALSE(def.GetTypeAlternatives(Q("<no-such-type>"), alternatives));
}

TEST(DefinitionColors, WhatEachFlagAllows)
{
    QTemporaryDir dir;
    const auto load = [&](const QByteArray &flags) {
        auto def = std::make_unique<TqsStyleDefinition>();
        const QString path = dir.filePath(QStringLiteral("Colors.def"));
        EXPECT_TRUE(test::WriteAll(path, "[definition]\n" + flags + "\n\n[color]\nvalue1=<color>\n"));
        EXPECT_TRUE(def->LoadFromFile(path));
        return def;
    };
    const auto none = load("namedcolors=0");
    const auto all = load("namedcolors=1\nsystemcolors=1\nrgbcolors=1\nGrayOrGrey=1");
    const auto namedOnly = load("namedcolors=1");
    struct Case
    {
        const char *value;
        bool none, all, namedOnly;
    };
    const Case cases[] = {
        {"#fff", true, true, true},           {"#ffff", false, false, false},
        {"Navy", true, true, true},           {"AliceBlue", false, true, true},
        {"rgb(1, 2, 3)", false, true, false}, {"Menu", false, true, false},
        {"lightgray", false, true, false},    {"darkgrey", false, false, false},
        {"LightGrey", false, true, true},     {"rgb(256, 0, 0)", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(none->IsValidColor(Q(c.value)), c.none);
        EXPECT_EQ(all->IsValidColor(Q(c.value)), c.all);
        EXPECT_EQ(namedOnly->IsValidColor(Q(c.value)), c.namedOnly);
    }
}

TEST_F(LoadedDefinition, WordListsAndGenericFamilies)
{
    EXPECT_TRUE(def.IsUnit(Q("PX")));
    EXPECT_FALSE(def.IsUnit(Q("pz")));
    EXPECT_TRUE(def.IsSystemFont(Q("Status-Bar")));
    EXPECT_TRUE(def.IsGenericFamily(Q("monospace")));
    EXPECT_TRUE(def.HasGenericFamily(Q(" Arial, Sans-Serif ")));
    EXPECT_FALSE(def.HasGenericFamily(Q("Arial, Helvetica")));
}

TEST_F(LoadedDefinition, DisplayValuesWithActionsAndColors)
{
    TqsCssDisplayValueArray values;
    ASSERT_TRUE(def.GetDisplayValues(Q("<length>|<percentage>|auto|AUTO"), 0, values));
    EXPECT_EQ(Texts(values), (QStringList{"Length...", "Percentage...", "auto"}));
    EXPECT_EQ(values.first().Kind, TqsDisplayValueKind::dvAction);

    values.clear();
    EXPECT_FALSE(def.GetDisplayValues(Q("<length>|<url>"), kDisplayNoActions, values));

    values.clear();
    ASSERT_TRUE(def.GetDisplayValues(Q("<color>|inherit"), 0, values));
    EXPECT_EQ(values.at(0).Text, Q("Color..."));
    EXPECT_EQ(values.at(1).Text, Q("Aqua"));
    EXPECT_EQ(values.at(1).Data, QString::number(0xFFFF00)); // 0x00BBGGRR
    EXPECT_EQ(values.at(1).Kind, TqsDisplayValueKind::dvColor);
    EXPECT_EQ(values.size(), 1 + 16 + 140 + 28 + 1) << "colour names are never de-duplicated";
    EXPECT_EQ(values.last().Text, Q("inherit"));

    values.clear();
    def.GetDisplayValues(Q("<color>|none"), kDisplayNoColors, values);
    EXPECT_EQ(Texts(values), QStringList{"none"});
}

TEST_F(LoadedDefinition, DisplayValuesFollowTypesAndProperties)
{
    TqsCssDisplayValueArray values;
    def.GetDisplayValues(Q("<border-style>"), 0, values);
    EXPECT_EQ(Texts(values), (QStringList{"none", "dotted", "dashed", "solid"}));

    values.clear();
    def.GetDisplayValues(Q("<font-style>|<generic-family>"), 0, values);
    EXPECT_EQ(Texts(values), (QStringList{"normal", "italic", "oblique", "Font...", "serif", "sans-serif",
                                          "cursive", "fantasy", "monospace"}));
    EXPECT_EQ(values.at(4).Kind, TqsDisplayValueKind::dvGenericFamily);

    values.clear();
    def.GetDisplayValues(Q("<angle>|<time>|[0-9]+"), 0, values);
    EXPECT_EQ(Texts(values), QStringList{"0-9"});
}

TEST_F(LoadedDefinition, FontEntriesComeFromTheirSources)
{
    QTemporaryDir dir;
    const QString groups = dir.filePath(QStringLiteral("fontgroups.txt"));
    ASSERT_TRUE(test::WriteAll(groups, "Arial, Helvetica, sans-serif\n\nGeorgia, serif\n"));
    TqsFontListSource source;
    source.fontGroupsFile = groups;
    source.installedFonts = [] { return QStringList{"DejaVu Sans", "Liberation Serif"}; };
    source.userFonts = [] { return QStringList{"My Font"}; };
    def.SetFontListSource(source);

    TqsCssDisplayValueArray values;
    def.GetDisplayValues(Q("<family-name>"), 0, values);
    EXPECT_EQ(Texts(values), (QStringList{"Arial, Helvetica, sans-serif", "Georgia, serif", "My Font"}));
    EXPECT_EQ(values.first().Kind, TqsDisplayValueKind::dvFontGroup);
    EXPECT_EQ(values.last().Kind, TqsDisplayValueKind::dvFont);

    source.fontPickerShowAll = true;
    def.SetFontListSource(source);
    values.clear();
    def.GetDisplayValues(Q("<family-name>"), 0, values);
    EXPECT_EQ(values.size(), 4);
    EXPECT_EQ(values.last().Text, Q("Liberation Serif"));
}

TEST_F(LoadedDefinition, CustomActions)
{
    EXPECT_EQ(TqsStyleDefinition::CustomActionKind(Q("color...")), TqsCustomStyleAction::csaColor);
    EXPECT_EQ(TqsStyleDefinition::CustomActionKind(Q("URL...")), TqsCustomStyleAction::csaURL);
    EXPECT_EQ(TqsStyleDefinition::CustomActionKind(Q("auto")), TqsCustomStyleAction::csaNone);

    QString newValue;
    EXPECT_FALSE(def.RunCustomAction(TqsCustomStyleAction::csaColor, Q("red"), newValue)) << "no handler";
    def.OnCustomAction = [](TqsCustomStyleAction action, const QString &in, QString &out) {
        out = action == TqsCustomStyleAction::csaColor ? Q("#ff0000") : in;
    };
    EXPECT_TRUE(def.RunCustomAction(TqsCustomStyleAction::csaColor, Q("red"), newValue));
    EXPECT_EQ(newValue, Q("#ff0000"));
    EXPECT_FALSE(def.RunCustomAction(TqsCustomStyleAction::csaFont, Q("Arial"), newValue))
        << "unchanged value";
}

} // namespace
