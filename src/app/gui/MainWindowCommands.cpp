// The main window's command surface: one QAction per command, the menus and
// tool bars that show them, the five views and the dock panels.
#include "app/gui/CommandIcons.h"
#include "app/gui/MainWindowTexts.h"
#include "app/gui/f_SKEditMain.h"
#include "preferences/CommandTable.h"
#include "settings/Settings.h"

#include "app/gui/RuleSelectionFlow.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
#include "layouts/ViewCommands.h"
#include "widgets/gui/qsBarHSLSpinEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QFrame>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidgetAction>

#include <optional>

namespace skelmar {

namespace {

// Stands for a separator in a list of commands.
constexpr std::nullopt_t kSeparator = std::nullopt;

// One dock panel: an object name that other code finds again with findChild, a caption, a starting
// dock area and the View command that shows or hides it.
struct PanelInfo
{
    const char *objectName;
    QStringView caption;
    Qt::DockWidgetArea area;
    Cmd toggleCommand;
};

// CreateDockPanels indexes m_panels by row, so the order matters: 0 Inspector, 1 Selectors, 2
// Output, 3 Palette.
const PanelInfo kPanels[] = {
    {"qsAlignInspect", texts::sPanelInspector, Qt::RightDockWidgetArea, Cmd::actViewStyleInspector},
    {"qsAlignSelectors", texts::sPanelSelectors, Qt::RightDockWidgetArea, Cmd::actViewSelectors},
    {"qsAlignOutput", texts::sPanelOutput, Qt::BottomDockWidgetArea, Cmd::actViewOutput},
    {"qsAlignPalette", texts::sPanelPalette, Qt::LeftDockWidgetArea, Cmd::actViewPalette},
};

// One page of the central stacked widget and the View command that selects it.
struct ViewInfo
{
    const char *objectName;
    Cmd command;
};

// A row's index is its view number: it is the page index in m_views and is compared with
// m_currentView in UpdateViewCommands.
const ViewInfo kViews[] = {
    {"pnlEditArea", Cmd::actViewEdit},       {"pnlSiteSummary", Cmd::actViewSiteSummary},
    {"pnlSiteLinks", Cmd::actViewSiteLinks}, {"pnlSiteReports", Cmd::actViewSiteReports},
    {"pnlNews", Cmd::actViewNews},
};

} // namespace

void TfSKEditMain::CreateActions()
{
    // Actions are appended in the order of Commands(), so m_actions[int(cmd)] is the action of
    // cmd; Command and ApplyShortcuts depend on this.
    m_actions.reserve(kCommandCount);
    for (const CommandInfo &command : Commands()) {
        auto *action = new QAction(QString::fromLatin1(command.caption), this);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setStatusTip(PlainCaption(command));
        action->setToolTip(PlainCaption(command));
        action->setCheckable(command.Has(command_flag::Checkable));
        // Every action starts disabled; SetCommandEnabled later turns on only commands that have a
        // connected handler.
        action->setEnabled(false);
        m_actions.append(action);
    }
    // The icons are applied once every action exists, because they are looked up by Cmd index.
    ApplyCommandIcons(m_actions);
    // The view commands pick one of five views.
    auto *views = new QActionGroup(this);
    for (const ViewInfo &view : kViews)
        views->addAction(&Command(view.command));
    // The three split layouts likewise exclude each other.
    auto *splits = new QActionGroup(this);
    for (Cmd command : {Cmd::actViewSingleEditor, Cmd::actViewStackedEditors, Cmd::actViewSideBySideEditors})
        splits->addAction(&Command(command));
    // setChecked emits toggled, not triggered, so these starting check marks run no connected
    // handler.
    Command(Cmd::actViewSingleEditor).setChecked(true);
    Command(Cmd::actViewEdit).setChecked(true);
    Command(Cmd::actViewStatusBar).setChecked(true);
    Command(Cmd::actPreviewApplyStyle).setChecked(true);
}

QAction &TfSKEditMain::Command(Cmd command) const
{
    // Every row of the command table has its action from construction on.
    return *m_actions[int(command)];
}

// A command adds its shared action, and kSeparator adds a new separator action owned by target.
// The same QAction can sit in several menus and bars, so they all show one enabled and checked
// state.
void TfSKEditMain::AddCommands(QWidget *target, CommandEntries commands)
{
    for (const std::optional<Cmd> &command : commands) {
        if (command) {
            target->addAction(&Command(*command));
            continue;
        }
        auto *separator = new QAction(target);
        separator->setSeparator(true);
        target->addAction(separator);
    }
}

// The menu is returned so callers can append to it, as the View menu does with the Split submenu.
QMenu *TfSKEditMain::AddMenu(QStringView title, CommandEntries commands)
{
    QMenu *menu = menuBar()->addMenu(title.toString());
    AddCommands(menu, commands);
    return menu;
}

QToolBar *TfSKEditMain::AddToolBar(QStringView title, const char *objectName, CommandEntries commands)
{
    // The object name lets QMainWindow save and restore the bar's placement; every bar is also
    // kept in m_toolBars.
    QToolBar *bar = addToolBar(title.toString());
    bar->setObjectName(QLatin1String(objectName));
    AddCommands(bar, commands);
    m_toolBars.append(bar);
    return bar;
}

void TfSKEditMain::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("mnuMain"));
    AddMenu(texts::sMenuFile, {Cmd::actFileNewBlank,
                               Cmd::actFileNew,
                               Cmd::actFileNewFromTemplate,
                               Cmd::actFileNewFromHTML,
                               Cmd::actFileNewExtract,
                               kSeparator,
                               Cmd::actFileOpen,
                               Cmd::actFileOpenFromWeb,
                               kSeparator,
                               Cmd::actFileSave,
                               Cmd::actFileSaveAs,
                               Cmd::actFileSaveAll,
                               kSeparator,
                               Cmd::actFileClose,
                               Cmd::actFileCloseAll,
                               Cmd::actFileCloseAllActiveTab,
                               kSeparator,
                               Cmd::actFileExport,
                               Cmd::actFilePrint,
                               Cmd::actFilePrintSelection,
                               kSeparator,
                               Cmd::actFileExit});
    AddMenu(texts::sMenuEdit,
            {Cmd::actEditUndo, Cmd::actEditRedo, kSeparator, Cmd::actEditCut, Cmd::actEditCopy,
             Cmd::actEditPaste, Cmd::actEditSelectAll, Cmd::actEditSelectRule, kSeparator, Cmd::actEditIndent,
             Cmd::actEditUnindent, Cmd::actEditComment, kSeparator, Cmd::actEditNextDecBlock,
             Cmd::actEditPrevDecBlock, kSeparator, Cmd::actEditColorValue, kSeparator, Cmd::actEditWordWrap});
    // The View menu ends with a separator here, so the Split submenu added next follows it, and
    // the rest of the menu is appended after the submenu.
    QMenu *view = AddMenu(texts::sMenuView,
                          {Cmd::actViewEdit, Cmd::actViewSiteSummary, Cmd::actViewSiteLinks,
                           Cmd::actViewSiteReports, Cmd::actViewNews, kSeparator, Cmd::actViewStyleInspector,
                           Cmd::actViewSelectors, Cmd::actViewOutput, Cmd::actViewPalette,
                           Cmd::actViewViewBar, Cmd::actViewStatusBar, kSeparator});
    QMenu *split = view->addMenu(texts::sMenuSplit.toString());
    split->setObjectName(QStringLiteral("mnuSplit"));
    AddCommands(split, {Cmd::actViewSingleEditor, Cmd::actViewStackedEditors, Cmd::actViewSideBySideEditors});
    AddCommands(view, {kSeparator, Cmd::actViewNextDoc, Cmd::actViewPrevDoc, kSeparator,
                       Cmd::actViewCollapseAll, Cmd::actViewExpandAll, kSeparator,
                       Cmd::actViewToggleEditorInspectorFocus, Cmd::actViewFullScreen, Cmd::actViewRefresh});
    AddMenu(texts::sMenuSearch, {Cmd::actSearchFind, Cmd::actSearchReplace, Cmd::actSearchFindAgain,
                                 kSeparator, Cmd::actSearchRenameClass});
    AddMenu(texts::sMenuTools,
            {Cmd::actToolsStyleCheck, Cmd::actToolsStyleCheckAll, Cmd::actToolsConfigureStyleChecker,
             kSeparator, Cmd::actToolsStyleSweeper, Cmd::actToolsConfigureStyleSweeper, kSeparator,
             Cmd::actToolsStyleInsight, Cmd::actToolsColor, Cmd::actToolsNewSelector, Cmd::actToolsBoxEditor,
             Cmd::actToolsPosEditor, kSeparator, Cmd::actToolsRuleFormatSingle,
             Cmd::actToolsRuleFormatMultiple, kSeparator, Cmd::actToolsLinkWizard, Cmd::actToolsW3CValidate});
    AddMenu(texts::sMenuPreview,
            {Cmd::actPreviewUpdate, Cmd::actPreviewApplyStyle, Cmd::actPreviewSelect, Cmd::actPreviewEdit,
             kSeparator, Cmd::actPreviewMicrosoft, Cmd::actPreviewNetscape, Cmd::actPreviewSplit, kSeparator,
             Cmd::actPreviewRulers, Cmd::actPreviewExternal});
    AddMenu(texts::sMenuSite, {Cmd::actSiteNew, Cmd::actSiteOpen, Cmd::actSiteRebuild, Cmd::actSiteRecreate,
                               Cmd::actSiteClose});
    AddMenu(texts::sMenuOptions,
            {Cmd::actOptions, kSeparator, Cmd::actOptionsSelectStyleDef, kSeparator,
             Cmd::actOptionsManageLayouts, Cmd::actOptionsCustomizeToolbars, Cmd::actOptionsLockToolbars,
             kSeparator, Cmd::actOptionsCustomizeEditorMenu, Cmd::actOptionsResetEditorMenu, kSeparator,
             Cmd::actOptionsShowHidden, kSeparator, Cmd::actOptionsConfigureBrowsers,
             Cmd::actOptionsConfigureApps, kSeparator, Cmd::actOptionsExportSettings});
    AddMenu(texts::sMenuHelp,
            {Cmd::actHelpMain, Cmd::actHelpCssReference, Cmd::actHelpCssTips, Cmd::actHelpKeyboardShortcuts,
             Cmd::actHelpCSS, Cmd::actHelpTutorial, kSeparator, Cmd::actHelpHome, Cmd::actHelpSupport,
             Cmd::actHelpOrder, kSeparator, Cmd::actHelpAbout});
}

