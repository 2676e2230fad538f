#include "preferences/CommandTable.h"

#include <array>

namespace skelmar {

namespace {

constexpr ShortcutValue kShift = 0x2000;
constexpr ShortcutValue kCtrl = 0x4000;
constexpr ShortcutValue kAlt = 0x8000;

// Virtual-key numbers of the keys the built-in shortcuts use.
constexpr ShortcutValue kTab = 0x09;
constexpr ShortcutValue kSpace = 0x20;
constexpr ShortcutValue kF3 = 0x72, kF4 = 0x73, kF5 = 0x74, kF6 = 0x75, kF7 = 0x76, kF8 = 0x77, kF9 = 0x78,
                        kF11 = 0x7A;
constexpr ShortcutValue kEquals = 0xBB, kComma = 0xBC, kMinus = 0xBD, kPeriod = 0xBE, kOpenBracket = 0xDB,
                        kCloseBracket = 0xDD;

constexpr ShortcutValue Ctrl(ShortcutValue key)
{
    return kCtrl | key;
}
constexpr ShortcutValue CtrlShift(ShortcutValue key)
{
    return kCtrl | kShift | key;
}
constexpr ShortcutValue Shift(ShortcutValue key)
{
    return kShift | key;
}
constexpr ShortcutValue Alt(ShortcutValue key)
{
    return kAlt | key;
}

constexpr std::array kTable = {
    CommandInfo{"actFileNew", "&New", CtrlShift('N'), false},
    CommandInfo{"actFileOpen", "&Open", Ctrl('O'), false},
    CommandInfo{"actFileExit", "Exit", Alt('X'), false},
    CommandInfo{"actFileSave", "&Save", Ctrl('S'), false},
    CommandInfo{"actViewStyleInspector", "Style &Inspector", kF9, false},
    CommandInfo{"actHelpMain", "Help Contents", 0, false},
    CommandInfo{"actPreviewMicrosoft", "Use Internet Explorer as the internal previewer", 0, false},
    CommandInfo{"actPreviewNetscape", "Use Netscape Gecko as the internal previewer", 0, false},
    CommandInfo{"actPreviewSelect", "Select Preview File", 0, false},
    CommandInfo{"actPreviewUpdate", "Update preview", 0, false},
    CommandInfo{"actEditCut", "Cut", 0, true},
    CommandInfo{"actEditCopy", "Copy", 0, true},
    CommandInfo{"actEditPaste", "Paste", 0, true},
    CommandInfo{"actViewCollapseAll", "Collapse all rules", Ctrl(kMinus), false},
    CommandInfo{"actEditSelectAll", "Select All", Ctrl('A'), false},
    CommandInfo{"actFileClose", "Close", Ctrl('W'), false},
    CommandInfo{"actFileSaveAs", "Save As", CtrlShift('S'), false},
    CommandInfo{"actFileCloseAll", "Close All", CtrlShift('W'), false},
    CommandInfo{"actFileSaveAll", "Save All", 0, false},
    CommandInfo{"actEditIndent", "Indent", Ctrl(kPeriod), false},
    CommandInfo{"actEditUnindent", "Unindent", Ctrl(kComma), false},
    CommandInfo{"actEditUndo", "Undo", Ctrl('Z'), false},
    CommandInfo{"actEditRedo", "Redo", CtrlShift('Z'), false},
    CommandInfo{"actToolsColor", "Select Color", CtrlShift('C'), false},
    CommandInfo{"actToolsConfigureStyleSweeper", "Configure Style Sweeper", Shift(kF7), false},
    CommandInfo{"actEditNextDecBlock", "Next Declaration Block", Ctrl(kCloseBracket), false},
    CommandInfo{"actEditPrevDecBlock", "Previous Declaration Block", Ctrl(kOpenBracket), false},
    CommandInfo{"actSearchFind", "Find", Ctrl('F'), false},
    CommandInfo{"actSearchReplace", "Replace", Ctrl('R'), false},
    CommandInfo{"actSearchFindAgain", "Find Again", kF3, false},
    CommandInfo{"actHelpHome", "Skelmar Home Page", 0, false},
    CommandInfo{"actHelpSupport", "Technical Support", 0, false},
    CommandInfo{"actHelpOrder", "How to Order", 0, false},
    CommandInfo{"actOptionsCustomizeToolbars", "Customize Toolbars", Shift(kF8), false},
    CommandInfo{"actEditWordWrap", "Word Wrap", 0, false},
    CommandInfo{"actToolsRuleFormatSingle", "Format Rule on a Single Line", 0, false},
    CommandInfo{"actToolsRuleFormatMultiple", "Format Rule on Multiple Lines", 0, false},
    CommandInfo{"actHelpCSS", "CSS Property Help", 0, true},
    CommandInfo{"actOptions", "Options", kF8, false},
    CommandInfo{"actToolsStyleInsight", "Show Style Insight", Ctrl(kSpace), false},
    CommandInfo{"actToolsStyleCheck", "Style Check", kF6, false},
    CommandInfo{"actToolsStyleCheckAll", "Style Check All", CtrlShift(kF6), false},
    CommandInfo{"actToolsConfigureStyleChecker", "Configure Style Checker", Shift(kF6), false},
    CommandInfo{"actViewToggleEditorInspectorFocus", "Toggle Editor/Inspector Focus", kF4, false},
    CommandInfo{"actViewOutput", "&Output", Ctrl('D'), false},
    CommandInfo{"actOptionsConfigureBrowsers", "Configure External Browsers", 0, false},
    CommandInfo{"actFilePrint", "Print", 0, false},
    CommandInfo{"actFilePrintSelection", "Print Selection", 0, false},
    CommandInfo{"actEditComment", "Comment", Ctrl('Q'), false},
    CommandInfo{"actViewFullScreen", "Full Screen", 0, false},
    CommandInfo{"actPreviewEdit", "Edit Preview File", 0, false},
    CommandInfo{"actOptionsConfigureApps", "Configure External Programs", 0, false},
    CommandInfo{"actHelpAbout", "About Skelmar", 0, false},
    CommandInfo{"actToolsW3CValidate", "W3C CSS Validator", 0, false},
    CommandInfo{"actToolsNewSelector", "New Selector", 0, false},
    CommandInfo{"actFileOpenFromWeb", "Open from Web", 0, false},
    CommandInfo{"actToolsLinkWizard", "Link Wizard", CtrlShift('L'), false},
    CommandInfo{"actViewNextDoc", "Next Document", Ctrl(kTab), false},
    CommandInfo{"actViewPrevDoc", "Previous Document", CtrlShift(kTab), false},
    CommandInfo{"actToolsStyleSweeper", "Style Sweeper", kF7, false},
    CommandInfo{"actFileNewBlank", "New Blank Style Sheet", Ctrl('N'), false},
    CommandInfo{"actOptionsExportSettings", "Export Settings", 0, false},
    CommandInfo{"actEditSelectRule", "Select Current Rule", CtrlShift('A'), false},
    CommandInfo{"actPreviewSplit", "Split preview using both IE and Gecko", 0, false},
    CommandInfo{"actViewViewBar", "Show View Bar", Ctrl('B'), false},
    CommandInfo{"actSiteNew", "New Site", 0, false},
    CommandInfo{"actSiteOpen", "Open Site", 0, false},
    CommandInfo{"actSiteRebuild", "Rebuild Site", 0, false},
    CommandInfo{"actSiteClose", "Close Site", 0, false},
    CommandInfo{"actViewEdit", "Edit", 0, false},
    CommandInfo{"actViewSiteSummary", "Site Summary", 0, false},
    CommandInfo{"actViewSiteLinks", "Site Links", 0, false},
    CommandInfo{"actViewSiteReports", "Site Reports", 0, false},
    CommandInfo{"actViewNews", "News", 0, false},
    CommandInfo{"actViewStatusBar", "Status Bar", 0, false},
    CommandInfo{"actPreviewApplyStyle", "Apply Style Sheet", 0, false},
    CommandInfo{"actViewSelectors", "Selectors", 0, false},
    CommandInfo{"actOptionsManageLayouts", "Manage Layouts", Ctrl('L'), false},
    CommandInfo{"actPreviewExternal", "External Preview", kF11, false},
    CommandInfo{"actToolsBoxEditor", "Edit Box Properties", 0, false},
    CommandInfo{"actToolsPosEditor", "Edit Positioning Properties", 0, false},
    CommandInfo{"actViewExpandAll", "Expand all rules", Ctrl(kEquals), false},
    CommandInfo{"actOptionsCustomizeEditorMenu", "Customize Editor Menu...", 0, false},
    CommandInfo{"actOptionsResetEditorMenu", "Reset Editor Context Menu", 0, false},
    CommandInfo{"actOptionsSelectStyleDef", "Select Active Style Definition", CtrlShift('D'), false},
    CommandInfo{"actViewRefresh", "Refresh", kF5, false},
    CommandInfo{"actEditColorValue", "Edit color value...", 0, false},
    CommandInfo{"actHelpTutorial", "Tutorial", 0, false},
    CommandInfo{"actPreviewRulers", "Show Rulers", 0, false},
    CommandInfo{"actViewSingleEditor", "Single Editor", 0, false},
    CommandInfo{"actViewStackedEditors", "Dual Editors: Stacked", 0, false},
    CommandInfo{"actViewSideBySideEditors", "Dual Editors: Side-by-Side", 0, false},
    CommandInfo{"actFileNewFromHTML", "New Style Sheet from HTML Document", 0, false},
    CommandInfo{"actFileNewFromTemplate", "New Style Sheet from Template", 0, false},
    CommandInfo{"actFileCloseAllActiveTab", "Close All (Active Tab)", 0, false},
    CommandInfo{"actOptionsLockToolbars", "Lock Toolbars", 0, false},
    CommandInfo{"actFileExport", "Export...", 0, false},
    CommandInfo{"actOptionsShowHidden", "Show hidden characters", 0, false},
    CommandInfo{"actHelpKeyboardShortcuts", "Keyboard Shortcuts", 0, false},
    CommandInfo{"actHelpCssTips", "CSS Tips", 0, false},
    CommandInfo{"actHelpCssReference", "CSS Reference", 0, false},
    CommandInfo{"actViewPalette", "Palette Editor", 0, false},
    CommandInfo{"actFileNewExtract", "New Style Sheet Using Selectors of Another Style Sheet", 0, false},
    CommandInfo{"actSiteRecreate", "Recreate site", 0, false},
    CommandInfo{"actSearchRenameClass", "Rename Class", 0, false},
};

struct AreaPrefix
{
    const char *prefix;
    CommandArea area;
};

// Longer prefixes first: "actOptions" alone is the Options command itself.
constexpr std::array kAreaPrefixes = {
    AreaPrefix{"actPreview", CommandArea::Preview}, AreaPrefix{"actOptions", CommandArea::Options},
    AreaPrefix{"actSearch", CommandArea::Search},   AreaPrefix{"actTools", CommandArea::Tools},
    AreaPrefix{"actFile", CommandArea::File},       AreaPrefix{"actEdit", CommandArea::Edit},
    AreaPrefix{"actView", CommandArea::View},       AreaPrefix{"actSite", CommandArea::Site},
    AreaPrefix{"actHelp", CommandArea::Help},
};

} // namespace

std::span<const CommandInfo> Commands()
{
    return kTable;
}

int CommandIndex(QStringView name)
{
    for (size_t i = 0; i < kTable.size(); ++i) {
        if (name.compare(QLatin1String(kTable[i].name), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

CommandArea AreaOf(const CommandInfo &command)
{
    const QLatin1String name(command.name);
    for (const AreaPrefix &entry : kAreaPrefixes) {
        if (name.startsWith(QLatin1String(entry.prefix)))
            return entry.area;
    }
    return CommandArea::Tools;
}

QString PlainCaption(const CommandInfo &command)
{
    QString caption = QString::fromLatin1(command.caption);
    caption.remove(QLatin1Char('&'));
    return caption;
}

} // namespace skelmar
