// The Style Inspector's rows without the grid: editor kinds, child captions,
// the listing order, pick lists, the spin step, font quoting and the
// shortcut rows' spreading and rebuilding, against the shipped "CSS Level 2".

#include "inspector/InspectorRows.h"
#include "base/AppPaths.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "inspector/InspectorTexts.h"
#include "inspector/InspectorValues.h"
#include "model/u_CssRule.h"

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Loads the definition once into a function-local static. The check runs on every call, so a
// failed load is reported in each test that uses it.
const TqsStyleDefinition &Level2()
{
    static TqsStyleDefinition def;
    static const bool loaded = def.LoadFromFile(AppPaths::DataFolder() + Q("cssdefs/CSS Level 2.def"));
    EXPECT_TRUE(loaded);
    return def;
}

// Exact, case-sensitive match. The pointer points into rows, so it is valid only while that list
// lives; the result is nullptr when no row matches.
const TqsInspectorPropertyRow *RowOf(const QList<TqsInspectorPropertyRow> &rows, const char *name)
{
    for (const TqsInspectorPropertyRow &row : rows)
        if (row.Name == Q(name))
            return &row;
    return nullptr;
}

// Any alternative naming a colour gives Color, wherever it stands. Font-family or family-name
// forms give Font, and everything else, including an empty string, gives Plain.
TEST(InspectorRows, EditorKindFollowsTheValueForms)
{
    struct Case
    {
        const char *forms;
        TqsInspectorEditorKind kind;
    } const cases[] = {
        {"<color>|inherit", TqsInspectorEditorKind::Color},
        {"transparent|<color>", TqsInspectorEditorKind::Color},
        {"<font-family>", TqsInspectorEditorKind::Font},
        {"<family-name>|<generic-family>", TqsInspectorEditorKind::Font},
        {"<length>|<percentage>", TqsInspectorEditorKind::Plain},
        {"", TqsInspectorEditorKind::Plain},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.forms);
        EXPECT_EQ(EditorKindOf(Q(c.forms)), c.kind);
    }
}

// "|" reads "or" and "||" reads "and/or". A trailing "?" is dropped, and an escaped "\/" comes out
// as a plain "/".
TEST(InspectorRows, ChildCaptionsAreReadable)
{
    EXPECT_EQ(ChildRowCaption(Q("<length>|<percentage>")), Q("(length or percentage)"));
    EXPECT_EQ(ChildRowCaption(Q("<border-width>||<border-style>")), Q("(border-width and/or border-style)"));
    EXPECT_EQ(ChildRowCaption(Q("<line-height>?")), Q("(line-height)"));
    EXPECT_EQ(ChildRowCaption(Q("\\/<line-height>")), Q("(/line-height)"));
}

// With shortcut rows on there is one row per property. "font" is a shortcut with five child forms,
// while "color" is not.
TEST(InspectorRows, FontIsAShortcutRowAndColorASimpleOne)
{
    const QList<TqsInspectorPropertyRow> rows = PropertyRowsOf(Level2(), true);
    ASSERT_EQ(rows.size(), Level2().PropertyCount());
    const TqsInspectorPropertyRow *font = RowOf(rows, "font");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsShortcut());
    EXPECT_EQ(font->ChildForms.size(), 5);
    const TqsInspectorPropertyRow *color = RowOf(rows, "color");
    ASSERT_NE(color, nullptr);
    EXPECT_FALSE(color->IsShortcut());
    // Without shortcut rows every property is a simple row.
    for (const TqsInspectorPropertyRow &row : PropertyRowsOf(Level2(), false))
        EXPECT_FALSE(row.IsShortcut()) << row.Name.toStdString();
}

// Assigned properties come first; names match the rule case-insensitively, so "Margin" counts as
// assigned. Both groups come out in case-insensitive alphabetical order: color, Margin, then
// azimuth, border, width. With the flag off, the input order is kept.
TEST(InspectorRows, AssignedPropertiesAreListedFirst)
{
    TqsCssRule rule;
    rule.Parse(Q("{ margin: 0; color: red }"));
    const QStringList names = {Q("width"), Q("Margin"), Q("azimuth"), Q("color"), Q("border")};
    EXPECT_EQ(InspectorPropertyOrder(names, rule, true),
              (QStringList{Q("color"), Q("Margin"), Q("azimuth"), Q("border"), Q("width")}));
    EXPECT_EQ(InspectorPropertyOrder(names, rule, false), names);
    // An empty value assigns nothing.
    TqsCssRule cleared;
    cleared.Add(Q("width"), QString());
    EXPECT_EQ(InspectorPropertyOrder(names, cleared, true).first(), Q("azimuth"));
}