void TfSKEditMain::CreateToolBars()
{
    AddToolBar(texts::sToolBarStandard, "tbStandard",
               {Cmd::actFileNewBlank, Cmd::actFileOpen, Cmd::actFileSave, Cmd::actFileSaveAll, kSeparator,
                Cmd::actEditCut, Cmd::actEditCopy, Cmd::actEditPaste, kSeparator, Cmd::actEditUndo,
                Cmd::actEditRedo, kSeparator, Cmd::actSearchFind, Cmd::actSearchReplace});
    // The edit bar is kept so the luminosity box can be added to it after its commands.
    QToolBar *edit = AddToolBar(
        texts::sToolBarEdit, "tbEdit",
        {Cmd::actEditIndent, Cmd::actEditUnindent, Cmd::actEditComment, kSeparator, Cmd::actEditColorValue});
    // The luminosity box: shown by the rule-selection flow while the caret
    // is in a colour value it can rewrite.
    auto *box = new TqsBarHSLSpinEdit(edit);
    box->setObjectName(QStringLiteral("spnLuminosity"));
    box->setToolTip(texts::sLuminosity.toString());
    // setDefaultWidget hands the box to the action; it starts hidden and disabled until the
    // rule-selection flow shows it.
    m_luminosity = new QWidgetAction(this);
    m_luminosity->setObjectName(texts::sLuminosity.toString());
    m_luminosity->setText(texts::sLuminosity.toString());
    m_luminosity->setDefaultWidget(box);
    m_luminosity->setVisible(false);
    m_luminosity->setEnabled(false);
    edit->addAction(m_luminosity);
    // The bars do not fit one row; the edit bar, whose box appears and
    // disappears, ends the first row so that it keeps its room.
    addToolBarBreak();
    AddToolBar(texts::sToolBarTools, "tbTools",
               {Cmd::actToolsStyleCheck, Cmd::actToolsStyleSweeper, kSeparator, Cmd::actToolsColor,
                Cmd::actToolsNewSelector, Cmd::actToolsBoxEditor, Cmd::actToolsPosEditor, kSeparator,
                Cmd::actToolsLinkWizard});
    AddToolBar(texts::sToolBarViews, "tbViews",
               {Cmd::actViewEdit, Cmd::actViewSiteSummary, Cmd::actViewSiteLinks, Cmd::actViewSiteReports,
                Cmd::actViewNews});
    AddToolBar(texts::sToolBarPreview, "tbPreview", {Cmd::actPreviewUpdate, Cmd::actPreviewExternal});
}

