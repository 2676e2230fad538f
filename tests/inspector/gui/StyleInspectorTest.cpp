// The Style Inspector grid offscreen, on the shipped "CSS Level 2": what it
// lists and in which order, that entering a rule reuses the rows, and what
// applying a value through each way of editing reports for the write-back.

#include "base/AppPaths.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "inspector/InspectorTexts.h"
#include "inspector/gui/InspectorModel.h"
#include "inspector/gui/InspectorValueEditor.h"
#include "inspector/gui/qsStyleInspector.h"
#include "model/u_CssRule.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Chooses an entry of the open pick list as a click in its list does.
void ChooseFromList(TqsInspectorValueEditor &editor, int entry)
{
    // Opens and closes the popup around the index change, as a real click would.
    QComboBox *combo = editor.Combo();
    combo->showPopup();
    combo->setCurrentIndex(entry);
    combo->hidePopup();
    // Setting the index does not emit activated, which Qt sends only on user interaction, so the
    // signal is raised by hand for the editor to react.
    emit combo->activated(entry);
}

// The function-local statics load the definition file once and share it across all tests. The
// inspector keeps a pointer to it, so it must outlive each test. The EXPECT reports a failed load
// on every call.
const TqsStyleDefinition &Level2()
{
    static TqsStyleDefinition def;
    static const bool loaded = def.LoadFromFile(AppPaths::DataFolder() + Q("cssdefs/CSS Level 2.def"));
    EXPECT_TRUE(loaded);
    return def;
}

// The rule texts used here start with "{" and carry no selector, only declarations.
TqsCssRule Rule(const char *text)
{
    TqsCssRule rule;
    rule.Parse(Q(text));
    return rule;
}

class StyleInspectorTest : public ::testing::Test
{
protected:
    // The size gives the grid room to lay out rows, and the definition is set before show so the
    // grid is built once with its rows.
    void SetUp() override
    {
        inspector.resize(320, 600);
        inspector.SetStyleDefinition(&Level2());
        inspector.show();
    }
    // The captions of the first n top-level rows as shown.
    QStringList TopCaptions(int n) const
    {
        QStringList captions;
        const QAbstractItemModel *shown = inspector.Grid()->model();
        for (int r = 0; r < n && r < shown->rowCount(); ++r)
            captions << shown->index(r, 0).data().toString();
        return captions;
    }
    // Searches only top-level rows and returns the value column (1), which is the cell OpenEditor
    // edits. Returns an invalid index when the property is not shown.
    QModelIndex ShownIndexOf(const QString &property) const
    {
        const QAbstractItemModel *shown = inspector.Grid()->model();
        for (int r = 0; r < shown->rowCount(); ++r)
            if (shown->index(r, 0).data().toString() == property)
                return shown->index(r, 1);
        return {};
    }
    // Opens the in-place editor of a top-level row.
    TqsInspectorValueEditor *OpenEditor(const QString &property)
    {
        const QModelIndex index = ShownIndexOf(property);
        EXPECT_TRUE(index.isValid()) << property.toStdString();
        inspector.Grid()->setCurrentIndex(index);
        // edit() creates the in-place editor, and indexWidget then returns it. qobject_cast yields
        // nullptr for any other widget, which is why callers assert non-null.
        inspector.Grid()->edit(index);
        return qobject_cast<TqsInspectorValueEditor *>(inspector.Grid()->indexWidget(index));
    }

    TqsStyleInspector inspector;
};

TEST_F(StyleInspectorTest, AssignedValuesComeFirstThenTheRestByName)
{
    inspector.ShowRule(Rule("{ margin: 0; color: red }"));
    // Assigned properties come first by name ("color" before "margin"), then the unassigned ones
    // alphabetically ("azimuth", "background").
    EXPECT_EQ(TopCaptions(4), (QStringList{Q("color"), Q("margin"), Q("azimuth"), Q("background")}));
    EXPECT_EQ(inspector.RowValue(Q("color")), Q("red"));
    EXPECT_EQ(inspector.RowValue(Q("margin")), Q("0"));
    // Without sorting: the definition's order.
    inspector.SetSortAssignedValues(false);
    EXPECT_EQ(TopCaptions(1), QStringList{Level2().PropertyNames.first()});
}

