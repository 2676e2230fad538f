/*
 * Gives each editor command its icon from a fixed table that pairs a command with either a
 * freedesktop theme name or "skelmar:" and the name of an SVG file in the data folder's "icons"
 * folder. UseBundledIconTheme widens the theme search paths and sets the bundled theme as
 * fallback, or as the theme itself when the desktop names none, so theme lookups made after it can
 * resolve. CommandIcon finds a command's row and builds its icon, and ApplyCommandIcons hands out
 * icons by list position, taking the action at index i as the command whose value is i.
 */
#include "app/gui/CommandIcons.h"

#include "base/AppPaths.h"

#include <QAction>
#include <QStandardPaths>

namespace skelmar {

namespace {

// The freedesktop icon theme the program ships with (installed beside it by
// the packages it depends on).
const QString kBundledTheme = QStringLiteral("breeze");

// One table entry: a command and the icon that stands for it.
struct IconRow
{
    Cmd command;
    // A theme name, or "skelmar:" and the name of one of our own SVG files.
    const char *icon;
};

// Rows are searched in order and need not follow the command order; the first row for a command
// wins. Several commands share one icon name, for example "view-refresh" for actPreviewUpdate,
// actViewRefresh and actSiteRecreate, and a command with no row gets an empty icon.
const IconRow kIcons[] = {
    {Cmd::actFileNew, "document-new-from-template"},
    {Cmd::actFileOpen, "document-open"},
    {Cmd::actFileExit, "application-exit"},
    {Cmd::actFileSave, "document-save"},
    {Cmd::actViewStyleInspector, "dialog-object-properties"},
    {Cmd::actHelpMain, "help-contents"},
    {Cmd::actPreviewMicrosoft, "view-preview"},
    {Cmd::actPreviewNetscape, "view-web-browser-dom-tree"},
    {Cmd::actPreviewSelect, "document-preview"},
    {Cmd::actPreviewUpdate, "view-refresh"},
    {Cmd::actEditCut, "edit-cut"},
    {Cmd::actEditCopy, "edit-copy"},
    {Cmd::actEditPaste, "edit-paste"},
    {Cmd::actViewCollapseAll, "collapse-all"},
    {Cmd::actEditSelectAll, "edit-select-all"},
    {Cmd::actFileClose, "document-close"},
    {Cmd::actFileSaveAs, "document-save-as"},
    {Cmd::actFileCloseAll, "window-close"},
    {Cmd::actFileSaveAll, "document-save-all"},
    {Cmd::actEditIndent, "format-indent-more"},
    {Cmd::actEditUnindent, "format-indent-less"},
    {Cmd::actEditUndo, "edit-undo"},
    {Cmd::actEditRedo, "edit-redo"},
    {Cmd::actToolsColor, "color-picker"},
    {Cmd::actToolsConfigureStyleSweeper, "configure"},
    {Cmd::actEditNextDecBlock, "go-down"},
    {Cmd::actEditPrevDecBlock, "go-up"},
    {Cmd::actSearchFind, "edit-find"},
    {Cmd::actSearchReplace, "edit-find-replace"},
    {Cmd::actSearchFindAgain, "go-next"},
    {Cmd::actHelpHome, "go-home"},
    {Cmd::actHelpSupport, "help-hint"},
    {Cmd::actHelpOrder, "internet-services"},
    {Cmd::actOptionsCustomizeToolbars, "configure-toolbars"},
    {Cmd::actEditWordWrap, "text-wrap"},
    {Cmd::actToolsRuleFormatSingle, "format-justify-fill"},
    {Cmd::actToolsRuleFormatMultiple, "view-list-details"},
    {Cmd::actHelpCSS, "help-contextual"},
    {Cmd::actOptions, "configure"},
    {Cmd::actToolsStyleInsight, "code-context"},
    {Cmd::actToolsStyleCheck, "skelmar:style-check"},
    {Cmd::actToolsStyleCheckAll, "skelmar:style-check-all"},
    {Cmd::actToolsConfigureStyleChecker, "games-config-options"},
    {Cmd::actViewToggleEditorInspectorFocus, "view-choose"},
    {Cmd::actViewOutput, "view-split-top-bottom"},
    {Cmd::actOptionsConfigureBrowsers, "internet-web-browser"},
    {Cmd::actFilePrint, "document-print"},
    {Cmd::actFilePrintSelection, "document-print-preview"},
    {Cmd::actEditComment, "edit-comment"},
    {Cmd::actViewFullScreen, "view-fullscreen"},
    {Cmd::actPreviewEdit, "document-edit"},
    {Cmd::actOptionsConfigureApps, "applications-other"},
    {Cmd::actHelpAbout, "help-about"},
    {Cmd::actToolsW3CValidate, "checkbox"},
    {Cmd::actToolsNewSelector, "list-add"},
    {Cmd::actFileOpenFromWeb, "document-open-remote"},
    {Cmd::actToolsLinkWizard, "insert-link"},
    {Cmd::actViewNextDoc, "go-next-view"},
    {Cmd::actViewPrevDoc, "go-previous-view"},
    {Cmd::actToolsStyleSweeper, "skelmar:style-sweeper"},
    {Cmd::actFileNewBlank, "document-new"},
    {Cmd::actOptionsExportSettings, "document-export"},
    {Cmd::actEditSelectRule, "edit-select"},
    {Cmd::actPreviewSplit, "view-split-left-right"},
    {Cmd::actViewViewBar, "view-sidetree"},
    {Cmd::actSiteNew, "folder-new"},
    {Cmd::actSiteOpen, "folder-open"},
    {Cmd::actSiteRebuild, "folder-sync"},
    {Cmd::actSiteClose, "project-development-close"},
    {Cmd::actViewEdit, "document-edit"},
    {Cmd::actViewSiteSummary, "skelmar:site-summary"},
    {Cmd::actViewSiteLinks, "skelmar:site-links"},
    {Cmd::actViewSiteReports, "skelmar:site-reports"},
    {Cmd::actViewNews, "news-subscribe"},
    {Cmd::actViewStatusBar, "show-menu"},
    {Cmd::actPreviewApplyStyle, "text-css"},
    {Cmd::actViewSelectors, "view-list-tree"},
    {Cmd::actOptionsManageLayouts, "view-group"},
    {Cmd::actPreviewExternal, "internet-web-browser"},
    {Cmd::actToolsBoxEditor, "skelmar:box-editor"},
    {Cmd::actToolsPosEditor, "transform-move"},
    {Cmd::actViewExpandAll, "expand-all"},
    {Cmd::actOptionsCustomizeEditorMenu, "configure-shortcuts"},
    {Cmd::actOptionsResetEditorMenu, "edit-reset"},
    {Cmd::actOptionsSelectStyleDef, "skelmar:style-definition"},
    {Cmd::actViewRefresh, "view-refresh"},
    {Cmd::actEditColorValue, "color-management"},
    {Cmd::actHelpTutorial, "help-whatsthis"},
    {Cmd::actPreviewRulers, "measure"},
    {Cmd::actViewSingleEditor, "view-restore"},
    {Cmd::actViewStackedEditors, "view-split-top-bottom"},
    {Cmd::actViewSideBySideEditors, "view-split-left-right"},
    {Cmd::actFileNewFromHTML, "text-html"},
    {Cmd::actFileNewFromTemplate, "document-new-from-template"},
    {Cmd::actFileCloseAllActiveTab, "tab-close-other"},
    {Cmd::actOptionsLockToolbars, "object-locked"},
    {Cmd::actFileExport, "document-export"},
    {Cmd::actOptionsShowHidden, "view-hidden"},
    {Cmd::actHelpKeyboardShortcuts, "preferences-desktop-keyboard"},
    {Cmd::actHelpCssTips, "help-hint"},
    {Cmd::actHelpCssReference, "documentation"},
    {Cmd::actViewPalette, "color-management"},
    {Cmd::actFileNewExtract, "document-import"},
    {Cmd::actSiteRecreate, "view-refresh"},
    {Cmd::actSearchRenameClass, "edit-rename"},
};

// "skelmar:style-check" becomes the data folder plus "icons/style-check.svg"; any other name is
// looked up in the current theme, then in the fallback theme.
QIcon IconByName(const char *name)
{
    const QString text = QString::fromLatin1(name);
    const QString own = QStringLiteral("skelmar:");
    // own.size() is 8, so mid drops exactly the "skelmar:" prefix.
    if (text.startsWith(own))
        return QIcon(AppPaths::DataFolder() + QStringLiteral("icons/") + text.mid(own.size()) +
                     QStringLiteral(".svg"));
    return QIcon::fromTheme(text);
}

} // namespace

void UseBundledIconTheme()
{
    // Platforms without a desktop theme (offscreen, bare X servers) search
    // only the program's resources: add the system's icon folders.
    QStringList paths = QIcon::themeSearchPaths();
    // Each generic data folder's "icons" subfolder is appended after the paths Qt already had, and
    // only once, so the earlier paths keep their precedence.
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = data + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    // Names the desktop theme lacks are looked up in the bundled theme.
    QIcon::setFallbackThemeName(kBundledTheme);
    const QString desktop = QIcon::themeName();
    // A desktop theme is kept unless none is set or it is "hicolor", the freedesktop base theme,
    // which holds too few of the names in the table.
    if (desktop.isEmpty() || desktop == QLatin1String("hicolor"))
        QIcon::setThemeName(kBundledTheme);
}

QIcon CommandIcon(Cmd command)
{
    for (const IconRow &row : kIcons) {
        if (row.command == command)
            return IconByName(row.icon);
    }
    // Commands without a row get a null icon, which shows no image.
    return QIcon();
}

QIcon ProgramIcon()
{
    // The program's own icon always comes from the data folder, never from a theme.
    return QIcon(AppPaths::DataFolder() + QStringLiteral("icons/skelmar.svg"));
}

void ApplyCommandIcons(const QList<QAction *> &actions)
{
    // Cmd(i) ties position to command value, so the list must hold the actions in the order of the
    // Cmd enumeration starting at zero; every action's icon is replaced, and an action whose
    // command has no row loses any icon it had.
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setIcon(CommandIcon(Cmd(i)));
}

} // namespace skelmar
