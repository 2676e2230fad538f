// The main window's documents: the editor panes in the edit view, the file
// commands, the edit commands that act on the current editor, recent files
// and the documents of the restore records.
#include "app/gui/f_SKEditMain.h"

#include "app/gui/MainWindowTexts.h"
#include "app/gui/RuleSelectionFlow.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/PaneSettingsOptions.h"
#include "editor/gui/qsStyleMemo.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "widgets/gui/QtUserPrompt.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include <Qsci/qsciprinter.h>
#include <functional>
#include <optional>

namespace skelmar {

namespace {

// Builds the key under the settings root that holds the recent file list. LoadRecentFiles reads
// the list from it, and the RecentFilesChanged handler writes it back oldest first.
QString RecentFilesKey()
{
    return SettingsRootKey() + QStringLiteral("\\RecentFiles");
}

} // namespace

// The window takes ownership of all three objects. CreateEditorPanes only fills in pointers that
// are still null, so these replace the Qt defaults only when set before it runs.
void TfSKEditMain::SetUserInterface(std::unique_ptr<IUserPrompt> prompt,
                                    std::unique_ptr<IFileDialogs> dialogs,
                                    std::unique_ptr<IDocumentOpener> opener)
{
    m_prompt = std::move(prompt);
    m_fileDialogs = std::move(dialogs);
    m_opener = std::move(opener);
}

void TfSKEditMain::CreateEditorPanes()
{
    if (!m_prompt)
        m_prompt = std::make_unique<QtUserPrompt>(this);
    if (!m_fileDialogs)
        m_fileDialogs = std::make_unique<TqsQtFileDialogs>(this, !m_settings.UseStandardCommonDlg());
    if (!m_opener)
        m_opener = std::make_unique<TqsDesktopOpener>();
    // DocumentCommands and its panes live on the edit view's page. The zero-margin layout below
    // lets the panes fill that page.
    auto *editArea = m_views->widget(ViewEdit);
    m_documents = new DocumentCommands(*m_prompt, *m_fileDialogs, editArea);
    // The document settings are copied in before the panes are set up or any file is opened.
    m_documents->Settings = DocumentSettingsFromSettings(m_settings);

    TqsEditorPanes *panes = m_documents->Panes();
    const QString scheme = m_settings.CSSColorCodingV25();
    // An empty scheme text leaves the parser with the scheme it already has.
    if (!scheme.isEmpty())
        panes->ColorParser().SetSchemeText(scheme);
    panes->ApplySettings(EditorSettingsFromSettings(m_settings));
    auto *layout = new QVBoxLayout(editArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panes);

    // The recent files go to m_documents, so they can only be loaded once it exists.
    LoadRecentFiles();

    ConnectRuleSelectionFlow(panes, m_prompt.get(), m_opener.get());
    ConnectDocumentCommands();
    ConnectLinkedSheets();
}

void TfSKEditMain::LoadRecentFiles()
{
    QStringList recent;
    RegReadList(RecentFilesKey(), recent);
    m_documents->SetRecentFiles(recent);
}

void TfSKEditMain::ConnectDocumentCommands()
{
    DocumentCommands *docs = m_documents;
    // docs is the context object of each forwarding connection, so the connection ends when docs
    // is destroyed.
    connect(this, &TfSKEditMain::OpenDocumentRequested, docs,
            [docs](const QString &fileName) { docs->OpenDocument(fileName); });
    connect(this, &TfSKEditMain::OpenDocumentListRequested, docs,
            [docs](int pane, const QStringList &files, const QString &active) {
                // The signal delivers the pane first, but OpenDocumentList takes the file list
                // first.
                docs->OpenDocumentList(files, pane, active);
            });
    connect(this, &TfSKEditMain::SplitEditorRequested, docs, [docs](int mode) { docs->SetSplitMode(mode); });
    connect(docs, &DocumentCommands::StatusText, this,
            [this](const QString &text) { statusBar()->showMessage(text); });
    connect(docs, &DocumentCommands::SwitchToEditorView, this, [this] { SwitchView(ViewEdit); });
    connect(docs, &DocumentCommands::RecentFilesChanged, this,
            [](const QStringList &oldestFirst) { RegWriteList(RecentFilesKey(), oldestFirst); });
    connect(docs, &DocumentCommands::CommandsChanged, this, &TfSKEditMain::RefreshAfterDocumentChange);
    TqsEditorPanes *panes = docs->Panes();
    // Every pane gets this treatment: the first one now, and any later one through OnPaneCreated.
    // A change updates the caption only while docs is not busy.
    const auto followPane = [this](TqsStyleMemoTab *pane) {
        pane->AllowTabDrag = m_settings.AllowTabDrag();
        connect(pane, &TqsSyntaxMemoTabBase::OnChange, this, [this] {
            if (!m_documents->IsBusy())
                UpdateCaption();
        });
        connect(pane, &TqsSyntaxMemoTabBase::OnShowEditorPopup, this,
                [this](TqsSyntaxMemoTabBase *, QPoint at) { ShowEditorPopup(at); });
    };
    followPane(panes->Pane(0));
    connect(panes, &TqsEditorPanes::OnPaneCreated, this, followPane);
    connect(panes, &TqsEditorPanes::OnCurrentPaneChanged, this, [this] { UpdateCaption(); });
    connect(docs, &DocumentCommands::CloseAllCaptionChanged, this,
            [this](const QString &caption) { Command(Cmd::actFileCloseAllActiveTab).setText(caption); });
    // Only a return to the active state counts. It checks whether the current document changed
    // outside the program and refreshes read-only states; other state changes are ignored.
    connect(qApp, &QApplication::applicationStateChanged, docs, [docs](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            return;
        docs->CheckCurrentDocumentChanged();
        docs->CheckReadOnlyStates();
    });

    using Handler = std::function<void()>;
    // Each handler looks up the current pane or editor when the command fires, not when it is
    // connected. The print commands go through the window so that it can show the print dialog.
    const std::pair<Cmd, Handler> commands[] = {
        {Cmd::actFileNewBlank, [docs] { docs->NewBlankDocument(); }},
        {Cmd::actFileNewFromHTML, [docs] { docs->NewFromHtml(); }},
        {Cmd::actFileOpen, [docs] { docs->OpenDocument(); }},
        {Cmd::actFileSave, [docs] { docs->SaveCurrentDocument(); }},
        {Cmd::actFileSaveAs, [docs] { docs->SaveCurrentDocumentAs(); }},
        {Cmd::actFileSaveAll, [docs] { docs->SaveAllDocuments(); }},
        {Cmd::actFileClose, [docs] { docs->CloseCurrentDocument(); }},
        {Cmd::actFileCloseAll, [docs] { docs->CloseAllDocuments(); }},
        {Cmd::actFileCloseAllActiveTab, [docs] { docs->CloseAllDocuments(DocumentCommands::pcCurrent); }},
        {Cmd::actFilePrint, [this] { PrintCurrentDocument(false); }},
        {Cmd::actFilePrintSelection, [this] { PrintCurrentDocument(true); }},
        {Cmd::actViewSingleEditor, [docs] { docs->SetSplitMode(TqsEditorPanes::smSingle); }},
        {Cmd::actViewStackedEditors, [docs] { docs->SetSplitMode(TqsEditorPanes::smStacked); }},
        {Cmd::actViewSideBySideEditors, [docs] { docs->SetSplitMode(TqsEditorPanes::smSideBySide); }},
        {Cmd::actViewNextDoc, [docs] { docs->CurrentPane()->NextDocument(); }},
        {Cmd::actViewPrevDoc, [docs] { docs->CurrentPane()->PrevDocument(); }},
        {Cmd::actEditUndo, [docs] { docs->CurrentEditor()->undo(); }},
        {Cmd::actEditRedo, [docs] { docs->CurrentEditor()->redo(); }},
        {Cmd::actEditCut, [docs] { docs->CurrentEditor()->cut(); }},
        {Cmd::actEditCopy, [docs] { docs->CurrentEditor()->copy(); }},
        {Cmd::actEditPaste, [docs] { docs->CurrentEditor()->paste(); }},
        {Cmd::actEditSelectAll, [docs] { docs->CurrentEditor()->selectAll(); }},
        {Cmd::actEditIndent, [docs] { docs->CurrentEditor()->IndentLines(true); }},
        {Cmd::actEditUnindent, [docs] { docs->CurrentEditor()->IndentLines(false); }},
    };
    for (const auto &[command, handler] : commands)
        ConnectCommand(command, handler);
    // These come after the file and edit handlers. The popup and recent-files menus place the
    // command actions, and UpdateViewCommands then sets their starting state.
    ConnectEditorLookCommands();
    CreateEditorPopupMenu();
    CreateRecentFilesMenu();
    ConnectToolCommands();
    ConnectColorTools();
    ConnectInspectorPanels();
    ConnectWizards();
    UpdateViewCommands();
}

// Word wrap and hidden characters are switches of the editor look: both panes
// follow at once and the choice is kept for the next start.
void TfSKEditMain::ConnectEditorLookCommands()
{
    using Store = bool (Settings::*)(const bool &);
    // store is a Settings setter and field a member of TqsEditorSettings. For example, toggling
    // word wrap on copies the panes' look, sets WordWrap to true, applies the look to both panes,
    // and calls SetWordWrap(true). If the look already matches, nothing is applied or stored.
    const auto lookSwitch = [this](Cmd command, Store store, bool TqsEditorSettings::*field) {
        connect(&Command(command), &QAction::toggled, this, [this, store, field](bool on) {
            TqsEditorPanes *panes = m_documents->Panes();
            if (panes->Settings().*field == on)
                return;
            TqsEditorSettings look = panes->Settings();
            look.*field = on;
            panes->ApplySettings(look);
            (m_settings.*store)(on);
        });
        // The trigger handler is empty because the toggled handler above does the work, both for
        // menu clicks and for setChecked calls.
        ConnectCommand(command, [] {});
    };
    lookSwitch(Cmd::actEditWordWrap, &Settings::SetWordWrap, &TqsEditorSettings::WordWrap);
    lookSwitch(Cmd::actOptionsShowHidden, &Settings::SetShowHidden, &TqsEditorSettings::ShowHidden);

    // Rule folding and undo after save belong to the Options dialog's editor
    // pages; until those exist, a check in the menu beside the commands they
    // affect is where the user reaches them.
    using Read = bool (Settings::*)() const;
    // Creates a checkable action that starts from the stored setting. It is placed in each menu
    // that holds the after command, directly below it. If after is item 3 of 5, the check goes
    // before item 4. If after is the last item, nullptr appends the check at the end.
    const auto editorSwitch = [this](QStringView text, const char *name, Cmd after, Read read, Store store,
                                     bool TqsEditorSettings::*field) {
        auto *check = new QAction(text.toString(), this);
        check->setObjectName(QLatin1String(name));
        check->setCheckable(true);
        check->setChecked((m_settings.*read)());
        for (QObject *owner : Command(after).associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(owner)) {
                const QList<QAction *> items = menu->actions();
                const qsizetype at = items.indexOf(&Command(after));
                menu->insertAction(at + 1 < items.size() ? items[at + 1] : nullptr, check);
            }
        }
        // Unlike lookSwitch, this handler stores and applies every toggle without first comparing
        // it to the current look.
        connect(check, &QAction::toggled, this, [this, store, field](bool on) {
            (m_settings.*store)(on);
            TqsEditorPanes *panes = m_documents->Panes();
            TqsEditorSettings look = panes->Settings();
            look.*field = on;
            panes->ApplySettings(look);
            // Rule collapsing also has to reach the rule flow's options and the style memo of each
            // of the two panes. A missing pane or memo is skipped.
            if (field == &TqsEditorSettings::EnableRuleCollapsing && m_ruleFlow) {
                m_ruleFlow->Options.EnableRuleCollapsing = on;
                for (int i = 0; i < 2; ++i) {
                    if (TqsStyleMemoTab *pane = panes->Pane(i); pane && pane->StyleMemo())
                        pane->StyleMemo()->SetAllowRuleCollapse(on);
                }
            }
        });
        return check;
    };
    // Rule collapsing sits below Expand All, and undo after save sits below Redo.
    editorSwitch(texts::sEnableRuleCollapsing, "actViewEnableRuleCollapsing", Cmd::actViewExpandAll,
                 &Settings::EnableRuleCollapsing, &Settings::SetEnableRuleCollapsing,
                 &TqsEditorSettings::EnableRuleCollapsing);
    editorSwitch(texts::sEnableUndoAfterSave, "actEditEnableUndoAfterSave", Cmd::actEditRedo,
                 &Settings::UndoAfterSave, &Settings::SetUndoAfterSave,
                 &TqsEditorSettings::AllowUndoAfterSave);
}