TEST_F(StyleInspectorTest, EnteringRulesReusesTheRows)
{
    inspector.ShowRule(Rule("{ margin: 0; color: red }"));
    // The spies prove that a new rule updates rows in place: no reset, no removed rows, and
    // "color" keeps the same model index.
    QSignalSpy resets(inspector.Model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(inspector.Model(), &QAbstractItemModel::rowsRemoved);
    const QModelIndex colorRow = inspector.Model()->PropertyIndex(Q("color"));
    inspector.ShowRule(Rule("{ width: 10px; font: 12px Arial }"));
    inspector.ShowRule(Rule("{ color: blue }"));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(inspector.Model()->PropertyIndex(Q("color")), colorRow);
    EXPECT_EQ(inspector.RowValue(Q("color")), Q("blue"));
    // Values of the rule before are gone, children of a shortcut too.
    EXPECT_EQ(inspector.RowValue(Q("width")), QString());
    EXPECT_EQ(inspector.RowValue(Q("font")), QString());
    EXPECT_EQ(inspector.RowValue(Q("font"), Q("(font-size)")), QString());
}

TEST_F(StyleInspectorTest, TheSameRuleTwiceChangesNothing)
{
    inspector.ShowRule(Rule("{ margin: 0; color: red }"));
    const QModelIndex current = ShownIndexOf(Q("margin"));
    inspector.Grid()->setCurrentIndex(current);
    // The layout spy watches the shown model and the data spy watches the source model. Re-showing
    // an identical rule must emit neither and must keep the focus on "margin".
    QSignalSpy layout(inspector.Grid()->model(), &QAbstractItemModel::layoutChanged);
    QSignalSpy data(inspector.Model(), &QAbstractItemModel::dataChanged);
    inspector.ShowRule(Rule("{ margin: 0; color: red }"));
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(data.count(), 0);
    EXPECT_EQ(inspector.FocusedPropertyName(), Q("margin"));
}

TEST_F(StyleInspectorTest, TypedValueIsValidatedAndAppliedEvenWhenInvalid)
{
    inspector.ShowRule(Rule("{ color: red }"));
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    QSignalSpy validated(&inspector, &TqsStyleInspector::OnValidate);
    // "10pz" fails validation, so OnValidate's fourth argument is false and its third is the
    // message. The value is still reported through OnPropertyUpdated and stored in the rule.
    inspector.ApplyValue(Q("width"), Q("10pz"));
    ASSERT_EQ(validated.count(), 1);
    EXPECT_FALSE(validated.at(0).at(3).toBool());
    EXPECT_EQ(validated.at(0).at(2).toString(), Q("\"pz\" is not a valid length unit"));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).toString(), Q("width"));
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("10pz"));
    EXPECT_EQ(inspector.CurrentRule().GetValue(Q("width")), Q("10pz"));
    // Clearing reports an empty value and leaves the rule.
    inspector.ApplyValue(Q("width"), QString());
    EXPECT_EQ(updated.last().at(1).toString(), QString());
    EXPECT_FALSE(inspector.CurrentRule().Contains(Q("width")));
    // With validation off nothing is reported.
    inspector.AutoValidate = false;
    // Only the validation count is checked here: it stays at 1 from the first apply.
    inspector.ApplyValue(Q("width"), Q("10pz"));
    EXPECT_EQ(validated.count(), 1);
}

TEST_F(StyleInspectorTest, FontNamesWithBlanksAreQuoted)
{
    inspector.ShowRule(Rule("{ color: red }"));
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    // A family name containing blanks is wrapped in double quotes both in the report and in the
    // row.
    inspector.ApplyValue(Q("font-family"), Q("Times New Roman"));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("\"Times New Roman\""));
    EXPECT_EQ(inspector.RowValue(Q("font-family")), Q("\"Times New Roman\""));
}

