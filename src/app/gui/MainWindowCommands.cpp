// The main window's command surface: one QAction per command, the menus and
// tool bars that show them, the five views and the dock panels.
#include "app/gui/MainWindowTexts.h"
#include "app/gui/f_SKEditMain.h"
#include "preferences/CommandTable.h"
#include "settings/SettingIds.h"

#include "app/gui/RuleSelectionFlow.h"
#include "editor/gui/DocumentCommands.h"
#include "editor/gui/qsStyleMemo.h"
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

namespace skelmar {

namespace {

// nullptr in a list of command names stands for a separator.
constexpr const char *kSeparator = nullptr;

struct PanelInfo
{
    const char *objectName;
    QStringView caption;
    Qt::DockWidgetArea area;
    const char *toggleCommand;
};

const PanelInfo kPanels[] = {
    {"qsAlignInspect", texts::sPanelInspector, Qt::RightDockWidgetArea, "actViewStyleInspector"},
    {"qsAlignSelectors", texts::sPanelSelectors, Qt::RightDockWidgetArea, "actViewSelectors"},
    {"qsAlignOutput", texts::sPanelOutput, Qt::BottomDockWidgetArea, "actViewOutput"},
    {"qsAlignPalette", texts::sPanelPalette, Qt::LeftDockWidgetArea, "actViewPalette"},
};

struct ViewInfo
{
    const char *objectName;
    const char *command;
};

const ViewInfo kViews[] = {
    {"pnlEditArea", "actViewEdit"},       {"pnlSiteSummary", "actViewSiteSummary"},
    {"pnlSiteLinks", "actViewSiteLinks"}, {"pnlSiteReports", "actViewSiteReports"},
    {"pnlNews", "actViewNews"},
};

// Commands whose state is a check mark.
const char *const kCheckable[] = {
    "actViewStyleInspector", "actViewSelectors",      "actViewOutput",
    "actViewPalette",        "actViewViewBar",        "actViewStatusBar",
    "actViewFullScreen",     "actViewEdit",           "actViewSiteSummary",
    "actViewSiteLinks",      "actViewSiteReports",    "actViewNews",
    "actViewSingleEditor",   "actViewStackedEditors", "actViewSideBySideEditors",
    "actEditWordWrap",       "actOptionsShowHidden",  "actOptionsLockToolbars",
    "actPreviewMicrosoft",   "actPreviewNetscape",    "actPreviewSplit",
    "actPreviewApplyStyle",  "actPreviewRulers",
};

// Commands whose work is built. Every other command is present and disabled
// until the part that does its work arrives.
const char *const kAvailable[] = {
    "actFileExit",       "actViewStyleInspector", "actViewSelectors",
    "actViewOutput",     "actViewPalette",        "actViewStatusBar",
    "actViewFullScreen", "actViewEdit",           "actOptionsLockToolbars",
    "actHelpAbout",
};

struct IconInfo
{
    const char *command;
    QStyle::StandardPixmap pixmap;
};

const IconInfo kIcons[] = {
    {"actFileNewBlank", QStyle::SP_FileIcon},
    {"actFileOpen", QStyle::SP_DialogOpenButton},
    {"actFileSave", QStyle::SP_DialogSaveButton},
    {"actFileClose", QStyle::SP_DialogCloseButton},
    {"actEditUndo", QStyle::SP_ArrowBack},
    {"actEditRedo", QStyle::SP_ArrowForward},
    {"actViewRefresh", QStyle::SP_BrowserReload},
    {"actHelpMain", QStyle::SP_DialogHelpButton},
    {"actToolsStyleCheck", QStyle::SP_DialogApplyButton},
    {"actSiteOpen", QStyle::SP_DirOpenIcon},
    {"actPreviewUpdate", QStyle::SP_BrowserReload},
};

} // namespace

void TfSKEditMain::CreateActions()
{
    for (const CommandInfo &command : Commands()) {
        auto *action = new QAction(QString::fromLatin1(command.caption), this);
        const QString name = QString::fromLatin1(command.name);
        action->setObjectName(name);
        action->setStatusTip(PlainCaption(command));
        action->setToolTip(PlainCaption(command));
        action->setEnabled(false);
        m_actions.append(action);
        m_byName.insert(name.toLower(), action);
    }
    for (const char *name : kCheckable)
        Action(name)->setCheckable(true);
    for (const char *name : kAvailable)
        m_available.insert(QString::fromLatin1(name).toLower(), true);
    for (const IconInfo &icon : kIcons)
        Action(icon.command)->setIcon(style()->standardIcon(icon.pixmap));
    // The view commands pick one of five views.
    auto *views = new QActionGroup(this);
    for (const ViewInfo &view : kViews)
        views->addAction(Action(view.command));
    auto *splits = new QActionGroup(this);
    for (const char *name : {"actViewSingleEditor", "actViewStackedEditors", "actViewSideBySideEditors"})
        splits->addAction(Action(name));
    Action(u"actViewSingleEditor")->setChecked(true);
    Action(u"actViewEdit")->setChecked(true);
    Action(u"actViewStatusBar")->setChecked(true);
    Action(u"actPreviewApplyStyle")->setChecked(true);
}

QAction *TfSKEditMain::Action(QStringView name) const
{
    return m_byName.value(name.toString().toLower());
}

void TfSKEditMain::AddCommands(QWidget *target, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (name == kSeparator) {
            auto *separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
        } else {
            target->addAction(Action(name));
        }
    }
}

