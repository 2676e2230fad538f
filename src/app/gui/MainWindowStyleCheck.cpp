// The main window's style check (F6): the checker's definition list from the
// settings, the results panel in the Output panel, and the jump from a
// finding to its text in whichever tab holds its document.
#include "app/gui/f_SKEditMain.h"
#include "settings/Settings.h"

#include "app/gui/MainWindowTexts.h"
#include "app/gui/RuleSelectionFlow.h"
#include "base/UserPrompt.h"
#include "checker/CheckerTexts.h"
#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerLocate.h"
#include "checker/u_StyleCheckerResults.h"
#include "checker/u_StyleCheckerSettings.h"
#include "definitions/DefinitionListStore.h"
#include "definitions/StyleDefCatalogue.h"
#include "editor/EditorTexts.h"
#include "editor/FileTypes.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/DocumentManager.h"
#include "options/OptionsPageTable.h"
#include "settings/u_SKSettings.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>

namespace skelmar {

// The results object is parented to the window and shared. The checker writes findings into it and
// the panel's tree reads the same object, so both get the pointer here, before any check can run.
// Checker status texts go straight to the status bar.
void TfSKEditMain::CreateStyleChecker()
{
    m_checkerResults = new TqsStyleCheckerResults(this);
    m_checker = std::make_unique<TqsStyleChecker>();
    m_checker->SetResults(m_checkerResults);
    m_checker->SetCatalogue(m_catalogue.get());
    m_checker->SetPrompt(m_prompt.get());
    m_checker->OnStatus = [this](const QString &status) { statusBar()->showMessage(status); };

    // The panel is made with the Output dock as its parent. When no dock of that name exists, that
    // parent is null and the panel is not placed in any dock, but every connection below is still
    // made.
    auto *output = findChild<QDockWidget *>(QStringLiteral("qsAlignOutput"));
    m_checkerPanel = new TfCheckerResultsPanel(output);
    m_checkerPanel->SetShowHelp(m_settings.ShowStyleCheckerHelp());
    m_checkerPanel->Tree()->SetResults(m_checkerResults);
    m_checkerPanel->Tree()->SetCatalogue(m_catalogue.get());
    if (output)
        output->setWidget(m_checkerPanel);
    connect(m_checkerPanel->Tree(), &TqsStyleCheckerResultsTree::FindingSelected, this,
            &TfSKEditMain::ShowFinding);
    // Choosing a file node brings up that node's document. Focus goes back to the tree only when
    // the document could be shown, so the user can keep stepping through findings.
    connect(m_checkerPanel->Tree(), &TqsStyleCheckerResultsTree::FileSelected, this,
            [this](QObject *document, const QString &path) {
                if (BringUpDocument(document, path))
                    m_checkerPanel->Tree()->setFocus();
            });

    ConnectResultsPanel(output);

    // Both menu commands and the StyleCheckRequested signal end in the same entry points. Each of
    // those reloads the definitions and options through PrepareStyleCheck.
    ConnectCommand(Cmd::actToolsStyleCheck, [this] { StyleCheckCurrentDocument(); });
    ConnectCommand(Cmd::actToolsStyleCheckAll, [this] { StyleCheckAllDocuments(); });
    connect(this, &TfSKEditMain::StyleCheckRequested, this, &TfSKEditMain::StyleCheckCurrentDocument);
}

// The results panel's menu: export the report, run the checker again,
// configure the checker (the Options dialog's checker page), close the panel.
void TfSKEditMain::ConnectResultsPanel(QDockWidget *output)
{
    // The panel calls this to get its export target; an empty name means the user cancelled. The
    // export folder is remembered only when a name was chosen.
    m_checkerPanel->AskExportFileName = [this] {
        const QString filter =
            DialogFilter(editortext::sHtmlFilterCaption.toString(), m_settings.HTMLExtensions()) +
            editortext::sAllFilesFilter.toString();
        const QString name =
            m_fileDialogs->ChooseSaveFile(checkertext::sExportTitle.toString(), m_settings.ExportDir(),
                                          QString(), filter, QStringLiteral("html"));
        if (!name.isEmpty())
            m_settings.SetExportDir(QFileInfo(name).absolutePath());
        return name;
    };
    connect(m_checkerPanel, &TfCheckerResultsPanel::ExportFailed, this,
            [this](const QString &message) { m_prompt->ShowMessage(MessageKind::Error, message); });
    connect(m_checkerPanel, &TfCheckerResultsPanel::RunCheckerRequested, this,
            &TfSKEditMain::StyleCheckCurrentDocument);
    connect(m_checkerPanel, &TfCheckerResultsPanel::ConfigureCheckerRequested, this,
            [this] { ShowOptions(optionspage::StyleChecker); });
    // Closing hides the dock rather than deleting it, so ShowCheckResults can show it again.
    if (output)
        connect(m_checkerPanel, &TfCheckerResultsPanel::CloseRequested, output, &QWidget::hide);
}

// Must run before any StyleCheckDocument call, because results are cleared only here. When the
// check definitions cannot be loaded, the defaults are saved into the store and loaded a second
// time. Options are read from the settings on every run, so Options dialog changes apply to the
// next check. File nodes are on only for multi-document runs.
void TfSKEditMain::PrepareStyleCheck(bool severalDocuments)
{
    QStringList paths;
    TqsRegDefinitionListStore store;
    if (!m_catalogue->LoadCheckDefinitions(store, paths)) {
        m_catalogue->SaveDefaultCheckDefinitions(store);
        m_catalogue->LoadCheckDefinitions(store, paths);
    }
    m_checker->Options = CheckerOptionsFromSettings(m_settings);
    m_checker->SetDefinitions(paths);
    m_checkerResults->Clear();
    m_checkerResults->SetShowFileNodes(severalDocuments);
}

// Findings are added to the existing results; nothing is cleared here. An untitled document is
// reported under its tab caption instead of an empty file name.
void TfSKEditMain::StyleCheckDocument(TqsStyleMemoTab *pane, int index)
{
    const QString fileName = pane->FileNameOf(index);
    // The tree keeps the document, so its findings reach it in any tab.
    m_checkerPanel->Tree()->SetDocumentOfNewResults(pane->DocumentAt(index));
    // The editor's own text (one character per line break), so finding
    // positions are editor offsets plus one.
    m_checker->CheckDocument(pane->DocumentText(index), fileName.isEmpty() ? pane->Caption(index) : fileName);
}

// The sound depends on the totals of the whole run. The checker page is brought to the front only
// when the output page stack exists; the dock is then shown.
void TfSKEditMain::ShowCheckResults()
{
    RaiseCheckerOutcomeSound();
    if (m_outputPages)
        m_outputPages->setCurrentWidget(m_checkerPanel);
    if (auto *output = findChild<QDockWidget *>(QStringLiteral("qsAlignOutput")))
        output->show();
}

void TfSKEditMain::StyleCheckCurrentDocument()
{
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    const int index = pane->ActiveIndex();
    // With no active document (index -1) nothing runs, and the previous results stay as they were.
    if (index < 0)
        return;
    PrepareStyleCheck(false);
    StyleCheckDocument(pane, index);
    ShowCheckResults();
}

// Every document of the shown panes, in tab order, each under its file node.
void TfSKEditMain::StyleCheckAllDocuments()
{
    // One cleared result set collects the findings of every document.
    PrepareStyleCheck(true);
    TqsEditorPanes *panes = m_documents->Panes();
    for (int p = 0; p < panes->PaneCount(); ++p) {
        TqsStyleMemoTab *pane = panes->Pane(p);
        for (int i = 0; i < pane->DocumentCount(); ++i)
            StyleCheckDocument(pane, i);
    }
    ShowCheckResults();
}

// The object the tree kept is used only while it is still a Document that sits in a pane.
// Otherwise the finding's file name decides. For example, a closed untitled sheet has only a
// caption such as "Untitled1", which is not absolute, so the status bar reports it closed and null
// is returned.
Document *TfSKEditMain::BringUpDocument(QObject *checked, const QString &fileName)
{
    TqsEditorPanes *panes = m_documents->Panes();
    auto *document = qobject_cast<Document *>(checked);
    if (document && !panes->PaneOf(document))
        document = nullptr;
    if (!document) {
        // A closed sheet with a file comes back from disk; an untitled one is gone.
        if (!QFileInfo(fileName).isAbsolute() || !QFileInfo::exists(fileName)) {
            m_ruleFlow->SetStatusText(texts::sFindingDocumentClosed.toString(), 5,
                                      TqsRuleSelectionFlow::StatusColor::Normal);
            return nullptr;
        }
        if (!m_documents->OpenDocument(fileName))
            return nullptr;
        TqsStyleMemoTab *current = m_documents->CurrentPane();
        // Relies on OpenDocument leaving the opened file as the active tab of the current pane.
        return current->DocumentAt(current->ActiveIndex());
    }
    TqsStyleMemoTab *pane = panes->PaneOf(document);
    // Only Pane(1) maps to index 1; any other pane is made current as index 0.
    panes->SetCurrentPane(pane == panes->Pane(1) ? 1 : 0);
    pane->SelectTab(pane->IndexOfDocument(document));
    return document;
}

// Finding positions are one-based and are located in the LF text. A positive SelStart means a
// range. For example, SelStart 11 with SelLength 4 selects editor offsets 10 to 14; otherwise the
// caret goes to CaretPos - 1. When nothing is found, the document is shown but the cursor is not
// moved.
void TfSKEditMain::ShowFinding(QObject *checked, const TqsStyleCheckerErrorRec &finding, bool focusEditor)
{
    if (!BringUpDocument(checked, finding.FileName))
        return;
    TqsSyntaxMemoBase *editor = m_documents->CurrentEditor();
    const TqsFindingLocation where = LocateFinding(editor->LfText(), finding);
    if (where.Found) {
        if (where.SelStart > 0)
            editor->SetSelection(where.SelStart - 1, where.SelStart - 1 + where.SelLength);
        else
            editor->SetCaretOffset(where.CaretPos - 1);
        editor->ensureCursorVisible();
    }
    // focusEditor decides whether typing goes to the text or stays in the results tree.
    if (focusEditor)
        editor->setFocus();
    else
        m_checkerPanel->Tree()->setFocus();
}

} // namespace skelmar