TEST_F(StyleInspectorTest, ShortcutEditsThroughItsChildren)
{
    inspector.ShowRule(Rule("{ font: bold 12px Arial }"));
    EXPECT_EQ(inspector.RowValue(Q("font"), Q("(font-size)")), Q("12px"));
    EXPECT_EQ(inspector.RowValue(Q("font"), Q("(font-family)")), Q("Arial"));
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    // Editing the "(line-height)" child rebuilds the whole shortcut. The report names "font", and
    // the line height is placed after the size with a slash: "bold 12px/1.5 Arial".
    inspector.ApplyValue(Q("font"), Q("1.5"), Q("(line-height)"));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).toString(), Q("font"));
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("bold 12px/1.5 Arial"));
    EXPECT_EQ(inspector.RowValue(Q("font")), Q("bold 12px/1.5 Arial"));
    // A value typed into the shortcut row is spread over the children again.
    inspector.ApplyValue(Q("font"), Q("italic 10pt serif"));
    EXPECT_EQ(inspector.RowValue(Q("font"), Q("(font-size)")), Q("10pt"));
    EXPECT_EQ(inspector.RowValue(Q("font"), Q("(line-height)")), QString());
    EXPECT_EQ(updated.last().at(1).toString(), Q("italic 10pt serif"));
}

TEST_F(StyleInspectorTest, PickListChoiceAppliesAndKeepsImportant)
{
    inspector.ShowRule(Rule("{ color: red !important }"));
    TqsInspectorValueEditor *editor = OpenEditor(Q("color"));
    ASSERT_NE(editor, nullptr);
    const TqsCssDisplayValueArray &list = editor->PickList();
    ASSERT_FALSE(list.isEmpty());
    // The list opens with the "Color..." entry before the named colors. The search ignores case
    // because the color entries' spelling is not fixed.
    EXPECT_EQ(list.first().Text, Q("Color..."));
    int blue = -1;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).Text.compare(Q("blue"), Qt::CaseInsensitive) == 0)
            blue = i;
    ASSERT_GE(blue, 0);
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    ChooseFromList(*editor, blue);
    ASSERT_EQ(updated.count(), 1);
    // A choice keeps the " !important" suffix that the old value carried.
    EXPECT_EQ(updated.at(0).at(1).toString(), list.at(blue).Text + Q(" !important"));
    // Closing the editor afterwards applies nothing more.
    inspector.Grid()->setCurrentIndex(ShownIndexOf(Q("margin")));
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(StyleInspectorTest, TypingAnEntrysTextIsTypingNotAChoice)
{
    inspector.ShowRule(Rule("{ color: red !important }"));
    TqsInspectorValueEditor *editor = OpenEditor(Q("color"));
    ASSERT_NE(editor, nullptr);
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    // The combo box reports "activated" when typing ends on an entry's text.
    editor->Combo()->setEditText(Q("blue"));
    // Typing that ends on an entry's text makes the combo emit activated, but the editor must not
    // treat it as a choice, so nothing is reported yet.
    emit editor->Combo()->activated(editor->Combo()->findText(Q("blue"), Qt::MatchFixedString));
    EXPECT_EQ(updated.count(), 0);
    // Leaving the row applies the typed text as typed.
    inspector.Grid()->setCurrentIndex(ShownIndexOf(Q("margin")));
    // Leaving the row applies the text exactly as typed. Unlike a choice, no " !important" is
    // added.
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("blue"));
}

