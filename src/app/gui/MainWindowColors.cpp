// The main window's colour and font tools: "Select Color" and "Edit color
// value..." through the shared colour picker, the Style Palette panel, the
// pickers for the Style Inspector's rows, and cancelling a shown picker when
// the window is moved or resized.
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "colors/ColorFields.h"
#include "colors/gui/f_ColorPicker.h"
#include "colors/gui/qsStylePalette.h"
#include "definitions/ActiveDefinition.h"
#include "definitions/u_StyleDefinition.h"
#include "editor/EditorOffsets.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsStyleMemo.h"
#include "fonts/gui/f_FontPicker.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QVBoxLayout>

namespace skelmar {

namespace {

// The flow hands the palette the document's text whenever it changes.
class PaletteFollower : public IStylePalettePanel
{
public:
    explicit PaletteFollower(TqsStylePalette *palette) : m_palette(palette) {}
    // The second argument is ignored; the palette always rereads the full text it is given.
    void Reread(const QString &styleSheetText, bool) override
    {
        if (m_palette)
            m_palette->SetStyleSheetSource(styleSheetText);
    }

private:
    // QPointer turns null once the palette widget is destroyed, so a later Reread then does
    // nothing.
    QPointer<TqsStylePalette> m_palette;
};

// A shown picker belongs to where it was opened: moving or sizing the main
// window cancels it.
class PickerCanceller : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter only watches; passing on the base result lets every event, these two
        // included, reach the window as usual.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            CancelOpenPickers();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TfSKEditMain::ConnectColorTools()
{
    // The dock is the one CreateDockPanels makes, so that must run first; without it no palette is
    // built, but the picker commands below are still connected.
    QDockWidget *dock = findChild<QDockWidget *>(QStringLiteral("qsAlignPalette"));
    if (dock) {
        m_palette = new TqsStylePalette(m_settings, m_prompt.get(), dock);
        // The placeholder content widget from CreateDockPanels is deleted before the palette takes
        // its place.
        delete dock->widget();
        dock->setWidget(m_palette);
        // The palette pulls the current editor's text through this callback; with no document
        // manager or no editor it gets an empty string.
        m_palette->OnRequestEditor = [this] {
            const TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr;
            return editor ? editor->Text() : QString();
        };
        // A palette edit replaces the whole text of the current editor and then refreshes the edit
        // commands; with no editor the edit is dropped.
        connect(m_palette, &TqsStylePalette::OnSourceUpdated, this, [this](QObject *, const QString &text) {
            if (!m_documents->CurrentEditor())
                return;
            ReplaceCurrentText(text);
            if (m_ruleFlow)
                m_ruleFlow->UpdateEditCommands();
        });
        connect(m_palette, &TqsStylePalette::OnShowOccurrence, this,
                [this](QObject *, int start, int length) {
                    TqsSyntaxMemoBase *editor = m_documents->CurrentEditor();
                    if (!editor)
                        return;
                    const QString text = editor->Text();
                    // Both ends of the occurrence go through TextPosToOffset against the editor's
                    // current text before the span is selected and scrolled into view.
                    const int from = TextPosToOffset(text, start);
                    const int to = TextPosToOffset(text, start + length);
                    editor->SetSelection(from, to);
                    editor->ensureCursorVisible();
                });
        // The palette follows document changes only when the rule flow exists; the flow's other
        // panels are kept and only Palette is swapped in.
        if (m_ruleFlow) {
            m_paletteFollower = std::make_unique<PaletteFollower>(m_palette);
            TqsToolPanels panels = m_ruleFlow->ToolPanels();
            panels.Palette = m_paletteFollower.get();
            m_ruleFlow->SetToolPanels(panels);
        }
    }
    // The canceller is parented to the window and lives as long as it does.
    installEventFilter(new PickerCanceller(this));
    ConnectCommand(Cmd::actToolsColor, [this] { PickColorIntoEditor(false); });
    ConnectCommand(Cmd::actEditColorValue, [this] { PickColorIntoEditor(true); });
}

void TfSKEditMain::PickColorIntoEditor(bool fromValueAtCaret)
{
    // Nothing happens without a current style editor, or when that editor is read-only.
    TqsStyleMemo *editor = m_ruleFlow ? m_ruleFlow->CurrentEditor() : nullptr;
    if (!editor || editor->isReadOnly())
        return;
    TqsCaretColor found;
    if (fromValueAtCaret) {
        // Edit color value needs a colour at the caret with a non-negative start; the span is
        // selected now and selected again inside the edit below.
        if (!m_ruleFlow->FindColorAtCaret(found) || found.start < 0)
            return;
        editor->SetSelection(found.start, found.end);
    }
    TfColorPicker &picker = TfColorPicker::SharedColorPicker(m_settings, m_prompt.get(), true);
    picker.SetStyleDefinition(m_activeDefinition ? m_activeDefinition->Active() : nullptr);
    picker.SetStyleSheet(editor->Text());
    if (fromValueAtCaret)
        picker.SetColorRec(NamedColorFromText(found.text));
    // A cancelled picker leaves the text untouched.
    if (!picker.ShowCentred())
        return;
    QString text = PickedColorText(picker.ColorRec(), ColorOptionsFromSettings(m_settings));
    // found is written only by FindColorAtCaret, so an !important on the old value is carried over
    // only by Edit color value.
    if (found.important)
        text += QStringLiteral(" !important");
    {
        // The rule action and transaction last for this block, so the deletion, the '#'
        // replacement and the insertion form one ugRuleEdit edit that has ended before
        // AfterColorEdit reads the text.
        const TqsRuleAction action(*editor);
        const TqsEditTransaction edit(*editor, ugRuleEdit);
        if (fromValueAtCaret)
            editor->SetSelection(found.start, found.end);
        if (editor->SelStart() != editor->SelEnd())
            editor->InsertText(QString(), true);
        const int caret = editor->CaretOffset();
        // A '#' just before the caret is selected and overwritten, so a picked #ff0000 typed after
        // '#' gives #ff0000 rather than ##ff0000.
        if (caret > 0 && editor->CharAt(caret - 1) == u'#')
            editor->SetSelection(caret - 1, caret);
        editor->InsertText(text, true);
    }
    AfterColorEdit();
}

// newValue is set only when a picker is accepted or a helper action runs; a cancelled picker or
// any other action leaves it as the caller passed it.
void TfSKEditMain::RunValueAction(TqsCustomStyleAction action, const QString &value, QString &newValue)
{
    const TqsStyleDefinition *definition = m_activeDefinition ? m_activeDefinition->Active() : nullptr;
    if (action == TqsCustomStyleAction::csaColor) {
        TfColorPicker &picker = TfColorPicker::SharedColorPicker(m_settings, m_prompt.get(), true);
        picker.SetStyleDefinition(definition);
        if (const TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr)
            picker.SetStyleSheet(editor->Text());
        // A value that is not a colour leaves the picker's current colour in place.
        if (IsColorValue(value.trimmed()))
            picker.SetColorRec(NamedColorFromText(value));
        if (picker.ShowCentred())
            newValue = PickedColorText(picker.ColorRec(), ColorOptionsFromSettings(m_settings));
    } else if (action == TqsCustomStyleAction::csaFont) {
        TfFontPicker &picker = TfFontPicker::SharedFontPicker(m_settings, m_prompt.get(), true);
        picker.SetStyleDefinition(definition);
        picker.SetFonts(value);
        if (picker.ShowCentred())
            newValue = picker.SelectedFontsText();
    } else if (action == TqsCustomStyleAction::csaURL) {
        newValue = RunUrlAction();
    } else if (action == TqsCustomStyleAction::csaLength) {
        newValue = RunLengthAction(value);
    } else if (action == TqsCustomStyleAction::csaPercentage) {
        newValue = RunPercentageAction(value);
    }
}

void TfSKEditMain::AfterColorEdit()
{
    if (m_ruleFlow)
        m_ruleFlow->UpdateEditCommands();
    // The palette rereads the current editor's text, as PaletteFollower does on document changes.
    if (m_palette && m_documents->CurrentEditor())
        m_palette->SetStyleSheetSource(m_documents->CurrentEditor()->Text());
}

void TfSKEditMain::ShowColorPickerForRow(const QString &value, const QPoint &globalTopLeft,
                                         std::function<void(const QString &)> accepted)
{
    TfColorPicker &picker = TfColorPicker::SharedColorPicker(m_settings, m_prompt.get(), true);
    picker.SetStyleDefinition(m_activeDefinition ? m_activeDefinition->Active() : nullptr);
    if (const TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr)
        picker.SetStyleSheet(editor->Text());
    if (IsColorValue(value.trimmed()))
        picker.SetColorRec(NamedColorFromText(value));
    // The shared picker keeps one OnAccept, so opening it for a new row replaces the earlier row's
    // callback; the colour is formatted with the settings read when it is accepted.
    picker.OnAccept = [this, accepted = std::move(accepted)](QObject *, const TqsNamedColor &color) {
        if (accepted)
            accepted(PickedColorText(color, ColorOptionsFromSettings(m_settings)));
    };
    // Non-modal: this returns at once and the result arrives later through OnAccept.
    picker.ShowNonModal(globalTopLeft);
}

void TfSKEditMain::ShowFontPickerForRow(const QString &value, const QPoint &globalTopLeft,
                                        std::function<void(const QString &)> accepted)
{
    TfFontPicker &picker = TfFontPicker::SharedFontPicker(m_settings, m_prompt.get(), true);
    picker.SetStyleDefinition(m_activeDefinition ? m_activeDefinition->Active() : nullptr);
    picker.SetFonts(value);
    // As with the colour picker, this replaces any earlier row's callback on the shared font
    // picker.
    picker.OnAccept = [accepted = std::move(accepted)](QObject *, const QString &fonts) {
        if (accepted)
            accepted(fonts);
    };
    picker.ShowNonModal(globalTopLeft);
}

} // namespace skelmar