void TfSKEditMain::CreateViews()
{
    // Pages are added in kViews order, so page i belongs to view i.
    m_views = new QStackedWidget(this);
    m_views->setObjectName(QStringLiteral("pnlViews"));
    for (const ViewInfo &view : kViews) {
        // TODO: the editor panes fill the edit view; the site views
        // and the news view come with the site and news parts.
        auto *page = new QFrame(m_views);
        page->setObjectName(QLatin1String(view.objectName));
        page->setFrameShape(QFrame::StyledPanel);
        page->setFrameShadow(QFrame::Sunken);
        page->setBackgroundRole(QPalette::Base);
        page->setAutoFillBackground(true);
        m_views->addWidget(page);
    }
    setCentralWidget(m_views);
}

void TfSKEditMain::CreateDockPanels()
{
    // Tabbed dock sites show a tab strip at their bottom edge.
    setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::South);
    // DockingStyle 1 means tabbed docks: nested docks are then left out, and Inspector and
    // Selectors share one tab group.
    const bool tabbed = m_settings.DockingStyle() == 1;
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                   (tabbed ? QMainWindow::DockOptions() : QMainWindow::AllowNestedDocks));
    for (const PanelInfo &info : kPanels) {
        auto *panel = new QDockWidget(info.caption.toString(), this);
        panel->setObjectName(QLatin1String(info.objectName));
        // The three dock sites are left, right and bottom.
        panel->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
        // TODO: the Style Inspector and selector tree; the palette,
        // results and preview come with their parts.
        auto *content = new QWidget(panel);
        content->setObjectName(QLatin1String(info.objectName) + QStringLiteral("Content"));
        // A panel can hold the focus (F4, F1) before its tool fills it.
        content->setFocusPolicy(Qt::StrongFocus);
        panel->setWidget(content);
        addDockWidget(info.area, panel);
        m_panels.append(panel);
        QAction *toggle = &Command(info.toggleCommand);
        toggle->setChecked(true);
        // The mark follows isHidden rather than the signal's value, so a panel only covered by
        // another tab stays checked, while closing it from its title bar clears the mark.
        connect(panel, &QDockWidget::visibilityChanged, toggle,
                [toggle, panel] { toggle->setChecked(!panel->isHidden()); });
        // m_created and m_closing stop the toggle from showing or hiding panels before creation
        // ends or while the window closes.
        ConnectToggle(info.toggleCommand, [this, panel](bool on) {
            if (m_created && !m_closing)
                panel->setVisible(on);
        });
    }
    if (tabbed) {
        // Tabbing puts Selectors behind Inspector, and raise brings Inspector to the front.
        tabifyDockWidget(m_panels[0], m_panels[1]);
        m_panels[0]->raise();
    }
    // Starting sizes: the Inspector column 260 and the Palette column 200 wide, and the Output
    // panel 160 high.
    resizeDocks({m_panels[0], m_panels[3]}, {260, 200}, Qt::Horizontal);
    resizeDocks({m_panels[2]}, {160}, Qt::Vertical);
}