// The editor's right-click menu: the edit and rule commands, enabled for the
// caret where the menu opens.
void TfSKEditMain::CreateEditorPopupMenu()
{
    // The popup holds the window's own command actions, so their enabled state, texts and
    // shortcuts are shared with the main menus.
    m_editorMenu = new QMenu(this);
    m_editorMenu->setObjectName(QStringLiteral("mnuEditorPopup"));
    // std::nullopt stands for a separator.
    const std::optional<Cmd> items[] = {
        Cmd::actEditUndo,
        Cmd::actEditRedo,
        std::nullopt,
        Cmd::actEditCut,
        Cmd::actEditCopy,
        Cmd::actEditPaste,
        Cmd::actEditSelectAll,
        std::nullopt,
        Cmd::actEditSelectRule,
        Cmd::actToolsRuleFormatSingle,
        Cmd::actToolsRuleFormatMultiple,
        Cmd::actEditComment,
        Cmd::actEditIndent,
        Cmd::actEditUnindent,
        std::nullopt,
        Cmd::actEditColorValue,
        std::nullopt,
        Cmd::actToolsStyleCheck,
    };
    for (const std::optional<Cmd> &item : items) {
        if (item)
            m_editorMenu->addAction(&Command(*item));
        else
            m_editorMenu->addSeparator();
    }
}

