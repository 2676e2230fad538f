// The box and positioning editors and the value dialogs offscreen: fields
// loaded from a rule, spinning and units on real fields, the border's width
// and style helping each other, and the declarations written back.

#include "base/AppPaths.h"
#include "boxes/gui/f_PropertyEditDlg.h"
#include "boxes/gui/f_ValueDialogs.h"
#include "boxes/gui/qsValueField.h"
#include "common/TestSupport.h"
#include "definitions/u_StyleDefinition.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// The CSS Level 2 definition is loaded once for the whole test binary. The static keeps it alive
// for every dialog that holds a pointer to it, and each test that calls this reports a failed
// load.
const TqsStyleDefinition &Level2()
{
    static TqsStyleDefinition def;
    static const bool loaded =
        def.LoadFromFile(AppPaths::DataFolder() + QStringLiteral("cssdefs/CSS Level 2.def"));
    EXPECT_TRUE(loaded);
    return def;
}

class BoxEditor : public ::testing::Test
{
protected:
    // The colon string set here is what the expected declarations show between name and value. The
    // dialog keeps a pointer to the shared definition, which outlives it.
    void SetUp() override
    {
        settings.SetColonStr(QStringLiteral(": "));
        dialog.SetStyleDefinition(&Level2());
    }
    TqsValueField *Field(const char *property) { return dialog.Field(QString::fromLatin1(property)); }

    // settings is declared before dialog, so it is constructed first and exists when the dialog is
    // built from it.
    Settings settings = Settings::InMemory();
    TfBoxEditDlg dialog{settings};
};

TEST_F(BoxEditor, ShowsTheRuleAndKeepsAnUntouchedBorder)
{
    // The border shorthand is split into the width field and the style box. With no colour in the
    // value, the colour swatch stays empty.
    dialog.LoadDeclarations(QStringLiteral("margin: 0 auto; border: 1px solid"));
    EXPECT_EQ(Field("margin")->Text(), QStringLiteral("0 auto"));
    EXPECT_EQ(Field("border")->Text(), QStringLiteral("1px"));
    EXPECT_EQ(dialog.StyleBox(QStringLiteral("border"))->currentText(), QStringLiteral("solid"));
    EXPECT_EQ(dialog.ColorSwatch(QStringLiteral("border"))->text(), QString());
    // The expected text keeps the loaded declarations in their order and appends the newly set
    // longhand after them, using CRLF line ends and tab indents.
    Field("margin-top")->SetText(QStringLiteral("5px"));
    EXPECT_EQ(dialog.BuildDeclarations(),
              QStringLiteral("{\r\n\tmargin: 0 auto;\r\n\tborder: 1px solid;\r\n\tmargin-top: 5px;\r\n}"));
}

TEST_F(BoxEditor, LoadsASidesWidthStyleAndColour)
{
    dialog.LoadDeclarations(QStringLiteral("border-top: 2px dotted red"));
    EXPECT_EQ(Field("border-top")->Text(), QStringLiteral("2px"));
    EXPECT_EQ(dialog.StyleBox(QStringLiteral("border-top"))->currentText(), QStringLiteral("dotted"));
    EXPECT_EQ(dialog.ColorSwatch(QStringLiteral("border-top"))->text(), QStringLiteral("red"));
}

TEST_F(BoxEditor, SpinAndUnits)
{
    settings.SetDefaultUnit(QStringLiteral("px"));
    dialog.LoadDeclarations(
        QStringLiteral("padding: 0; margin-left: 0px; margin-top: auto; margin-right: 1.5em"));
    // Padding is not lowered below zero: 0 spun by -1 stays 0 but gains the default unit px.
    dialog.Spin(Field("padding"), -1);
    EXPECT_EQ(Field("padding")->Text(), QStringLiteral("0px"));
    // A margin may go negative, so 0px spun by -1 gives -1px.
    dialog.Spin(Field("margin-left"), -1);
    EXPECT_EQ(Field("margin-left")->Text(), QStringLiteral("-1px"));
    // margin-bottom was absent from the rule, so its empty field spins from zero and gets the
    // default unit.
    dialog.Spin(Field("margin-bottom"), 1);
    EXPECT_EQ(Field("margin-bottom")->Text(), QStringLiteral("1px"));
    // auto carries no number, so choosing a unit for it gives 0em.
    dialog.ChooseUnit(Field("margin-top"), QStringLiteral("em"));
    EXPECT_EQ(Field("margin-top")->Text(), QStringLiteral("0em"));
    // The step is one whole unit even on a fractional value: 1.5em + 1 = 2.5em.
    dialog.Spin(Field("margin-right"), 1);
    EXPECT_EQ(Field("margin-right")->Text(), QStringLiteral("2.5em"));
}

