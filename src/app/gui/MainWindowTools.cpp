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
#include "options/OptionsPageTable.h"
#include "settings/Settings.h"
#include "sweeper/SweeperSettings.h"
#include "sweeper/SweeperStoreOptions.h"
#include "sweeper/SweeperTexts.h"
#include "sweeper/gui/StyleSweeperRunner.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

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
    m_activeDefinition->SetCustomActionHandler(
        [this](TqsCustomStyleAction action, const QString &value, QString &newValue) {
            RunValueAction(action, value, newValue);
        });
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
    m_sweeperRunner->openSweeperOptions = [this] { ShowSweeperOptions(); };
    connect(m_sweeperRunner, &TqsStyleSweeperRunner::ReplaceDocumentText, this,
            [this](QObject *, const QString &newText) { ReplaceCurrentText(newText); });
    ConnectCommand(Cmd::actToolsStyleSweeper, [this] { RunSweeper(QString()); });
    ConnectCommand(Cmd::actToolsConfigureStyleSweeper, [this] { ShowSweeperOptions(); });
    CreateSweeperList();
    ConnectCommand(Cmd::actFileExport, [this] { ExportCurrentDocument(); });
}

void TfSKEditMain::RunSweeper(const QString &name)
{
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    const int index = pane->ActiveIndex();
    if (index < 0)
        return;
    m_sweeperRunner->Run(m_documents->CurrentEditor()->Text(), pane->IsDocumentReadOnly(index), name);
}

// "Configure Style Sweeper" and the runner's offer to choose a default both
// open the Options dialog at its sweeper page.
void TfSKEditMain::ShowSweeperOptions()
{
    ShowOptions(optionspage::StyleSweeper);
}

// The drop-down beside the tool bar's "Style Sweeper" button lists every
// sweeper and runs the one chosen; it is filled as it opens, so sweepers
// added or renamed meanwhile are there.
void TfSKEditMain::CreateSweeperList()
{
    auto *list = new QMenu(sweepertexts::sSweepersList.toString(), this);
    list->setObjectName(QStringLiteral("mnuSweepers"));
    connect(list, &QMenu::aboutToShow, this, [this, list] { FillSweeperList(list); });
    for (QToolBar *bar : std::as_const(m_toolBars)) {
        if (auto *button =
                qobject_cast<QToolButton *>(bar->widgetForAction(&Command(Cmd::actToolsStyleSweeper)))) {
            button->setMenu(list);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

void TfSKEditMain::FillSweeperList(QMenu *list)
{
    list->clear();
    QStringList names;
    ListSweepers(SweeperFoldersFromSettings(m_settings), names);
    const bool enabled = Command(Cmd::actToolsStyleSweeper).isEnabled();
    for (const QString &name : std::as_const(names)) {
        QAction *run = list->addAction(name);
        run->setEnabled(enabled);
        connect(run, &QAction::triggered, this, [this, name] { RunSweeper(name); });
    }
}

void TfSKEditMain::ExportCurrentDocument()
{
    TqsStyleMemoTab *pane = m_documents->CurrentPane();
    const int index = pane->ActiveIndex();
    if (index < 0)
        return;
    QString target;
    if (!ExportStyleSheet(this, m_settings, pane->FileNameOf(index), m_documents->CurrentEditor()->Text(),
                          target, m_prompt.get()))
        return;
    // The copy opens for a look; a tab that already held the file shows the
    // new text, not what it had before.
    const bool wasOpen = m_documents->CurrentPane()->IndexOfFile(target) >= 0;
    if (m_documents->OpenDocument(target) && wasOpen)
        m_documents->CurrentPane()->ReloadDocument();
    RefreshAfterDocumentChange();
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