QMenu *TfSKEditMain::AddMenu(QStringView title, std::initializer_list<const char *> names)
{
    QMenu *menu = menuBar()->addMenu(title.toString());
    AddCommands(menu, names);
    return menu;
}

QToolBar *TfSKEditMain::AddToolBar(QStringView title, const char *objectName,
                                   std::initializer_list<const char *> names)
{
    QToolBar *bar = addToolBar(title.toString());
    bar->setObjectName(QLatin1String(objectName));
    AddCommands(bar, names);
    m_toolBars.append(bar);
    return bar;
}

void TfSKEditMain::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("mnuMain"));
    AddMenu(texts::sMenuFile, {"actFileNewBlank",
                               "actFileNew",
                               "actFileNewFromTemplate",
                               "actFileNewFromHTML",
                               "actFileNewExtract",
                               kSeparator,
                               "actFileOpen",
                               "actFileOpenFromWeb",
                               kSeparator,
                               "actFileSave",
                               "actFileSaveAs",
                               "actFileSaveAll",
                               kSeparator,
                               "actFileClose",
                               "actFileCloseAll",
                               "actFileCloseAllActiveTab",
                               kSeparator,
                               "actFileExport",
                               "actFilePrint",
                               "actFilePrintSelection",
                               kSeparator,
                               "actFileExit"});
    AddMenu(texts::sMenuEdit,
            {"actEditUndo", "actEditRedo", kSeparator, "actEditCut", "actEditCopy", "actEditPaste",
             "actEditSelectAll", "actEditSelectRule", kSeparator, "actEditIndent", "actEditUnindent",
             "actEditComment", kSeparator, "actEditNextDecBlock", "actEditPrevDecBlock", kSeparator,
             "actEditColorValue", kSeparator, "actEditWordWrap"});
    QMenu *view =
        AddMenu(texts::sMenuView,
                {"actViewEdit", "actViewSiteSummary", "actViewSiteLinks", "actViewSiteReports", "actViewNews",
                 kSeparator, "actViewStyleInspector", "actViewSelectors", "actViewOutput", "actViewPalette",
                 "actViewViewBar", "actViewStatusBar", kSeparator});
    QMenu *split = view->addMenu(texts::sMenuSplit.toString());
    split->setObjectName(QStringLiteral("mnuSplit"));
    AddCommands(split, {"actViewSingleEditor", "actViewStackedEditors", "actViewSideBySideEditors"});
    AddCommands(view, {kSeparator, "actViewNextDoc", "actViewPrevDoc", kSeparator, "actViewCollapseAll",
                       "actViewExpandAll", kSeparator, "actViewToggleEditorInspectorFocus",
                       "actViewFullScreen", "actViewRefresh"});
    AddMenu(texts::sMenuSearch,
            {"actSearchFind", "actSearchReplace", "actSearchFindAgain", kSeparator, "actSearchRenameClass"});
    AddMenu(texts::sMenuTools,
            {"actToolsStyleCheck", "actToolsStyleCheckAll", "actToolsConfigureStyleChecker", kSeparator,
             "actToolsStyleSweeper", "actToolsConfigureStyleSweeper", kSeparator, "actToolsStyleInsight",
             "actToolsColor", "actToolsNewSelector", "actToolsBoxEditor", "actToolsPosEditor", kSeparator,
             "actToolsRuleFormatSingle", "actToolsRuleFormatMultiple", kSeparator, "actToolsLinkWizard",
             "actToolsW3CValidate"});
    AddMenu(texts::sMenuPreview, {"actPreviewUpdate", "actPreviewApplyStyle", "actPreviewSelect",
                                  "actPreviewEdit", kSeparator, "actPreviewMicrosoft", "actPreviewNetscape",
                                  "actPreviewSplit", kSeparator, "actPreviewRulers", "actPreviewExternal"});
    AddMenu(texts::sMenuSite,
            {"actSiteNew", "actSiteOpen", "actSiteRebuild", "actSiteRecreate", "actSiteClose"});
    AddMenu(texts::sMenuOptions,
            {"actOptions", kSeparator, "actOptionsSelectStyleDef", kSeparator, "actOptionsManageLayouts",
             "actOptionsCustomizeToolbars", "actOptionsLockToolbars", kSeparator,
             "actOptionsCustomizeEditorMenu", "actOptionsResetEditorMenu", kSeparator, "actOptionsShowHidden",
             kSeparator, "actOptionsConfigureBrowsers", "actOptionsConfigureApps", kSeparator,
             "actOptionsExportSettings"});
    AddMenu(texts::sMenuHelp, {"actHelpMain", "actHelpCssReference", "actHelpCssTips",
                               "actHelpKeyboardShortcuts", "actHelpCSS", "actHelpTutorial", kSeparator,
                               "actHelpHome", "actHelpSupport", "actHelpOrder", kSeparator, "actHelpAbout"});
}

