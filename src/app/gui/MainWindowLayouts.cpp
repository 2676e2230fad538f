// The main window's layouts and views: saving and loading named layouts and
// the start-up choice of one, the Layout menu and the Manage Layouts dialog,
// the reload when the screens change, hiding floating panels while another
// view than the editor is shown, the News view, the editor menu's
// customisation, and the pages of the program's web site.
#include "app/gui/f_SKEditMain.h"

#include "app/gui/MakerSite.h"
#include "app/gui/NewsView.h"
#include "app/gui/RuleSelectionFlow.h"
#include "app/gui/ViewTexts.h"
#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/EditorPanes.h"
#include "editor/gui/qsSyntaxMemo.h"
#include "layouts/EditorPopupStore.h"
#include "layouts/LayoutNames.h"
#include "layouts/LayoutStore.h"
#include "layouts/LayoutTexts.h"
#include "layouts/gui/LayoutWindow.h"
#include "layouts/gui/f_CustomizeEditorMenu.h"
#include "layouts/gui/f_CustomizeToolbars.h"
#include "layouts/gui/f_ManageLayouts.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace skelmar {

namespace {

// The panel a widget lies in, or null.
QDockWidget *PanelOf(QWidget *widget)
{
    // The walk starts at the widget itself, so a dock passed in is its own panel. A null widget
    // gives null.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *dock = qobject_cast<QDockWidget *>(w))
            return dock;
    }
    return nullptr;
}

// The editor menu as items: a separator begins the group of the next item.
QList<TqsPopupItemRec> MenuItems(const QMenu *menu)
{
    // Trace for the actions [separator, A, B, separator, separator, C]: A and B get group false,
    // and C gets group true. A leading separator never opens a group, and unnamed actions are
    // skipped. Every item is marked visible.
    QList<TqsPopupItemRec> items;
    bool group = false;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            group = !items.isEmpty();
            continue;
        }
        if (action->objectName().isEmpty())
            continue;
        items.append({action->objectName(), group, true});
        group = false;
    }
    return items;
}

// Rebuilds the menu from items; false when an item names no command (it is
// left out).
bool SetMenuItems(QMenu *menu, const QList<TqsPopupItemRec> &items, const QList<QAction *> &commands)
{
    // When several commands share an item's name, the last match wins. A hidden item still counts
    // as known; it is just not added.
    bool allKnown = true;
    menu->clear();
    for (const TqsPopupItemRec &item : items) {
        QAction *found = nullptr;
        for (QAction *command : commands) {
            if (command->objectName() == item.itemName)
                found = command;
        }
        // One unknown item makes the result false, but the rest of the menu is still built from
        // the known items.
        allKnown = allKnown && found;
        if (!found || !item.visible)
            continue;
        // A separator is added only when the menu already has entries, so a group at the top adds
        // no leading separator. A hidden item that begins a group takes its separator with it.
        if (item.beginGroup && !menu->isEmpty())
            menu->addSeparator();
        menu->addAction(found);
    }
    return allKnown;
}

} // namespace

void TfSKEditMain::LoadEditorMenu()
{
    // When nothing is stored, the menu keeps the arrangement it was built with.
    const std::optional<QList<TqsPopupItemRec>> stored = LoadEditorPopup();
    if (!m_editorMenu || !stored)
        return;
    // Items of commands that no longer exist are dropped, for good.
    if (!SetMenuItems(m_editorMenu, *stored, m_actions))
        SaveEditorPopup(MenuItems(m_editorMenu));
}