// The order is actions, then "inherit", then the colours. Child rows get no "inherit", and a form
// the definition gives no values for offers only the "(empty)" entry.
TEST(InspectorRows, PickListPutsInheritThenActionsFirst)
{
    const TqsCssDisplayValueArray color = InspectorPickList(Level2(), Q("<color>"), true);
    ASSERT_GE(color.size(), 3);
    // Actions go to the very top, before "inherit".
    EXPECT_EQ(color.at(0).Kind, TqsDisplayValueKind::dvAction);
    EXPECT_EQ(color.at(0).Text, Q("Color..."));
    EXPECT_EQ(color.at(1).Kind, TqsDisplayValueKind::dvInherit);
    EXPECT_EQ(color.at(2).Kind, TqsDisplayValueKind::dvColor);
    // A child row gets no "inherit".
    const TqsCssDisplayValueArray child = InspectorPickList(Level2(), Q("<color>"), false);
    for (const TqsCssDisplayValue &v : child)
        EXPECT_NE(v.Kind, TqsDisplayValueKind::dvInherit);
    // A form with no values offers "(empty)" only.
    const TqsCssDisplayValueArray none = InspectorPickList(Level2(), Q("<angle>"), false);
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.at(0).Kind, TqsDisplayValueKind::dvEmpty);
    EXPECT_EQ(none.at(0).Text, texts::sPickEmpty.toString());
}

// A picked value keeps the "!important" of the value it replaces and sets apply. The empty entry
// keeps the old value and clears apply, and an action also clears apply.
TEST(InspectorRows, PickedEntryKeepsImportant)
{
    bool apply = false;
    const TqsCssDisplayValue red{Q("red"), Q("255"), TqsDisplayValueKind::dvColor};
    EXPECT_EQ(PickedEntryValue(red, Q("blue !important"), apply), Q("red !important"));
    EXPECT_TRUE(apply);
    EXPECT_EQ(PickedEntryValue(red, Q("blue"), apply), Q("red"));
    const TqsCssDisplayValue empty{texts::sPickEmpty.toString(), QString(), TqsDisplayValueKind::dvEmpty};
    EXPECT_EQ(PickedEntryValue(empty, Q("blue"), apply), Q("blue"));
    EXPECT_FALSE(apply);
    const TqsCssDisplayValue action{Q("Color..."), Q("Color..."), TqsDisplayValueKind::dvAction};
    PickedEntryValue(action, Q("blue"), apply);
    EXPECT_FALSE(apply);
}

// The number part is stepped and its unit kept, with any "+" dropped. An empty value starts from
// 0, and a number without a unit gets the default "px" when the forms take lengths; "0" stepped by
// -1 gives "-1px". Text that is not a number gives no value and no spin button.
TEST(InspectorValues, SpinSteps)
{
    struct Case
    {
        const char *value;
        const char *forms;
        int step;
        const char *expected; // nullptr: no step
    } const cases[] = {
        {"12px", "<length>", 1, "13px"},
        {"12px", "<length>", -1, "11px"},
        {"", "<length>|<percentage>|auto", 1, "1px"},
        {"0", "<border-width>", -1, "-1px"},
        {"", "<integer>", 1, "1"},
        {"-1em", "<length>", 1, "0em"},
        {"+5", "<integer>", 1, "6"},
        {"1.5em", "<length>", 1, "2.5em"},
        {"-0.5em", "<length>", 1, "0.5em"},
        {"150%", "<percentage>", -1, "149%"},
        {"auto", "<length>|auto", 1, nullptr},
        {"-abc", "<length>", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.forms);
        const std::optional<QString> got = SpinValue(Q(c.value), Q(c.forms), c.step, Q("px"));
        if (!c.expected) {
            EXPECT_FALSE(got.has_value());
            EXPECT_FALSE(ShowsSpinButton(Q(c.value), Q(c.forms)));
            continue;
        }
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, Q(c.expected));
        EXPECT_TRUE(ShowsSpinButton(Q(c.value), Q(c.forms)));
    }
    // An empty value of a row that takes no number shows no spin button.
    EXPECT_FALSE(ShowsSpinButton(QString(), Q("left|right|none")));
    EXPECT_TRUE(ShowsSpinButton(QString(), Q("<margin-width>")));
}