void TfSKEditMain::ShowEditorPopup(const QPoint &globalPos)
{
    if (!m_ruleFlow || !m_editorMenu)
        return;
    // The actions are shared, so their state is refreshed for the caret just before the menu
    // opens. Rule commands are enabled only when there is an editor and its caret is inside a
    // rule.
    TqsStyleMemo *editor = m_ruleFlow->CurrentEditor();
    m_ruleFlow->UpdateRuleCommands(editor && editor->IsInRule());
    m_ruleFlow->UpdateEditCommands();
    // popup() does not block, so the handler returns while the menu is open.
    m_editorMenu->popup(globalPos);
}

void TfSKEditMain::UpdateCaption()
{
    // With no documents, or with an untitled active document, the plain product caption and app
    // title stay.
    QString caption = texts::sProductCaption.toString();
    QString title = texts::sAppTitle.toString();
    if (m_documents) {
        const TqsStyleMemoTab *pane = m_documents->CurrentPane();
        const QString file = pane->FileNameOf(pane->ActiveIndex());
        if (!file.isEmpty()) {
            // The caption uses the full path. The icon text puts only the file name first: for
            // C:/css/site.css it starts from site.css.
            caption = texts::sCaptionWithFile.toString().arg(caption, file);
            title = texts::sAppTitleWithFile.toString().arg(QFileInfo(file).fileName(), title);
        }
    }
    setWindowTitle(caption);
    setWindowIconText(title);
}