void TfSKEditMain::CustomizeEditorMenu()
{
    if (!m_editorMenu)
        return;
    // The snapshot taken before the dialog is compared afterwards. Accepting without a change
    // therefore rebuilds and saves nothing.
    const QList<TqsPopupItemRec> before = MenuItems(m_editorMenu);
    QList<TqsMenuCommand> commands;
    // The dialog is offered every action by object name, icon text and icon, matching the names
    // MenuItems and SetMenuItems use.
    for (QAction *action : std::as_const(m_actions))
        commands.append({action->objectName(), action->iconText(), action->icon()});
    TfCustomizeEditorMenu dialog(commands, before, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<TqsPopupItemRec> after = dialog.Items();
    if (after == before)
        return;
    SetMenuItems(m_editorMenu, after, m_actions);
    // When saving fails the menu has already been rebuilt. Only the stored copy lags behind.
    if (!SaveEditorPopup(after))
        m_prompt->ShowMessage(MessageKind::Error, layouttext::sEditorMenuNotSaved.toString());
}

TqsLayoutTarget TfSKEditMain::LayoutTarget()
{
    TqsLayoutTarget target;
    target.window = this;
    // At most the first four panels are copied. With fewer panels the remaining slots keep
    // TqsLayoutTarget's defaults.
    for (int i = 0; i < 4 && i < m_panels.size(); ++i)
        target.panels[size_t(i)] = m_panels[i];
    target.toolBars = m_toolBars;
    target.viewBar = findChild<QToolBar *>(QStringLiteral("tbViews"));
    target.statusBar = statusBar();
    // Any stored docking style other than 1 is passed as 0.
    target.dockingStyle = m_settings.DockingStyle() == 1 ? 1 : 0;
    // Split mode is read and set through lambdas, so the layout code works on the panes as they
    // are at save or apply time. With no documents the mode reads 0.
    target.splitMode = [this] { return m_documents ? m_documents->Panes()->SplitModeValue() : 0; };
    target.setSplitMode = [this](int mode) {
        // Modes outside 0 to 2 and the mode already in force are ignored. Applying a layout with
        // the same split therefore changes nothing.
        if (!m_documents || mode < 0 || mode > 2 || mode == m_documents->Panes()->SplitModeValue())
            return;
        m_documents->SetSplitMode(mode);
        // The check marks show the mode the panes ended in (the user may
        // have refused to close the second pane's documents).
        const Cmd marks[] = {Cmd::actViewSingleEditor, Cmd::actViewStackedEditors,
                             Cmd::actViewSideBySideEditors};
        // The array index relies on SplitModeValue staying within 0 to 2, which maps to single,
        // stacked and side by side.
        Command(marks[m_documents->Panes()->SplitModeValue()]).setChecked(true);
    };
    return target;
}

bool TfSKEditMain::SaveLayout(const QString &name)
{
    // The current arrangement is written into a fresh ini and stored under the name. Only a
    // successful write makes that name the current layout; a failed write is reported with the
    // store's error text.
    TqsLayoutIni ini;
    SaveLayoutOf(LayoutTarget(), ini);
    QString error;
    if (!m_layoutStore->Write(name, ini, &error)) {
        m_prompt->ShowMessage(MessageKind::Error, layouttext::sLayoutWriteFailed.arg(name, error));
        return false;
    }
    m_layoutName = name;
    return true;
}

bool TfSKEditMain::LoadLayout(const QString &name)
{
    TqsLayoutIni ini;
    // A read failure returns false without a message; only a layout with an invalid version is
    // reported.
    if (!m_layoutStore->Read(name, ini))
        return false;
    if (!IsLayoutVersionValid(ini)) {
        m_prompt->ShowMessage(MessageKind::Error, layouttext::sInvalidLayout.arg(name));
        return false;
    }
    // The panels' handlers see the flag and leave the arranging to the loader.
    m_loadingLayout = true;
    // The flag is cleared whether or not the apply succeeds. m_layoutName changes only on success.
    const bool loaded = ApplyLayoutTo(LayoutTarget(), ini);
    m_loadingLayout = false;
    if (loaded)
        m_layoutName = name;
    return loaded;
}

bool TfSKEditMain::ApplyStartingLayout()
{
    // The starting layout is cleared from the settings before it is used, so it serves one start
    // at most.
    const QString starting = GetStartingLayout(m_settings);
    ClearStartingLayout(m_settings);
    if (starting.isEmpty())
        return false;
    // The Default layout loads if it exists. Otherwise the Current layout is deleted and false is
    // returned, so ChooseStartLayout skips Current, finds no Default either, and falls back to the
    // first listed layout.
    if (SameLayoutName(starting, kDefaultLayout)) {
        if (m_layoutStore->LayoutExists(starting))
            return LoadLayout(starting);
        m_layoutStore->Delete(kCurrentLayout.toString());
        return false;
    }
    // Any other starting name loads only if it exists.
    return m_layoutStore->LayoutExists(starting) && LoadLayout(starting);
}

void TfSKEditMain::ChooseStartLayout()
{
    // The editor menu as the user arranged it belongs to the window's look too.
    LoadEditorMenu();
    m_layoutStore = std::make_unique<TqsLayoutStore>(m_settings.Layouts());
    m_layoutStore->SeedFrom(AppPaths::DataFolder() + QStringLiteral("layouts/"));
    if (ApplyStartingLayout())
        return;
    // Fallback order: the starting layout, then Current, then Default, then the first listed. With
    // no layouts at all, a warning is shown and the window keeps the arrangement it was built
    // with.
    for (QStringView name : {kCurrentLayout, kDefaultLayout}) {
        if (m_layoutStore->LayoutExists(name.toString()) && LoadLayout(name.toString()))
            return;
    }
    const QStringList layouts = m_layoutStore->ListLayouts();
    if (layouts.isEmpty())
        m_prompt->ShowMessage(MessageKind::Warning, viewtext::sNoLayouts.toString());
    else
        LoadLayout(layouts.first());
}

void TfSKEditMain::ShowManageLayouts(bool openOnly)
{
    // The dialog saves through SaveLayout, so a layout saved from inside it also becomes the
    // current name. Accepting with no chosen layout loads nothing.
    TfManageLayouts dialog(
        *m_layoutStore, *m_prompt, [this](const QString &name) { return SaveLayout(name); }, openOnly,
        m_layoutName, this);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenLayout().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadLayout(dialog.ChosenLayout());
    QApplication::restoreOverrideCursor();
}

void TfSKEditMain::FillLayoutsMenu(QMenu *menu)
{
    menu->clear();
    for (const QString &name : m_layoutStore->ListLayouts()) {
        QAction *entry = menu->addAction(name);
        entry->setCheckable(true);
        // The check mark compares names with SameLayoutName rather than plain string equality.
        entry->setChecked(SameLayoutName(name, m_layoutName));
        // The menu is refilled on every aboutToShow, and each entry captures its own name.
        // Existence is checked again when the entry is triggered. Unlike the dialog path, a load
        // from this menu is followed by RefreshAfterDocumentChange.
        connect(entry, &QAction::triggered, this, [this, name] {
            if (!m_layoutStore->LayoutExists(name))
                return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            LoadLayout(name);
            QApplication::restoreOverrideCursor();
            RefreshAfterDocumentChange();
        });
    }
}

void TfSKEditMain::ReloadLayoutAfterScreenChange()
{
    // Skipped before the window is created, while it closes, and while a layout is loading, so a
    // reload cannot start inside LoadLayout.
    if (!m_created || m_closing || m_loadingLayout)
        return;
    // The panels keep their places and proportions across the change.
    const QString scratch = kTemporaryLayout.toString();
    // The round trip through the scratch layout sets m_layoutName to the scratch name twice, so
    // the user's layout name is kept and restored afterwards. The scratch file is deleted whether
    // or not the save worked.
    const QString kept = m_layoutName;
    if (SaveLayout(scratch))
        LoadLayout(scratch);
    m_layoutStore->Delete(scratch);
    m_layoutName = kept;
}

void TfSKEditMain::CreateLayoutCommands()
{
    ConnectCommand(Cmd::actOptionsManageLayouts, [this] { ShowManageLayouts(false); });
    // The Layout menu stands before the Options menu.
    QMenu *layoutMenu = new QMenu(layouttext::sLayoutMenu.toString(), this);
    layoutMenu->setObjectName(QStringLiteral("mnuLayout"));
    QMenu *list = layoutMenu->addMenu(layouttext::sLayoutsList.toString());
    list->setObjectName(QStringLiteral("mnuLayouts"));
    connect(list, &QMenu::aboutToShow, this, [this, list] { FillLayoutsMenu(list); });
    layoutMenu->addSeparator();
    layoutMenu->addAction(&Command(Cmd::actOptionsManageLayouts));
    // The target ends as the last menu-bar entry whose menu holds the Options action. If none is
    // found it stays null, and the Layout menu is appended at the end.
    QAction *before = nullptr;
    for (QAction *menu : menuBar()->actions()) {
        if (menu->menu() && menu->menu()->actions().contains(&Command(Cmd::actOptions)))
            before = menu;
    }
    menuBar()->insertMenu(before, layoutMenu);
    // The same menu behind a button of the tools bar, which every shipped
    // layout shows (the Beginner layout's hint points at it).
    if (QToolBar *tools = findChild<QToolBar *>(QStringLiteral("tbTools"))) {
        // The button carries the very same QMenu as the menu bar, so both always list the same
        // entries.
        auto *button = new QAction(QIcon::fromTheme(QStringLiteral("view-group")),
                                   layouttext::sLayoutButton.toString(), this);
        button->setObjectName(QStringLiteral("btnLayout"));
        button->setMenu(layoutMenu);
        tools->addSeparator();
        tools->addAction(button);
        // InstantPopup makes a click open the menu at once; the action has no triggered handler of
        // its own here.
        if (auto *tool = qobject_cast<QToolButton *>(tools->widgetForAction(button)))
            tool->setPopupMode(QToolButton::InstantPopup);
    }

    // Each existing screen and each added screen reports geometry changes. An added screen also
    // reloads at once, while a removed screen only reloads.
    const auto follow = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &TfSKEditMain::ReloadLayoutAfterScreenChange);
    };
    for (QScreen *screen : QGuiApplication::screens())
        follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen *screen) {
        follow(screen);
        ReloadLayoutAfterScreenChange();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &TfSKEditMain::ReloadLayoutAfterScreenChange);

    ConnectToggle(Cmd::actViewViewBar, [this](bool on) {
        if (QToolBar *bar = findChild<QToolBar *>(QStringLiteral("tbViews")))
            bar->setVisible(on);
    });
    // The check mark starts on and then follows the bar's visibility. Hiding the bar by other
    // means keeps the command's state right.
    if (QToolBar *bar = findChild<QToolBar *>(QStringLiteral("tbViews"))) {
        Command(Cmd::actViewViewBar).setChecked(true);
        connect(bar, &QToolBar::visibilityChanged, this,
                [this](bool visible) { Command(Cmd::actViewViewBar).setChecked(visible); });
    }
    ConnectCommand(Cmd::actViewNews, [this] { SwitchView(ViewNews); });
    // Refresh works only in the edit view. With focus inside the second panel, the selector tree
    // is rebuilt from the editor's text; otherwise an enabled preview update is triggered.
    ConnectCommand(Cmd::actViewRefresh, [this] {
        if (m_currentView != ViewEdit)
            return;
        ISelectorTreePanel *tree = m_ruleFlow ? m_ruleFlow->ToolPanels().Selectors : nullptr;
        TqsSyntaxMemoBase *editor = m_documents ? m_documents->CurrentEditor() : nullptr;
        if (tree && editor && PanelOf(QApplication::focusWidget()) == m_panels.value(1))
            tree->Rebuild(editor->LfText());
        else if (Command(Cmd::actPreviewUpdate).isEnabled())
            Command(Cmd::actPreviewUpdate).trigger();
    });
    ConnectCommand(Cmd::actOptionsCustomizeEditorMenu, [this] { CustomizeEditorMenu(); });
    ConnectCommand(Cmd::actOptionsCustomizeToolbars,
                   [this] { TfCustomizeToolbars(m_toolBars, this).exec(); });
    // Any answer other than No goes on to reset the stored editor menu.
    ConnectCommand(Cmd::actOptionsResetEditorMenu, [this] {
        if (m_prompt->Ask(MessageKind::Confirmation, viewtext::sResetEditorMenu.toString(),
                          PromptButtons::YesNo) == PromptAnswer::No)
            return;
        ResetEditorPopup();
        m_prompt->ShowMessage(MessageKind::Information, viewtext::sEditorMenuReset.toString());
    });
    // Each help command passes its own page number together with the program's path to
    // MakerPageUrl, and the system opens the resulting address.
    const auto openMakerPage = [this](int page) {
        m_opener->OpenWithSystem(MakerPageUrl(page, QCoreApplication::applicationFilePath()).toString());
    };
    ConnectCommand(Cmd::actHelpHome, [openMakerPage] { openMakerPage(1); });
    ConnectCommand(Cmd::actHelpOrder, [openMakerPage] { openMakerPage(2); });
    ConnectCommand(Cmd::actHelpSupport, [openMakerPage] { openMakerPage(3); });
}