// Names containing spaces are quoted and names already quoted are kept. Separators are rewritten
// as ", ", so "Arial , Comic Sans MS,serif" becomes "Arial, \"Comic Sans MS\", serif".
TEST(InspectorValues, FontNamesAreQuoted)
{
    struct Case
    {
        const char *value;
        const char *expected;
    } const cases[] = {
        {"Times New Roman", "\"Times New Roman\""},
        {"Arial", "Arial"},
        {"\"Times New Roman\"", "\"Times New Roman\""},
        {"Times New Roman, serif", "\"Times New Roman\", serif"},
        {"Arial , Comic Sans MS,serif", "Arial, \"Comic Sans MS\", serif"},
        {"Arial, \"Comic Sans MS\"", "Arial, \"Comic Sans MS\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(QuoteFontNames(Q(c.value)), Q(c.expected));
    }
    EXPECT_TRUE(FormsTakeFontNames(Q("<family-name>|<generic-family>")));
    EXPECT_TRUE(FormsTakeFontNames(Q("[<family-name>,]*")));
    EXPECT_FALSE(FormsTakeFontNames(Q("<length>")));
}

// The family list is everything from the first family to the end, kept as written, such as
// "Verdana,sans-serif". The rest is what comes before it, trimmed, and either part may be empty.
TEST(InspectorValues, FontFamilyListIsCutFromTheEnd)
{
    struct Case
    {
        const char *value;
        const char *rest;
        const char *families;
    } const cases[] = {
        {"bold 12px/1.5 \"Times New Roman\", serif", "bold 12px/1.5", "\"Times New Roman\", serif"},
        {"12px Arial", "12px", "Arial"},
        {"italic small-caps large Verdana,sans-serif", "italic small-caps large", "Verdana,sans-serif"},
        {"12px", "12px", ""},
        {"Arial", "", "Arial"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const TqsFontValueParts parts = SplitFontFamilies(Q(c.value));
        EXPECT_EQ(parts.rest, Q(c.rest));
        EXPECT_EQ(parts.families, Q(c.families));
    }
}

// The font shortcut's children in "CSS Level 2": style/variant/weight, size,
// line-height, family, system font.
QStringList FontForms()
{
    // Reads the value forms of "font" in definition order; the other tests index the children by
    // that order.
    TqsCssPropertyDef def;
    EXPECT_TRUE(Level2().FindProperty(Q("font"), &def));
    QStringList forms;
    for (const TqsCssValueDef &v : def.Values)
        forms << v.Text;
    return forms;
}

// The size and line height are split at "/", and the system font child stays empty. Rebuilding
// joins them back into the original string.
TEST(InspectorValues, FontShortcutSpreadsAndRebuilds)
{
    const QStringList forms = FontForms();
    ASSERT_EQ(forms.size(), 5);
    const QStringList children =
        DistributeShortcutValue(Level2(), Q("font"), forms, Q("bold 12px/1.5 \"Times New Roman\", serif"));
    EXPECT_EQ(children,
              (QStringList{Q("bold"), Q("12px"), Q("1.5"), Q("\"Times New Roman\", serif"), QString()}));
    // The rebuilt value joins the line height to the size with "/".
    EXPECT_EQ(RebuildShortcutValue(Q("font"), forms, children),
              Q("bold 12px/1.5 \"Times New Roman\", serif"));

    // Setting the line-height child of a value without one.
    QStringList edited = DistributeShortcutValue(Level2(), Q("font"), forms, Q("12px Arial"));
    EXPECT_EQ(edited.at(1), Q("12px"));
    EXPECT_EQ(edited.at(3), Q("Arial"));
    // A line height given as "20px" or as "/20px" is rebuilt with exactly one "/".
    edited[2] = Q("20px");
    EXPECT_EQ(RebuildShortcutValue(Q("font"), forms, edited), Q("12px/20px Arial"));
    edited[2] = Q("/20px");
    EXPECT_EQ(RebuildShortcutValue(Q("font"), forms, edited), Q("12px/20px Arial"));
}

TEST(InspectorValues, UnacceptedPartsGoToTheLastChild)
{
    // "wobbly" fits neither form, so it joins the last child's part, "red wobbly", and rebuilding
    // returns the value unchanged.
    const QStringList forms = {Q("<length>"), Q("<color>")};
    const QStringList children =
        DistributeShortcutValue(Level2(), Q("outline-ish"), forms, Q("2px red wobbly"));
    EXPECT_EQ(children, (QStringList{Q("2px"), Q("red wobbly")}));
    EXPECT_EQ(RebuildShortcutValue(Q("outline-ish"), forms, children), Q("2px red wobbly"));
    // A form beginning with "/" gets its part with a "/".
    const QStringList slash = DistributeShortcutValue(Level2(), Q("x"), {Q("/<length>")}, Q("3px"));
    EXPECT_EQ(slash, QStringList{Q("/3px")});
}

// A property row is checked against the property itself. A child row, flagged true, is checked
// against its own form, and failures fill error with the message shown.
TEST(InspectorValues, ValidationOfPropertyAndChildRows)
{
    QString error;
    EXPECT_TRUE(ValidateRowValue(Level2(), Q("color"), false, QString(), Q("red"), error));
    EXPECT_FALSE(ValidateRowValue(Level2(), Q("width"), false, QString(), Q("10pz"), error));
    EXPECT_EQ(error, Q("\"pz\" is not a valid length unit"));
    EXPECT_TRUE(ValidateRowValue(Level2(), Q("font"), true, Q("<font-size>"), Q("12px"), error));
    EXPECT_FALSE(ValidateRowValue(Level2(), Q("font"), true, Q("<font-size>"), Q("wobbly"), error));
    EXPECT_EQ(error, texts::sNotValidValueFor.toString().arg(Q("wobbly"), texts::sThisProperty.toString()));
}

} // namespace