void TfSKEditMain::CreateToolBars()
{
    AddToolBar(texts::sToolBarStandard, "tbStandard",
               {"actFileNewBlank", "actFileOpen", "actFileSave", "actFileSaveAll", kSeparator, "actEditCut",
                "actEditCopy", "actEditPaste", kSeparator, "actEditUndo", "actEditRedo", kSeparator,
                "actSearchFind", "actSearchReplace"});
    QToolBar *edit =
        AddToolBar(texts::sToolBarEdit, "tbEdit",
                   {"actEditIndent", "actEditUnindent", "actEditComment", kSeparator, "actEditColorValue"});
    // The luminosity box: shown by the rule-selection flow while the caret
    // is in a colour value it can rewrite.
    auto *box = new TqsBarHSLSpinEdit(edit);
    box->setObjectName(QStringLiteral("spnLuminosity"));
    box->setToolTip(texts::sLuminosity.toString());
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
               {"actToolsStyleCheck", "actToolsStyleSweeper", kSeparator, "actToolsColor",
                "actToolsNewSelector", "actToolsBoxEditor", "actToolsPosEditor", kSeparator,
                "actToolsLinkWizard"});
    AddToolBar(
        texts::sToolBarViews, "tbViews",
        {"actViewEdit", "actViewSiteSummary", "actViewSiteLinks", "actViewSiteReports", "actViewNews"});
    AddToolBar(texts::sToolBarPreview, "tbPreview", {"actPreviewUpdate", "actPreviewExternal"});
}

void TfSKEditMain::CreateViews()
{
    m_views = new QStackedWidget(this);
    m_views->setObjectName(QStringLiteral("pnlViews"));
    for (const ViewInfo &view : kViews) {
        // TODO(issue 7): the editor panes fill the edit view; the site views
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
    const bool tabbed = m_settings.Int(setting::DockingStyle) == 1;
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                   (tabbed ? QMainWindow::DockOptions() : QMainWindow::AllowNestedDocks));
    for (const PanelInfo &info : kPanels) {
        auto *panel = new QDockWidget(info.caption.toString(), this);
        panel->setObjectName(QLatin1String(info.objectName));
        // TODO(issue 8): the Style Inspector and selector tree; the palette,
        // results and preview come with their parts.
        auto *content = new QWidget(panel);
        content->setObjectName(QLatin1String(info.objectName) + QStringLiteral("Content"));
        panel->setWidget(content);
        addDockWidget(info.area, panel);
        m_panels.append(panel);
        QAction *toggle = Action(info.toggleCommand);
        toggle->setChecked(true);
        connect(panel, &QDockWidget::visibilityChanged, toggle,
                [toggle, panel] { toggle->setChecked(!panel->isHidden()); });
        connect(toggle, &QAction::triggered, panel, [this, panel](bool on) {
            if (m_created && !m_closing)
                panel->setVisible(on);
        });
    }
    if (tabbed) {
        tabifyDockWidget(m_panels[0], m_panels[1]);
        m_panels[0]->raise();
    }
    resizeDocks({m_panels[0], m_panels[3]}, {260, 200}, Qt::Horizontal);
    resizeDocks({m_panels[2]}, {160}, Qt::Vertical);
}