void TfSKEditMain::HideFloatersLeavingEditView()
{
    // The list is rebuilt from scratch on each call. Only shown floating panels whose centre lies
    // on the window's screen are hidden; docked panels are untouched.
    m_hiddenFloaters.clear();
    QScreen *mine = screen();
    for (QDockWidget *panel : std::as_const(m_panels)) {
        // A panel floating on another monitor stays where the user put it.
        if (!panel->isFloating() || panel->isHidden() ||
            QGuiApplication::screenAt(panel->frameGeometry().center()) != mine)
            continue;
        // The position is saved before hiding, so returning to the edit view can put the panel
        // back in place.
        m_hiddenFloaters.append({panel, panel->pos()});
        panel->hide();
    }
}

void TfSKEditMain::ShowFloatersReturningToEditView()
{
    for (const auto &[panel, place] : std::as_const(m_hiddenFloaters)) {
        panel->show();
        panel->move(place);
    }
    m_hiddenFloaters.clear();
}

void TfSKEditMain::ShowNewsView()
{
    // The News view is created on first use. Inserting it at ViewNews pushes the placeholder one
    // index up, and removing the placeholder leaves the news view at exactly ViewNews.
    if (!m_news) {
        m_news = new TqsNewsView(m_settings, m_views);
        m_news->setObjectName(QStringLiteral("pnlNews"));
        QWidget *placeholder = m_views->widget(ViewNews);
        m_views->insertWidget(ViewNews, m_news);
        m_views->removeWidget(placeholder);
        placeholder->deleteLater();
        // Empty status text clears the status bar message instead of showing a blank one.
        connect(m_news, &TqsNewsView::StatusText, this, [this](const QString &text) {
            if (text.isEmpty())
                statusBar()->clearMessage();
            else
                statusBar()->showMessage(text);
        });
    }
    // ViewShown runs on every showing, the first one included.
    m_news->ViewShown();
}

} // namespace skelmar
