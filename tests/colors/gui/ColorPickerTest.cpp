// The colour picker's fields, colour sets and custom colours as a user
// meets them.
#include "colors/ColorsTexts.h"
#include "colors/CustomColorStore.h"
#include "colors/gui/f_ColorPicker.h"
#include "colors/gui/qsColorChooser.h"
#include "colors/gui/qsCssColorList.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "model/u_ColorProcs.h"
#include "settings/RegistryStore.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Each test gets a picker on in-memory settings and the recording prompt, with the registry store
// pointed at its own temporary folder for the test's lifetime.
class ColorPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storeFolder.isValid());
        RegistryStore::Instance().SetFolder(storeFolder.path());
        // The picker is built only after the store has its folder, so whatever it reads at
        // construction comes from the temporary folder.
        picker = std::make_unique<TfColorPicker>(settings, &prompt);
    }
    void TearDown() override
    {
        // The picker is destroyed before the store's folder is cleared, so it never outlives the
        // folder it was built with.
        picker.reset();
        RegistryStore::Instance().SetFolder(QString());
    }
    // Finds a child widget by object name; when it is absent, this records a non-fatal failure
    // naming it and returns null.
    template <typename T> T *Child(const char *name) const
    {
        T *child = picker->findChild<T *>(Q(name));
        EXPECT_TRUE(child) << name;
        return child;
    }

    QTemporaryDir storeFolder;
    Settings settings = Settings::InMemory();
    test::FakePrompt prompt;
    std::unique_ptr<TfColorPicker> picker;
};

// Typing f then z leaves only an upper-case F and sets red to 15; leaving the field pads it to 0F,
// and the decimal label reads (15).
TEST_F(ColorPickerTest, HexFieldsTakeDigitsInUpperCaseAndPadWhenLeft)
{
    picker->show();
    QLineEdit *red = Child<QLineEdit>("txtRed");
    red->setFocus();
    red->clear();
    QTest::keyClicks(red, Q("fz"));
    EXPECT_EQ(red->text(), Q("F"));
    EXPECT_EQ(RedOf(picker->ColorValue()), 15);
    // The focus-out event is sent straight to the field, so padding runs without another widget
    // having to take focus.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(red, &leave);
    EXPECT_EQ(red->text(), Q("0F"));
    EXPECT_EQ(Child<QLabel>("lblRedValue")->text(), Q("(15)"));
}

// 300 is above the field's top value of 240, so the text is rewritten to 240, which gives white.
TEST_F(ColorPickerTest, LuminanceAbove240IsRewritten)
{
    picker->show();
    QLineEdit *lum = Child<QLineEdit>("txtLum");
    lum->setFocus();
    lum->clear();
    QTest::keyClicks(lum, Q("300"));
    EXPECT_EQ(lum->text(), Q("240"));
    EXPECT_EQ(picker->ColorValue(), RgbHex(0xFFFFFF));
}

// The system set turns the list on even after it was switched off, and disables the list toggle
// and the hex fields; choosing the named set brings back the off state and the fields.
TEST_F(ColorPickerTest, SystemColoursForceTheListUntilAnotherSetIsChosen)
{
    picker->SetShowList(false);
    picker->SetColorSetIndex(qsclSystemColors);
    EXPECT_TRUE(picker->ShowingList());
    EXPECT_FALSE(Child<QToolButton>("btnShowList")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>("txtRed")->isEnabled());
    picker->SetColorSetIndex(qsclNamedColors);
    EXPECT_FALSE(picker->ShowingList());
    EXPECT_TRUE(Child<QLineEdit>("txtRed")->isEnabled());
}

// A stored set index of 9 is not used as given: a new picker opens set 0, whose grid runs from
// Black to White.
TEST_F(ColorPickerTest, StoredSetBeyondTheListOpensTheFirstSet)
{
    settings.SetColorPickColorSet(9);
    const TfColorPicker fresh(settings, &prompt);
    EXPECT_EQ(fresh.ColorSetIndex(), 0);
    const auto *grid = fresh.findChild<TqsColorChooser *>(Q("qsColorChooser"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->At(0).Name, Q("Black"));
    EXPECT_EQ(grid->At(grid->Count() - 1).Name, Q("White"));
}

// Filling the list to kMaxCustomColors with distinct colours raises no message; the next colour is
// refused with exactly one message, and the list stays at the limit.
TEST_F(ColorPickerTest, TheCustomColourBeyondTheLimitIsRefusedWithAMessage)
{
    for (int i = 0; i < kMaxCustomColors; ++i) {
        picker->SetColorValue(MakeColor(i, i, 0));
        picker->AddSelectedToCustomColors();
    }
    EXPECT_TRUE(prompt.messages.isEmpty());
    picker->SetColorValue(RgbHex(0x0000FF));
    picker->AddSelectedToCustomColors();
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.messages.first(), texts::sTooManyCustomColors.toString().arg(52));
    EXPECT_EQ(picker->CustomColors().Colors().size(), kMaxCustomColors);
}

// A system colour is held as kSystemColorFlag plus its index, 15 for ButtonFace here; the label
// keeps the name, while the hex fields and the nearest safe colour come from its current RGB via
// ColorToRgb.
TEST_F(ColorPickerTest, ASystemColourKeepsItsNameAndShowsItsCurrentValue)
{
    picker->SetColorRec({Q("ButtonFace"), 0});
    EXPECT_EQ(picker->ColorValue(), kSystemColorFlag + 15);
    EXPECT_EQ(Child<QLabel>("lblSelected")->text(), Q("ButtonFace"));
    const TColor rgb = ColorToRgb(kSystemColorFlag + 15);
    EXPECT_EQ(Child<QLineEdit>("txtRed")->text().toInt(nullptr, 16), RedOf(rgb));
    EXPECT_EQ(picker->NearestSafe(), NearestSafeColor(rgb));
}

// With one custom colour already stored, building from the sheet asks first. No keeps the single
// colour; Yes replaces the list with the sheet's two colours, Navy first.
TEST_F(ColorPickerTest, CustomColoursFromTheSheetAskBeforeReplacing)
{
    picker->SetColorValue(RgbHex(0xFFD700));
    picker->AddSelectedToCustomColors();
    picker->SetStyleSheet(Q("  a { color: red; background: navy }  "));
    prompt.answers = {PromptAnswer::No};
    picker->CreateCustomColorsFromStyleSheet();
    EXPECT_EQ(picker->CustomColors().Colors().size(), 1);
    prompt.answers = {PromptAnswer::Yes};
    picker->CreateCustomColorsFromStyleSheet();
    ASSERT_EQ(picker->CustomColors().Colors().size(), 2);
    EXPECT_EQ(picker->CustomColors().Colors().first().Name, Q("Navy"));
}

// Typing s then i in the standard set's list selects Silver, and that selection also becomes the
// picker's colour value.
TEST_F(ColorPickerTest, ListTypeAheadSelectsByName)
{
    picker->SetColorSetIndex(qsclStandardColors);
    picker->SetShowList(true);
    auto *list = Child<TqsCssColorList>("lstColors");
    picker->show();
    list->setFocus();
    QTest::keyClicks(list, Q("si"));
    EXPECT_EQ(list->SelectedColor().Name, Q("Silver"));
    EXPECT_EQ(picker->ColorValue(), RgbHex(0xC0C0C0));
}

} // namespace