TEST_F(StyleInspectorTest, EmptyEntryRestoresTheValueBeforeEditing)
{
    inspector.ShowRule(Rule("{ color: red }"));
    // The rule has no "pitch-range", so the value before editing is empty. Choosing each empty
    // entry leaves the editor at that empty value and reports nothing.
    TqsInspectorValueEditor *editor = OpenEditor(Q("pitch-range"));
    ASSERT_NE(editor, nullptr);
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    const TqsCssDisplayValueArray &list = editor->PickList();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).Kind != TqsDisplayValueKind::dvEmpty)
            continue;
        ChooseFromList(*editor, i);
        EXPECT_EQ(editor->Value(), QString());
    }
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(StyleInspectorTest, SpinButtonStepsTheNumber)
{
    inspector.ShowRule(Rule("{ width: 12px }"));
    TqsInspectorValueEditor *editor = OpenEditor(Q("width"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->SpinVisible());
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    // The spin buttons step the number by 1 and keep its unit: 12px goes up to 13px, then down
    // twice to 11px.
    editor->findChild<QToolButton *>(Q("btnInspectorSpinUp"))->click();
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("13px"));
    editor->findChild<QToolButton *>(Q("btnInspectorSpinDown"))->click();
    editor->findChild<QToolButton *>(Q("btnInspectorSpinDown"))->click();
    EXPECT_EQ(updated.last().at(1).toString(), Q("11px"));
    // An empty width starts at 1 and the default unit.
    inspector.DefaultLengthUnit = Q("em");
    TqsInspectorValueEditor *height = OpenEditor(Q("height"));
    ASSERT_NE(height, nullptr);
    EXPECT_TRUE(height->SpinVisible());
    height->findChild<QToolButton *>(Q("btnInspectorSpinUp"))->click();
    EXPECT_EQ(updated.last().at(1).toString(), Q("1em"));
    // A keyword hides it.
    TqsInspectorValueEditor *display = OpenEditor(Q("display"));
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->SpinVisible());
}

TEST_F(StyleInspectorTest, EditButtonOpensThePickerAndAppliesItsChoice)
{
    QString offered;
    inspector.ShowColorPicker = [&offered](const QString &value, const QPoint &,
                                           std::function<void(const QString &)> accepted) {
        offered = value;
        accepted(Q("#336699"));
    };
    inspector.ShowRule(Rule("{ color: red }"));
    TqsInspectorValueEditor *editor = OpenEditor(Q("color"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->EditButtonVisible());
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    editor->findChild<QToolButton *>(Q("btnInspectorEdit"))->click();
    EXPECT_EQ(offered, Q("red"));
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(1).toString(), Q("#336699"));
    // No font picker given: the font row has no edit button.
    TqsInspectorValueEditor *family = OpenEditor(Q("font-family"));
    ASSERT_NE(family, nullptr);
    EXPECT_FALSE(family->EditButtonVisible());
}

TEST_F(StyleInspectorTest, CategorisedViewListsPropertiesUnderTheirGroups)
{
    // The definition is removed before switching to categorised view and set again after it, so
    // the grid is built grouped. Its top-level rows are then exactly the definition's groups.
    inspector.SetStyleDefinition(nullptr);
    inspector.SetCategorized(true);
    inspector.SetStyleDefinition(&Level2());
    inspector.ShowRule(Rule("{ color: red }"));
    const QAbstractItemModel *shown = inspector.Grid()->model();
    ASSERT_EQ(shown->rowCount(), Level2().Groups.size());
    EXPECT_EQ(shown->index(0, 0).data().toString(), Level2().Groups.first());
    // PropertyIndex works in the source model, where "color" is a child of the group row whose
    // caption is PropertyGroup("color").
    const QModelIndex color = inspector.Model()->PropertyIndex(Q("color"));
    ASSERT_TRUE(color.isValid());
    EXPECT_EQ(color.parent().data().toString(), Level2().PropertyGroup(Q("color")));
    // The first rule opens the group of its first property.
    const QModelIndex group =
        static_cast<const QSortFilterProxyModel *>(shown)->mapFromSource(color.parent());
    EXPECT_TRUE(inspector.Grid()->isExpanded(group));
    // A press on the open group focuses its first property, the rule's.
    const QRect caption = inspector.Grid()->visualRect(group);
    // A press on the caption of the already open group moves the focus to the group's first
    // property, which is the one the rule assigns.
    QTest::mousePress(inspector.Grid()->viewport(), Qt::LeftButton, {}, caption.center());
    EXPECT_EQ(inspector.FocusedPropertyName(), Q("color"));
}

