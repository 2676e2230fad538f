// The dialogs that build CSS for the user: the box and positioning editors
// on the rule at the caret, the value dialogs of a definition's "URL...",
// "Length..." and "Percentage..." entries, the New Style Sheet Wizard behind
// "&New" and the Selector Wizard behind "New Selector".
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/f_SKEditMain.h"
#include "base/AppPaths.h"
#include "boxes/BoxesTexts.h"
#include "boxes/UrlValue.h"
#include "boxes/gui/f_PropertyEditDlg.h"
#include "boxes/gui/f_ValueDialogs.h"
#include "colors/ColorFields.h"
#include "colors/gui/f_ColorPicker.h"
#include "definitions/ActiveDefinition.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/qsStyleMemo.h"
#include "editor/gui/qsSyntaxMemoTab.h"
#include "help/HelpTopics.h"
#include "help/gui/HelpViewer.h"
#include "help/gui/qsPropertyHelp.h"
#include "insight/gui/StyleInsightPopup.h"
#include "inspector/gui/SelectorPanel.h"
#include "inspector/gui/qsSelectorTree.h"
#include "model/u_CssColors.h"
#include "settings/Settings.h"
#include "settings/SettingsOptions.h"
#include "wizards/SelectorWizard.h"
#include "wizards/WizardsTexts.h"
#include "wizards/gui/f_NewStyleSheetWizard.h"
#include "wizards/gui/f_SelectorWizard.h"

#include <QAction>
#include <QFileInfo>

