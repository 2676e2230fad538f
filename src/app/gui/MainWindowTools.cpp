// The main window's style definitions and the tools that rewrite or export
// the current document: the catalogue and the active definition, the Style
// Sweeper and export.
#include "app/gui/f_SKEditMain.h"
#include "editor/gui/EditTransaction.h"

#include "app/gui/MainWindowTexts.h"
#include "base/UserPrompt.h"
#include "definitions/ActiveDefinition.h"
#include "definitions/StyleDefCatalogue.h"
#include "editor/gui/DocumentCommands.h"
#include "export/gui/ExportDialog.h"
#include "settings/Settings.h"
#include "sweeper/gui/StyleSweeperRunner.h"

#include <QAction>
#include <QDir>

namespace skelmar {

bool TfSKEditMain::LoadStyleDefinitions()
{
    const QString folder = m_settings.CSSDefDir();
    m_catalogue = std::make_unique<TqsStyleDefCatalogue>(folder, m_prompt.get());
    if (!m_catalogue->AnyDefinitions()) {
        m_prompt->ShowMessage(MessageKind::Error,
                              texts::sNoDefinitionFiles.toString().arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    m_activeDefinition = std::make_unique<TqsActiveDefinition>(*m_catalogue);
    QString activeName = m_settings.ActiveStyleDef();
    const QString stored = activeName;
    m_activeDefinition->SetActiveDefinition(m_catalogue->DefinitionFileName(activeName), m_created,
                                            activeName, QString());
    if (activeName != stored)
        m_settings.SetActiveStyleDef(activeName);
    return true;
}

void TfSKEditMain::ConnectToolCommands()
{
    m_sweeperRunner = new TqsStyleSweeperRunner(m_settings, m_prompt.get(), this);
    connect(m_sweeperRunner, &TqsStyleSweeperRunner::ReplaceDocumentText, this,
            [this](QObject *, const QString &newText) { ReplaceCurrentText(newText); });
    ConnectCommand(Cmd::actToolsStyleSweeper, [this] {
        TqsStyleMemoTab *pane = m_documents->CurrentPane();
        const int index = pane->ActiveIndex();
        if (index < 0)
            return;
        m_sweeperRunner->Run(m_documents->CurrentEditor()->Text(), pane->IsDocumentReadOnly(index));
    });
    ConnectCommand(Cmd::actFileExport, [this] {
        TqsStyleMemoTab *pane = m_documents->CurrentPane();
        const int index = pane->ActiveIndex();
        if (index < 0)
            return;
        QString target;
        ExportStyleSheet(this, m_settings, pane->FileNameOf(index), m_documents->CurrentEditor()->Text(),
                         target, m_prompt.get());
    });
}

void TfSKEditMain::ReplaceCurrentText(const QString &newText)
{
    // One undo step restores the old text; folded rules are opened first so
    // no fold survives over text that moved.
    TqsSyntaxMemoBase *editor = m_documents->CurrentEditor();
    editor->ExpandAll();
    {
        const TqsEditTransaction edit(*editor, ugFormat);
        editor->selectAll(true);
        editor->InsertText(newText, true);
    }
    editor->SetCaretOffset(0);
}

} // namespace skelmar