void TfSKEditMain::ConnectCommands()
{
    connect(Action(u"actFileExit"), &QAction::triggered, this, &QWidget::close);
    connect(Action(u"actViewEdit"), &QAction::triggered, this, [this] { SwitchView(ViewEdit); });
    connect(Action(u"actViewStatusBar"), &QAction::triggered, this,
            [this](bool on) { statusBar()->setVisible(on); });
    connect(Action(u"actViewFullScreen"), &QAction::triggered, this, &TfSKEditMain::SetFullScreen);
    connect(Action(u"actOptionsLockToolbars"), &QAction::triggered, this, [this](bool locked) {
        SetLockToolbars(locked);
        m_settings.SetBool(setting::LockToolbars, locked);
    });
    connect(Action(u"actHelpAbout"), &QAction::triggered, this,
            [this] { QMessageBox::about(this, texts::sAppTitle.toString(), texts::sAboutText.toString()); });
}

void TfSKEditMain::SetCommandEnabled(const char *name, bool enabled)
{
    const QString key = QString::fromLatin1(name).toLower();
    if (QAction *action = m_byName.value(key))
        action->setEnabled(enabled && m_available.value(key));
}

void TfSKEditMain::UpdateViewCommands()
{
    // Commands that act on the edit view's documents work only there.
    static const char *const kEditViewOnly[] = {
        "actFileClose", "actFileCloseAll", "actFileSaveAs", "actFilePrint", "actFilePrintSelection",
        "actFileExport", "actEditCut", "actEditCopy", "actEditPaste", "actEditSelectAll", "actEditIndent",
        "actEditUnindent", "actEditUndo", "actEditRedo", "actEditNextDecBlock", "actEditPrevDecBlock",
        "actEditWordWrap", "actEditComment", "actEditSelectRule", "actViewStyleInspector", "actViewOutput",
        "actViewSelectors", "actViewToggleEditorInspectorFocus", "actViewNextDoc", "actViewPrevDoc",
        "actViewExpandAll", "actViewCollapseAll", "actViewSingleEditor", "actToolsColor",
        "actToolsRuleFormatSingle", "actToolsRuleFormatMultiple", "actToolsStyleInsight",
        "actToolsStyleCheck", "actToolsStyleCheckAll", "actToolsW3CValidate", "actToolsNewSelector",
        "actToolsLinkWizard", "actToolsStyleSweeper", "actToolsConfigureStyleSweeper", "actToolsBoxEditor",
        "actToolsPosEditor", "actSearchFind", "actSearchReplace", "actSearchFindAgain",
        "actSearchRenameClass", "actOptionsSelectStyleDef", "actOptionsShowHidden",
        // TODO: the preview commands also need the preview features, and
        // actPreviewEdit needs UseDefault off, once the preview part lands.
        "actPreviewMicrosoft", "actPreviewSelect", "actPreviewUpdate", "actPreviewExternal",
        "actPreviewRulers"};
    const bool editView = m_currentView == ViewEdit;
    for (auto it = m_available.cbegin(); it != m_available.cend(); ++it)
        Action(it.key())->setEnabled(it.value());
    for (const char *name : kEditViewOnly)
        SetCommandEnabled(name, editView);
    for (int v = 0; v < int(std::size(kViews)); ++v)
        Action(kViews[v].command)->setChecked(v == m_currentView);
    // The rule commands follow the caret, not the view: the flow decides.
    if (m_ruleFlow)
        m_ruleFlow->SetEditViewActive(editView);
    // Undo, Save and the clipboard commands follow the current editor, not
    // only whether their work exists.
    if (m_ruleFlow && m_documents)
        m_ruleFlow->UpdateEditCommands();
    if (m_ruleFlow && m_documents && editView) {
        TqsStyleMemo *memo = m_documents->CurrentPane()->StyleMemo();
        m_ruleFlow->UpdateRuleCommands(memo && memo->IsInRule());
    }
}

void TfSKEditMain::ApplyShortcuts(const ShortcutSet &set)
{
    m_shortcuts = set;
    for (int i = 0; i < m_actions.size(); ++i) {
        const auto key = ShortcutToKey(set.At(i));
        m_actions[i]->setShortcut(key ? QKeySequence(*key) : QKeySequence());
    }
}

} // namespace skelmar
