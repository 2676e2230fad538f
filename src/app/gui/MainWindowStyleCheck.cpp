// The main window's style check (F6): the checker's definition list from the
// settings, the results panel in the Output panel, and the jump from a
// finding to its text in the editor.
#include "app/gui/f_SKEditMain.h"

#include "checker/gui/f_CheckerResults.h"
#include "checker/u_StyleChecker.h"
#include "checker/u_StyleCheckerLocate.h"
#include "checker/u_StyleCheckerResults.h"
#include "checker/u_StyleCheckerSettings.h"
#include "definitions/DefinitionListStore.h"
#include "definitions/StyleDefCatalogue.h"
#include "editor/gui/DocumentCommands.h"

#include <QAction>
#include <QDockWidget>
#include <QStatusBar>

namespace skelmar {

void TfSKEditMain::CreateStyleChecker()
{
    m_checkerResults = new TqsStyleCheckerResults(this);
    m_checker = std::make_unique<TqsStyleChecker>();
    m_checker->SetResults(m_checkerResults);
    m_checker->SetCatalogue(m_catalogue.get());
    m_checker->SetPrompt(m_prompt.get());
    m_checker->OnStatus = [this](const QString &status) { statusBar()->showMessage(status); };

    auto *output = findChild<QDockWidget *>(QStringLiteral("qsAlignOutput"));
    m_checkerPanel = new TfCheckerResultsPanel(output);
    m_checkerPanel->Tree()->SetResults(m_checkerResults);
    m_checkerPanel->Tree()->SetCatalogue(m_catalogue.get());
    if (output)
        output->setWidget(m_checkerPanel);
    connect(m_checkerPanel->Tree(), &TqsStyleCheckerResultsTree::FindingSelected, this,
            &TfSKEditMain::ShowFinding);

    ConnectCommand(Cmd::actToolsStyleCheck, [this] { StyleCheckCurrentDocument(); });
    connect(this, &TfSKEditMain::StyleCheckRequested, this, &TfSKEditMain::StyleCheckCurrentDocument);
}

void TfSKEditMain::StyleCheckCurrentDocument()
{
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    const int index = pane->ActiveIndex();
    if (index < 0)
        return;
    QStringList paths;
    TqsRegDefinitionListStore store;
    if (!m_catalogue->LoadCheckDefinitions(store, paths)) {
        m_catalogue->SaveDefaultCheckDefinitions(store);
        m_catalogue->LoadCheckDefinitions(store, paths);
    }
    m_checker->Options = CheckerOptionsFromSettings(m_settings);
    m_checker->SetDefinitions(paths);
    m_checkerResults->Clear();
    const QString fileName = pane->FileNameOf(index);
    m_checkedFile = fileName;
    // The editor's own text (one character per line break), so finding
    // positions are editor offsets plus one.
    m_checker->CheckDocument(m_documents->CurrentEditor()->LfText(),
                             fileName.isEmpty() ? pane->Caption(index) : fileName);
    if (auto *output = findChild<QDockWidget *>(QStringLiteral("qsAlignOutput")))
        output->show();
}

void TfSKEditMain::ShowFinding(const TqsStyleCheckerErrorRec &finding)
{
    // Findings of another document than the one now shown are not jumped to.
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    const int index = pane->ActiveIndex();
    if (index < 0 || pane->FileNameOf(index) != m_checkedFile)
        return;
    TqsSyntaxMemoBase *editor = m_documents->CurrentEditor();
    const TqsFindingLocation where = LocateFinding(editor->LfText(), finding);
    if (!where.Found)
        return;
    if (where.SelStart > 0)
        editor->SetSelection(where.SelStart - 1, where.SelStart - 1 + where.SelLength);
    else
        editor->SetCaretOffset(where.CaretPos - 1);
    editor->setFocus();
}

} // namespace skelmar
