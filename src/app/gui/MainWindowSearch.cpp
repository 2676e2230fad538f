// The main window's side of find and replace: the results list on the
// Output panel's "Search" page, the find dialog made on first use and tied
// to the current pane, Find Again once a search has succeeded, and Rename
// Class.
#include "app/gui/f_SKEditMain.h"

#include "app/gui/RuleSelectionFlow.h"
#include "base/UserPrompt.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditTransaction.h"
#include "editor/gui/EditorPanes.h"
#include "model/u_CssSelectors.h"
#include "search/SearchTexts.h"
#include "search/gui/f_FindReplace.h"
#include "search/gui/f_RenameClass.h"
#include "search/gui/qsFindResults.h"
#include "settings/Settings.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QTabWidget>

namespace skelmar {

// Builds the Output panel's tabbed pages: whatever widget the dock already held becomes the first
// page, and the search results become the second. CreatePreview returns early while m_outputPages
// is null, so this must run before it.
void TfSKEditMain::CreateSearch()
{
    auto *output = findChild<QDockWidget *>(QStringLiteral("qsAlignOutput"));
    if (!output)
        return;
    m_outputPages = new QTabWidget(output);
    m_outputPages->setObjectName(QStringLiteral("OutputPages"));
    m_outputPages->setTabPosition(QTabWidget::South);
    m_outputPages->setDocumentMode(true);
    if (QWidget *checker = output->widget())
        m_outputPages->addTab(checker, searchtext::sCheckerPage.toString());
    m_findResults = new TqsFindResults(m_outputPages);
    // The results start out tied to the first pane; ShowFindDialog points them at the current pane
    // on each use.
    m_findResults->SetEditorTab(m_documents->Panes()->Pane(0));
    m_outputPages->addTab(m_findResults, searchtext::sSearchPage.toString());
    output->setWidget(m_outputPages);
    connect(m_findResults, &TqsFindResults::OnFileOpened, this, &TfSKEditMain::RefreshAfterDocumentChange);

    // With ActionsContextMenu, the three search actions added below form the results list's
    // right-click menu.
    m_findResults->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_findResults->addActions(
        {&Command(Cmd::actSearchFind), &Command(Cmd::actSearchReplace), &Command(Cmd::actSearchFindAgain)});

    ConnectCommand(Cmd::actSearchFind, [this] { ShowFindDialog(false); });
    ConnectCommand(Cmd::actSearchReplace, [this] {
        TqsStyleMemoTab *pane = m_documents->CurrentPane();
        // Replace is refused on a read-only document. An ActiveIndex of -1 (no document) skips the
        // check, and the dialog opens anyway.
        if (pane->ActiveIndex() >= 0 && pane->IsDocumentReadOnly(pane->ActiveIndex())) {
            m_prompt->ShowMessage(MessageKind::Error, searchtext::sReadOnlySheet.toString());
            return;
        }
        ShowFindDialog(true);
    });
    ConnectCommand(Cmd::actSearchRenameClass, [this] { RenameClassInCurrentDocument(); });
    // Find Again gets its work (and so is enabled) once a search succeeds.
}

// The dialog is made once and kept, and its signals are connected only at creation so handlers are
// never doubled. Each call aims both the dialog and the results list at the current pane.
void TfSKEditMain::ShowFindDialog(bool replace)
{
    if (!m_findDialog) {
        m_findDialog = new TfFindReplaceDlg(m_settings, *m_prompt, *m_findResults, this);
        connect(m_findDialog, &TfFindReplaceDlg::SearchSucceeded, this, &TfSKEditMain::EnableFindAgain);
        connect(m_findDialog, &TfFindReplaceDlg::ShowResultsRequested, this,
                &TfSKEditMain::ShowSearchResults);
        // While a multi-document search is walking through files, edit-command updates are
        // skipped. One refresh is done when the walk ends.
        connect(m_findDialog, &TfFindReplaceDlg::EditCommandsChanged, this, [this] {
            if (m_ruleFlow && !m_searchWalking)
                m_ruleFlow->UpdateEditCommands();
        });
        connect(m_findDialog, &TfFindReplaceDlg::MultiDocumentSearch, this, [this](bool running) {
            m_searchWalking = running;
            if (!running)
                RefreshAfterDocumentChange();
        });
    }
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    m_findDialog->SetEditorTab(pane);
    m_findResults->SetEditorTab(pane);
    if (replace)
        m_findDialog->ShowReplaceMode();
    else
        m_findDialog->ShowFindMode();
}

void TfSKEditMain::ShowSearchResults()
{
    if (auto *output = findChild<QDockWidget *>(QStringLiteral("qsAlignOutput")))
        output->show();
    if (m_outputPages)
        m_outputPages->setCurrentWidget(m_findResults);
}

void TfSKEditMain::EnableFindAgain()
{
    // If the bit for Find Again is already set, this returns and no second handler is connected on
    // later successes.
    if (m_available.test(size_t(Cmd::actSearchFindAgain)))
        return;
    ConnectCommand(Cmd::actSearchFindAgain, [this] {
        if (!m_findDialog)
            return;
        m_findDialog->SetEditorTab(m_documents->CurrentPane());
        m_findDialog->FindAgain();
    });
    // Find Again is enabled only while the edit view is current.
    SetCommandEnabled(Cmd::actSearchFindAgain, m_currentView == ViewEdit);
}

void TfSKEditMain::RenameClassInCurrentDocument()
{
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    const int index = pane->ActiveIndex();
    TqsSyntaxMemoBase *editor = m_documents->CurrentEditor();
    // Renaming needs an active document, an editor and text that is not blank.
    if (index < 0 || !editor || editor->LfText().trimmed().isEmpty())
        return;
    QStringList classes;
    GetClassNames(editor->LfText(), classes);
    TfRenameClassDlg dialog(classes, *m_prompt, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString text = editor->LfText();
    // RenameClass returns a count. Zero or less means nothing matched, and the editor is left
    // untouched.
    if (RenameClass(dialog.ExistingClass(), dialog.NewClass(), text) <= 0)
        return;
    if (m_settings.EnableRuleCollapsing())
        editor->ExpandAll();
    {
        // The braces end the transaction before the caret is moved.
        const TqsEditTransaction edit(*editor, ugFormat);
        editor->selectAll(true);
        editor->InsertText(text, true);
    }
    // The caret goes to the first case-insensitive match of the new name, or to 0 if there is
    // none. For example, with ".menu{}" and the new name "menu", indexOf gives 1.
    const qsizetype first = text.indexOf(dialog.NewClass(), 0, Qt::CaseInsensitive);
    editor->SetCaretOffset(first < 0 ? 0 : int(first));
    editor->ensureCursorVisible();
    pane->RepaintTabs();
    RefreshAfterDocumentChange();
}

} // namespace skelmar
