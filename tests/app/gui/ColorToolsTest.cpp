// The colour tools of the main window as a user meets them: "Select Color"
// and "Edit color value..." through the colour picker, and the Style Palette
// rewriting the sheet, each change one undo step.
#include "app/gui/MainWindowFixture.h"
#include "app/gui/QuietUserInterface.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "colors/gui/f_ColorPicker.h"
#include "colors/gui/qsStylePalette.h"
#include "common/TestSupport.h"
#include "definitions/ActiveDefinition.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "fonts/gui/f_FontPicker.h"
#include "model/u_ColorProcs.h"
#include "settings/Settings.h"
#include "settings/gui/SessionState.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

// Runs `work` while the colour picker, once shown modally, is handed to
// `answer`, so nothing waits for a user.
void AnswerPicker(const std::function<void(TfColorPicker &)> &answer, const std::function<void()> &work)
{
    // The timer ticks every 10 ms, but ticks only run while an event loop spins, so `answer` is
    // reached from inside the modal loop that `work` starts when it shows the picker.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&answer] {
        auto *picker = qobject_cast<TfColorPicker *>(QApplication::activeModalWidget());
        // Ticks with no visible picker on top do nothing. `answer` runs again on every later tick
        // while the picker stays open, so it should close the picker.
        if (picker && picker->isVisible())
            answer(*picker);
    });
    timer.start();
    work();
    timer.stop();
}

// The same for any modal dialog.
void AnswerDialogs(const std::function<void(QDialog *)> &answer, const std::function<void()> &work)
{
    QTimer timer;
    timer.setInterval(10);
    // Any visible modal dialog is handed over, so `answer` must check the dialog's type itself, as
    // the casts in ValueActionsOpenThePickers do.
    QObject::connect(&timer, &QTimer::timeout, [&answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            answer(dialog);
    });
    timer.start();
    work();
    timer.stop();
}

class ColorToolsTest : public MainWindowFixture
{
protected:
};

TEST_F(ColorToolsTest, EditColorValueStartsFromTheValueAndWritesTheChosenColour)
{
    Open("a { border-color: rgb(177, 186, 223) !important; color: red }\n");
    // The caret goes inside the rgb() value, so "Edit color value..." is enabled and has a colour
    // to start from.
    PutCaretAt("rgb(", 5);
    QAction *edit = Action("actEditColorValue");
    ASSERT_TRUE(edit->isEnabled());
    const QString before = Editor()->LfText();
    // Starting at 0 makes the check below fail if the picker never showed.
    TColor offered = 0;
    AnswerPicker(
        [&offered](TfColorPicker &picker) {
            offered = picker.ColorValue();
            picker.SetColorValue(RgbHex(0x008000));
            picker.Accept();
        },
        [edit] { edit->trigger(); });
    // rgb(177, 186, 223) as hex is B1 BA DF, so the picker opens on the value under the caret.
    EXPECT_EQ(offered, RgbHex(0xB1BADF));
    // The user's notation (names for the standard colours), "!important" kept.
    EXPECT_EQ(Editor()->LfText(), Q("a { border-color: Green !important; color: red }\n"));
    // A single undo restores the text, so the whole replacement is one step.
    Action("actEditUndo")->trigger();
    EXPECT_EQ(Editor()->LfText(), before);
}

TEST_F(ColorToolsTest, CancelledPickerLeavesTheTextAlone)
{
    Open("a { color: #b1badf }\n");
    PutCaretAt("#b1", 2);
    const QString before = Editor()->LfText();
    AnswerPicker([](TfColorPicker &picker) { picker.Cancel(); },
                 [this] { Action("actEditColorValue")->trigger(); });
    EXPECT_EQ(Editor()->LfText(), before);
}

TEST_F(ColorToolsTest, SelectColorReplacesAHashBeforeTheCaret)
{
    // The caret sits after the lone "#", which is expected to become "#123456" and not "##123456".
    Open("a { color: # }\n");
    PutCaretAt("# }", 1);
    AnswerPicker(
        [](TfColorPicker &picker) {
            picker.SetColorValue(RgbHex(0x123456));
            picker.Accept();
        },
        [this] { Action("actToolsColor")->trigger(); });
    EXPECT_EQ(Editor()->LfText(), Q("a { color: #123456 }\n"));
}

TEST_F(ColorToolsTest, PaletteDarkensTheSheetAsOneUndoStep)
{
    // The two different colours give two top-level palette entries. After darkening, #8A8A8A comes
    // back in the named form Gray and #808080 as #757575, both from one call and undone together.
    Open("a { color: #8A8A8A }\nb { color: #808080 }\n");
    PutCaretAt("color", 1);
    // Flushed so the palette tree reflects the opened sheet before its items are counted.
    m_window->RuleSelectionFlow()->FlushPanels();
    auto *palette = m_window->findChild<TqsStylePalette *>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->Tree()->topLevelItemCount(), 2);
    const QString before = Editor()->LfText();
    ASSERT_TRUE(palette->Darken(0));
    EXPECT_EQ(Editor()->LfText(), Q("a { color: Gray }\nb { color: #757575 }\n"));
    Action("actEditUndo")->trigger();
    EXPECT_EQ(Editor()->LfText(), before);
}

} // namespace

namespace {

// The definition's "Font..." and "Color..." value entries open the pickers
// and hand back what was chosen; a cancelled picker changes nothing.
TEST_F(ColorToolsTest, ValueActionsOpenThePickers)
{
    const TqsStyleDefinition *definition = m_window->ActiveDefinition()->Active();
    ASSERT_TRUE(definition);
    QString value;
    AnswerDialogs(
        [](QDialog *dialog) {
            auto *fonts = qobject_cast<TfFontPicker *>(dialog);
            ASSERT_TRUE(fonts);
            fonts->SetFonts(Q("\"Times New Roman\", Georgia, serif"));
            fonts->Accept();
        },
        [&] { EXPECT_TRUE(definition->RunCustomAction(TqsCustomStyleAction::csaFont, Q("Arial"), value)); });
    EXPECT_EQ(value, Q("\"Times New Roman\", Georgia, serif"));

    AnswerDialogs(
        [](QDialog *dialog) {
            auto *colors = qobject_cast<TfColorPicker *>(dialog);
            ASSERT_TRUE(colors);
            // The current value "red" is offered to the picker as FF0000.
            EXPECT_EQ(colors->ColorValue(), RgbHex(0xFF0000));
            colors->SetColorValue(RgbHex(0x123456));
            colors->Accept();
        },
        [&] { EXPECT_TRUE(definition->RunCustomAction(TqsCustomStyleAction::csaColor, Q("red"), value)); });
    EXPECT_EQ(value, Q("#123456"));

    AnswerDialogs(
        [](QDialog *dialog) { dialog->reject(); },
        [&] { EXPECT_FALSE(definition->RunCustomAction(TqsCustomStyleAction::csaColor, Q("red"), value)); });
    // `value` held "#123456" from the step before, so the cancelled run is also seen to clear it.
    EXPECT_TRUE(value.isEmpty());
}

} // namespace