void TfSKEditMain::RefreshAfterDocumentChange()
{
    // A search walking the tabs refreshes once, when it is done.
    if (m_closing || m_searchWalking)
        return;
    UpdateCaption();
    UpdateViewCommands();
    if (m_ruleFlow)
        m_ruleFlow->RefreshAfterDocumentSwitch();
}

void TfSKEditMain::CreateRecentFilesMenu()
{
    // The File menu is taken to be the first entry of the menu bar. With no entries, or with no
    // menu on that entry, no recent-files menu is made.
    QMenu *fileMenu = menuBar()->actions().isEmpty() ? nullptr : menuBar()->actions().first()->menu();
    if (!fileMenu)
        return;
    auto *recentMenu = new QMenu(tr("Recent Files"), fileMenu);
    recentMenu->setObjectName(QStringLiteral("mnuFileRecent"));
    // Inserting both before Save gives the order: recent files, separator, Save.
    fileMenu->insertMenu(&Command(Cmd::actFileSave), recentMenu);
    fileMenu->insertSeparator(&Command(Cmd::actFileSave));
    // The list is rebuilt each time the menu is about to open, so it always reflects the current
    // recent files.
    connect(recentMenu, &QMenu::aboutToShow, this, [this, recentMenu] {
        recentMenu->clear();
        const QStringList files = m_documents->RecentFilesForMenu();
        for (int i = 0; i < files.size(); ++i) {
            const QString file = files.at(i);
            // The entries are numbered from 1 with a mnemonic: the third file reads "&3 " followed
            // by its path.
            QAction *entry = recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
            // file is captured by value, so each entry keeps its own path after the loop ends.
            connect(entry, &QAction::triggered, this, [this, file] { m_documents->OpenDocument(file); });
        }
        // An empty list leaves the submenu disabled.
        recentMenu->setEnabled(!files.isEmpty());
    });
}