TEST_F(BoxEditor, BorderWidthAndStyleHelpEachOther)
{
    dialog.LoadDeclarations(QString());
    // Giving border-left a width while it has no style fills in solid.
    dialog.Spin(Field("border-left"), 1);
    EXPECT_EQ(dialog.StyleBox(QStringLiteral("border-left"))->currentText(), QStringLiteral("solid"));
    QComboBox *style = dialog.StyleBox(QStringLiteral("border-right"));
    style->setCurrentIndex(style->findText(QStringLiteral("dashed")));
    // In Qt, setCurrentIndex does not emit activated, which is sent only for a user's choice.
    // Emitting it by hand runs the dialog's handler as a click would, and that handler fills the
    // empty width with medium.
    emit style->activated(style->currentIndex());
    EXPECT_EQ(Field("border-right")->Text(), QStringLiteral("medium"));
    EXPECT_EQ(dialog.BuildDeclarations(),
              QStringLiteral("{\r\n\tborder-left: 1px solid;\r\n\tborder-right: medium dashed;\r\n}"));
}

TEST_F(BoxEditor, ChosenColourIsWrittenAndPreviewed)
{
    // Replaces the colour chooser, so the test runs without a modal window. Returning true with
    // #336699 stands for the user picking that colour.
    dialog.PickColor = [](const QString &, QString &chosen) {
        chosen = QStringLiteral("#336699");
        return true;
    };
    dialog.LoadDeclarations(QStringLiteral("border-bottom: thick double"));
    dialog.ColorSwatch(QStringLiteral("border-bottom"))->click();
    EXPECT_EQ(dialog.BuildDeclarations(), QStringLiteral("{\r\n\tborder-bottom: thick double #336699;\r\n}"));
    dialog.RefreshPreview(false);
    // The preview page is expected to contain the same declaration that BuildDeclarations wrote.
    EXPECT_TRUE(dialog.LastPreviewPage().contains(QLatin1String("border-bottom: thick double #336699;")));
}

TEST(PositioningEditor, WritesItsFields)
{
    Settings settings = Settings::InMemory();
    settings.SetColonStr(QStringLiteral(": "));
    TfPositioningEditDlg dialog(settings);
    dialog.SetStyleDefinition(&Level2());
    // color has no positioning field, yet it is kept in the output. Clearing top removes that
    // declaration instead of writing it empty.
    dialog.LoadDeclarations(QStringLiteral("color: red; top: 2px"));
    EXPECT_EQ(dialog.Field(QStringLiteral("top"))->Text(), QStringLiteral("2px"));
    dialog.Field(QStringLiteral("position"))->SetText(QStringLiteral("absolute"));
    dialog.Field(QStringLiteral("top"))->SetText(QString());
    EXPECT_EQ(dialog.BuildDeclarations(), QStringLiteral("{\r\n\tcolor: red;\r\n\tposition: absolute;\r\n}"));
}

TEST(ValueDialogs, LengthAndPercentage)
{
    TfLengthDlg length({QStringLiteral("em"), QStringLiteral("px")}, QStringLiteral("px"));
    // The box lists the units given in reverse order, so px, the last one, comes first.
    EXPECT_EQ(length.UnitBox()->itemText(0), QStringLiteral("px")); // last unit first
    EXPECT_EQ(length.UnitBox()->currentText(), QStringLiteral("px"));
    length.SetValue(QStringLiteral("auto"));
    // auto is not a length, so Value gives an empty string.
    EXPECT_EQ(length.Value(), QString());
    length.accept();
    // With an empty value, accept does not close the dialog, and result stays at the Rejected
    // value it starts with.
    EXPECT_EQ(length.result(), int(QDialog::Rejected)); // nothing to give: stays open
    length.SetValue(QStringLiteral("1.5em"));
    length.Step(1);
    EXPECT_EQ(length.Value(), QStringLiteral("2.5em"));

    TfPercentageDlg percent;
    percent.SetValue(QStringLiteral("50"));
    // The percentage dialog shows the bare number with a percent sign added. Stepping moves by
    // one, and auto clears the box.
    EXPECT_EQ(percent.ValueBox()->text(), QStringLiteral("50%"));
    percent.Step(-1);
    EXPECT_EQ(percent.Value(), QStringLiteral("49%"));
    percent.SetValue(QStringLiteral("auto"));
    EXPECT_EQ(percent.ValueBox()->text(), QString());
}

} // namespace