namespace skelmar {

// Each command runs its dialog on demand; the box and positioning editors share RunPropertyEditor
// and differ only in the editor kind its flag chooses.
void TfSKEditMain::ConnectWizards()
{
    ConnectCommand(Cmd::actToolsBoxEditor, [this] { RunPropertyEditor(true); });
    ConnectCommand(Cmd::actToolsPosEditor, [this] { RunPropertyEditor(false); });
    // "New Blank Style Sheet" stays the plain new document.
    ConnectCommand(Cmd::actFileNew, [this] { RunNewStyleSheetWizard(); });
    // An empty declaration block, so the wizard's rules start empty and RunSelectorWizard then
    // opens the property list.
    ConnectCommand(Cmd::actToolsNewSelector, [this] { RunSelectorWizard(QString()); });
    ConnectNewSelectorUsingRule();
}

TqsStyleDefinition *TfSKEditMain::DialogDefinition() const
{
    // Null when there is no active definition; otherwise the definition picked through the
    // DlgStyleDefFile setting, which the colour picker, property editor, length dialog and style
    // sheet wizard are given.
    return m_activeDefinition ? m_activeDefinition->DialogDefinition(m_settings.DlgStyleDefFile()) : nullptr;
}

void TfSKEditMain::SetUpPropertyHelp(TqsPropertyHelp *help)
{
    // With no help object or no help viewer nothing is set up; the callbacks below use
    // m_helpViewer, which this check found set.
    if (!help || !m_helpViewer)
        return;
    help->SetSupportFile(&m_helpViewer->SupportFile());
    help->HasHelp = [this](const QString &property) { return m_helpViewer->HasPropertyHelp(property); };
    help->OnHelpClicked = [this](const QString &property) { m_helpViewer->OpenPropertyHelp(property); };
    help->SetMultiRow(m_settings.PropHelpMultiRow());
    help->SetShowSupportedOnly(m_settings.PropHelpSupOnly());
}

bool TfSKEditMain::PickDialogColor(const QString &current, QString &chosen)
{
    // One shared picker serves every dialog; it gets the dialog definition and, when an editor is
    // current, that document's text before it is shown.
    TfColorPicker &picker = TfColorPicker::SharedColorPicker(m_settings, m_prompt.get(), true);
    picker.SetStyleDefinition(DialogDefinition());
    if (const TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr)
        picker.SetStyleSheet(editor->Text());
    // Only a text that reads as a colour presets the picker. On cancel, chosen is left untouched
    // and false is returned.
    if (IsColorValue(current.trimmed()))
        picker.SetColorRec(NamedColorFromText(current.trimmed()));
    if (!picker.ShowCentred())
        return false;
    // The result is written in the notation that the colour settings ask for.
    chosen = PickedColorText(picker.ColorRec(), ColorOptionsFromSettings(m_settings));
    return true;
}

TqsStyleMemo *TfSKEditMain::EditableCurrentEditor()
{
    // Null with no flow or no current editor; a read-only editor is refused with an error message,
    // so callers need only the null check.
    TqsStyleMemo *editor = m_ruleFlow ? m_ruleFlow->CurrentEditor() : nullptr;
    if (editor && editor->isReadOnly()) {
        m_prompt->ShowMessage(MessageKind::Error, texts::sReadOnlySheet.toString());
        return nullptr;
    }
    return editor;
}

void TfSKEditMain::RunPropertyEditor(bool box)
{
    TqsStyleMemo *editor = EditableCurrentEditor();
    if (!editor)
        return;
    int start = 0;
    int end = 0;
    QString declarations;
    // FindRule fills start, end and the rule's declarations; with no rule at the caret no dialog
    // opens.
    if (!editor->FindRule(start, end, frSelect, declarations))
        return;
    TfPropertyEditDlg dialog(box ? TqsPropertyEditorKind::Box : TqsPropertyEditorKind::Positioning,
                             m_settings, this);
    SetUpPropertyHelp(dialog.PropertyHelp());
    dialog.PickColor = [this](const QString &current, QString &chosen) {
        return PickDialogColor(current, chosen);
    };
    dialog.SetStyleDefinition(DialogDefinition());
    dialog.LoadDeclarations(declarations);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString block = dialog.BuildDeclarations();
    {
        // The action and the transaction end at the closing brace, before CheckRuleEnterExit and
        // the command update look at the finished edit.
        const TqsRuleAction action(*editor);
        const TqsEditTransaction edit(*editor, ugRuleEdit);
        // The rule again: the dialog may have moved the caret's selection.
        if (!editor->FindRule(start, end, frSelect, declarations))
            return;
        editor->InsertText(block, true);
        // The caret stays in the rule, so the tools go on showing it.
        editor->SetCaretOffset(start + 1);
    }
    editor->CheckRuleEnterExit();
    m_ruleFlow->UpdateEditCommands();
}

QString TfSKEditMain::RunUrlAction()
{
    // The filter offers the image and HTML extensions from the settings; only the first chosen
    // file is used, and its folder becomes the next starting folder.
    const QString filter = SelectUrlFilter(m_settings.ImgExtensions(), m_settings.HTMLExtensions());
    const QStringList chosen = m_fileDialogs->ChooseOpenFiles(texts::sSelectUrlCaption.toString(),
                                                              m_settings.URLDir(), filter, false);
    // Empty when the file dialog is cancelled.
    if (chosen.isEmpty())
        return {};
    const QFileInfo file(chosen.first());
    m_settings.SetURLDir(file.absolutePath());
    // The active document's file name goes to UrlValueText with the chosen file's absolute path;
    // it stays empty with no pane or no active document.
    QString document;
    if (m_documents) {
        TqsStyleMemoTab *pane = m_documents->CurrentPane();
        if (pane && pane->ActiveIndex() >= 0)
            document = pane->FileNameOf(pane->ActiveIndex());
    }
    return UrlValueText(file.absoluteFilePath(), document, m_settings.QuoteURLs());
}

QString TfSKEditMain::RunLengthAction(const QString &value)
{
    const TqsStyleDefinition *definition = DialogDefinition();
    // Without a definition the dialog gets no unit names; the default unit comes from the
    // settings, and cancelling returns an empty string.
    TfLengthDlg dialog(definition ? definition->UnitNames : QStringList(), m_settings.DefaultUnit(), this);
    dialog.SetValue(value);
    return dialog.exec() == QDialog::Accepted ? dialog.Value() : QString();
}

QString TfSKEditMain::RunPercentageAction(const QString &value)
{
    // Like the length dialog: the accepted value, or an empty string on cancel.
    TfPercentageDlg dialog(this);
    dialog.SetValue(value);
    return dialog.exec() == QDialog::Accepted ? dialog.Value() : QString();
}

void TfSKEditMain::RunNewStyleSheetWizard()
{
    // The wizard gets the prompt and the file dialogs; while it runs, its options and units help
    // requests are answered by the main window.
    TfNewStyleSheetWizard wizard(m_settings, m_prompt.get(), m_fileDialogs.get(), this);
    wizard.PickColor = [this](const QString &current, QString &chosen) {
        return PickDialogColor(current, chosen);
    };
    wizard.SetStyleDefinition(DialogDefinition());
    connect(&wizard, &TfNewStyleSheetWizard::OptionsPageRequested, this, &TfSKEditMain::ShowOptions);
    connect(&wizard, &TfNewStyleSheetWizard::UnitsHelpRequested, this, [this] {
        if (m_helpViewer)
            m_helpViewer->ShowHelpTopic(help_topic::Units);
    });
    if (wizard.exec() != QDialog::Accepted)
        return;
    // Only an accepted wizard opens a document: the file name it reports is passed on through
    // OpenDocumentRequested.
    emit OpenDocumentRequested(wizard.FileName());
}

void TfSKEditMain::ConnectNewSelectorUsingRule()
{
    // Without a selector panel there is no tree, and the action is not made.
    if (!m_selectorPanel)
        return;
    TqsSelectorTree *tree = m_selectorPanel->Tree();
    // The action belongs to the panel and starts disabled; the tree's selection signal then
    // switches it on and off.
    auto *useRule = new QAction(texts::sNewSelectorUsingRule.toString(), m_selectorPanel);
    useRule->setObjectName(QStringLiteral("actSelectorNewUsingRule"));
    useRule->setEnabled(false);
    tree->addAction(useRule);
    connect(tree, &TqsSelectorTree::SelectorSelectionChanged, useRule, &QAction::setEnabled);
    connect(useRule, &QAction::triggered, this, [this, tree] {
        TqsStyleMemo *editor = m_ruleFlow ? m_ruleFlow->CurrentEditor() : nullptr;
        const QString selector = tree->SelectedSelector();
        // Nothing happens unless an editor is current, a selector is chosen in the tree and
        // FindSelector finds it in the text.
        if (!editor || selector.isEmpty() || !editor->FindSelector(selector, true))
            return;
        // The selected rule's declarations; the new rules go after it.
        const int after = editor->SelEnd();
        // One character before the end puts the caret inside the rule, for example 41 when SelEnd
        // is 42, so FindRule with frQuery reads that rule's declarations.
        editor->SetCaretOffset(after - 1);
        int start = 0;
        int end = 0;
        QString declarations;
        editor->FindRule(start, end, frQuery, declarations);
        // The caret then goes to the rule's end, where RunSelectorWizard inserts; the '}' just
        // before it makes the first new rule start after a blank line.
        editor->SetCaretOffset(after);
        RunSelectorWizard(declarations);
    });
}

void TfSKEditMain::RunSelectorWizard(const QString &declarations)
{
    TqsStyleMemo *editor = EditableCurrentEditor();
    if (!editor)
        return;
    // The selector data files are seen to before the wizard is built with the same user folder.
    EnsureSelectorDataFiles(m_settings.UserDir(), AppPaths::DataFolder() + QStringLiteral("user"));
    TfSelectorWizard wizard(m_settings, m_prompt.get(), m_settings.UserDir(), this);
    wizard.OnBasicsLink = [this] {
        if (m_helpViewer)
            m_helpViewer->ShowHelpTopic(help_topic::Tutorial);
    };
    if (wizard.exec() != QDialog::Accepted)
        return;
    // An accepted wizard with no selectors inserts nothing.
    QStringList entries = wizard.SelectorList();
    if (entries.isEmpty())
        return;
    const int caret = editor->CaretOffset();
    // Directly after a '}', the first entry gets two line breaks in front: a caret at 30 with '}'
    // at 29 leaves an empty line between the old rule and the new one; a caret at 0 or 1 never
    // gets them.
    if (caret > 1 && editor->CharAt(caret - 1) == u'}')
        entries.first().prepend(QStringLiteral("\r\n\r\n"));
    // Any selection collapses to the caret before the rules go in.
    editor->SetSelection(caret, caret);
    {
        const TqsRuleAction action(*editor);
        const TqsEditTransaction edit(*editor, ugInsert);
        // Each entry becomes its own rule with the same declarations, all inside one transaction.
        for (const QString &entry : std::as_const(entries))
            editor->InsertRule(entry, declarations);
    }
    if (m_selectorPanel && m_selectorPanel->isVisible()) {
        // The last entry, trimmed of any line breaks added above, is the selector the refreshed
        // tree is given.
        const QString last = entries.last().trimmed();
        m_selectorPanel->Tree()->Refresh(&last, true);
    }
    editor->setFocus();
    // A new, empty rule: the property list comes up as after a typed "{".
    if (declarations.isEmpty() && m_insight && m_settings.InsightEnabled() && !m_insight->ListVisible())
        m_insight->TypedChar(u'{');
    m_ruleFlow->UpdateEditCommands();
}

} // namespace skelmar