TEST_F(StyleInspectorTest, ContextMenuSwitchesTheView)
{
    inspector.ShowRule(Rule("{ color: red }"));
    QSignalSpy changed(&inspector, &TqsStyleInspector::ViewOptionsChanged);
    QAction *categorized = inspector.findChild<QAction *>(Q("actInspectorCategorized"));
    QAction *sorted = inspector.findChild<QAction *>(Q("actInspectorSortAssigned"));
    ASSERT_NE(categorized, nullptr);
    ASSERT_NE(sorted, nullptr);
    // Sorting of assigned values starts switched on.
    EXPECT_TRUE(sorted->isChecked());
    categorized->trigger();
    EXPECT_TRUE(inspector.Categorized());
    EXPECT_EQ(inspector.Grid()->model()->rowCount(), Level2().Groups.size());
    sorted->trigger();
    EXPECT_FALSE(inspector.SortAssignedValues());
    // Each trigger emits ViewOptionsChanged once. Its arguments are (categorised, sorted), so the
    // second emission carries (true, false).
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).toBool(), true);
    EXPECT_EQ(changed.last().at(1).toBool(), false);
    // The values stay.
    EXPECT_EQ(inspector.RowValue(Q("color")), Q("red"));
}

TEST_F(StyleInspectorTest, ClearingDisablesAndEmpties)
{
    inspector.ShowRule(Rule("{ color: red }"));
    EXPECT_TRUE(inspector.Grid()->isEnabled());
    // Clearing disables the grid and empties its values. ApplyValue afterwards must report
    // nothing, because there is no rule to write back to.
    inspector.ClearRule();
    EXPECT_FALSE(inspector.Grid()->isEnabled());
    EXPECT_EQ(inspector.RowValue(Q("color")), QString());
    QSignalSpy updated(&inspector, &TqsStyleInspector::OnPropertyUpdated);
    inspector.ApplyValue(Q("color"), Q("red"));
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(StyleInspectorTest, PreviewPlaceIsHiddenUntilAWidgetIsPlugged)
{
    // Turning the preview on is not enough: the panel stays hidden until a widget is given, and
    // turning the preview off hides it again.
    inspector.SetShowPreview(true);
    EXPECT_FALSE(inspector.RulePreviewShown());
    QWidget *panel = inspector.findChild<QWidget *>(Q("pnlRulePreview"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    inspector.SetRulePreviewWidget(new QWidget);
    EXPECT_TRUE(inspector.RulePreviewShown());
    EXPECT_TRUE(panel->isVisible());
    inspector.SetShowPreview(false);
    EXPECT_FALSE(panel->isVisible());
}

} // namespace

namespace {

// Saves a picture of the categorised grid for a look by eye (run under
// xvfb-run with QT_QPA_PLATFORM=xcb and SKELMAR_SCREENSHOT set to a .png).
TEST(StyleInspectorLook, Screenshot)
{
    // Without the variable the test is skipped, so normal runs never write a file.
    const QString path = qEnvironmentVariable("SKELMAR_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "SKELMAR_SCREENSHOT not set";
    TqsStyleInspector inspector;
    inspector.resize(300, 520);
    inspector.SetCategorized(true);
    inspector.SetStyleDefinition(&Level2());
    inspector.show();
    inspector.ShowRule(
        Rule("{ color: #336699; background-color: red; font: bold 12px/1.5 \"Times New Roman\", serif }"));
    // Processing events first lets the grid lay out and paint before grab() takes the picture.
    QApplication::processEvents();
    ASSERT_TRUE(inspector.grab().save(path));
}

} // namespace