void TfSKEditMain::ConnectCommands()
{
    // CreateLayoutCommands is called from here, so the layout commands are connected together with
    // these.
    ConnectCommand(Cmd::actFileExit, [this] { close(); });
    ConnectCommand(Cmd::actViewEdit, [this] { SwitchView(ViewEdit); });
    ConnectToggle(Cmd::actViewStatusBar, [this](bool on) { statusBar()->setVisible(on); });
    ConnectToggle(Cmd::actViewFullScreen, [this](bool on) { SetFullScreen(on); });
    ConnectToggle(Cmd::actOptionsLockToolbars, [this](bool locked) {
        SetLockToolbars(locked);
        m_settings.SetLockToolbars(locked);
    });
    CreateLayoutCommands();
    ConnectCommand(Cmd::actHelpAbout, [this] {
        QMessageBox::about(this, texts::sAppTitle.toString(), texts::sAboutText.toString());
    });
}

void TfSKEditMain::ConnectCommand(Cmd command, std::function<void()> work)
{
    // Connecting a command marks it available in m_available; without this, SetCommandEnabled
    // keeps it disabled.
    connect(&Command(command), &QAction::triggered, this, [work = std::move(work)] { work(); });
    m_available.set(size_t(command));
}

void TfSKEditMain::ConnectToggle(Cmd command, std::function<void(bool)> work)
{
    // The triggered signal carries the action's new checked state, which is passed to work.
    connect(&Command(command), &QAction::triggered, this, std::move(work));
    m_available.set(size_t(command));
}