void TfSKEditMain::PrintCurrentDocument(bool selectionOnly)
{
    QsciPrinter printer;
    QPrintDialog dialog(&printer, this);
    // If the dialog is cancelled, nothing is printed. On acceptance the printer carries the chosen
    // settings.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_documents->PrintCurrentDocument(printer, selectionOnly);
}

PaneRecords TfSKEditMain::DocumentsOfPane(int pane) const
{
    PaneRecords records;
    // A missing DocumentCommands or pane gives empty records.
    TqsStyleMemoTab *tabs = m_documents ? m_documents->Panes()->Pane(pane) : nullptr;
    if (!tabs)
        return records;
    for (int i = 0; i < tabs->DocumentCount(); ++i) {
        const QString file = tabs->FileNameOf(i);
        // Untitled documents have no file name and are left out of the restore record.
        if (!file.isEmpty())
            records.files << file;
    }
    // A negative ActiveIndex means no active document, so activeFile stays empty. It is also empty
    // when the active document is untitled.
    if (tabs->ActiveIndex() >= 0)
        records.activeFile = tabs->FileNameOf(tabs->ActiveIndex());
    return records;
}

bool TfSKEditMain::CloseAllDocuments()
{
    if (!m_documents)
        return true;
    // The closing flag is set while the documents close. Afterwards it stays set only if every
    // document closed; if the user cancels, it is reset to false.
    m_documents->SetClosing(true);
    const bool closed = m_documents->CloseAllDocuments(DocumentCommands::pcBoth);
    m_documents->SetClosing(closed);
    return closed;
}

bool TfSKEditMain::IsSplit() const
{
    // True only when exactly two panes exist.
    return m_documents && m_documents->Panes()->PaneCount() == 2;
}

} // namespace skelmar