void TfSKEditMain::SetCommandEnabled(Cmd command, bool enabled)
{
    // For example, a view that allows actToolsColor still leaves it disabled until
    // ConnectColorTools has connected it.
    Command(command).setEnabled(enabled && m_available.test(size_t(command)));
}

void TfSKEditMain::UpdateViewCommands()
{
    const bool editView = m_currentView == ViewEdit;
    TqsViewCommandContext context;
    context.previewFeatures = !m_settings.PreviewFeaturesDisabled();
    context.useDefault = m_settings.UseDefault();
    for (int i = 0; i < kCommandCount; ++i) {
        const Cmd command = Cmd(i);
        // The second engine's commands are left alone while it is missing.
        if (!context.geckoAvailable &&
            (command == Cmd::actPreviewNetscape || command == Cmd::actPreviewSplit))
            continue;
        SetCommandEnabled(command, ViewAllowsCommand(command, m_currentView, context));
    }
    // Refresh rebuilds the preview here; the site views' rebuild comes with them.
    SetCommandEnabled(Cmd::actViewRefresh, editView && m_available.test(size_t(Cmd::actPreviewUpdate)));
    // Exactly one view command ends up checked: the one whose row in kViews equals m_currentView.
    for (int v = 0; v < int(std::size(kViews)); ++v)
        Command(kViews[v].command).setChecked(v == m_currentView);
    // The preview commands also need the preview features and a preview file.
    UpdatePreviewCommands();
    // Close, Rebuild and Recreate need an open site.
    UpdateSiteCommands();
    // The rule commands follow the caret, not the view: the flow decides.
    if (m_ruleFlow)
        m_ruleFlow->SetEditViewActive(editView);
    // Undo, Save and the clipboard commands follow the current editor, not
    // only whether their work exists.
    if (m_ruleFlow && m_documents)
        m_ruleFlow->UpdateEditCommands();
    // The rule commands need to know whether the current pane's style editor has its caret inside
    // a rule; they are updated only in the edit view.
    if (m_ruleFlow && m_documents && editView) {
        TqsStyleMemo *memo = m_documents->CurrentPane()->StyleMemo();
        m_ruleFlow->UpdateRuleCommands(memo && memo->IsInRule());
    }
}

void TfSKEditMain::ApplyShortcuts(const ShortcutSet &set)
{
    m_shortcuts = set;
    // Shortcuts are indexed like m_actions; an entry without a key gets an empty sequence, which
    // clears any earlier shortcut.
    for (int i = 0; i < m_actions.size(); ++i) {
        const auto key = ShortcutToKey(set.At(i));
        m_actions[i]->setShortcut(key ? QKeySequence(*key) : QKeySequence());
    }
}

} // namespace skelmar
