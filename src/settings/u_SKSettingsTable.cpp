// Every numbered setting: key, value name, kind and default. Numbers without
// an entry have no stored form: they live in the cache only.
#include "settings/SettingsTable.h"

#include "base/AppPaths.h"
#include "settings/u_RegProcs.h"

#include <array>

namespace skelmar::settings_table {

namespace {

// Colours with the top bit set name a system colour by index; as integers
// they are negative.
constexpr int SysColor(unsigned index)
{
    return int(0x80000000u | index);
}
constexpr int kSysColorWindow = SysColor(0x05);
constexpr int kSysColorWindowText = SysColor(0x08);
constexpr int kSysColorHighlight = SysColor(0x0D);
constexpr int kSysColorHighlightText = SysColor(0x0E);
constexpr int kSysColorInfoBk = SysColor(0x18);

constexpr const char *kRoot = "";
constexpr const char *kExternalEditors = "ExternalEditors";
constexpr const char *kInspector = "Inspector";
constexpr const char *kFileLocations = "FileLocations";
constexpr const char *kEditor = "Editor";
constexpr const char *kSKLite = "SKLite";
constexpr const char *kStyleSweep = "StyleSweep";
constexpr const char *kLinkWiz = "LinkWiz";
constexpr const char *kStyleChecker = "StyleChecker";
constexpr const char *kPreview = "Preview";
constexpr const char *kSites = "Sites";

constexpr SettingDef BoolSetting(int n, const char *key, const char *name, bool def)
{
    return {n, key, name, SettingKind::Bool, def ? 1 : 0, nullptr, nullptr};
}
constexpr SettingDef IntSetting(int n, const char *key, const char *name, int def)
{
    return {n, key, name, SettingKind::Int, def, nullptr, nullptr};
}
constexpr SettingDef StrSetting(int n, const char *key, const char *name, const char16_t *def)
{
    return {n, key, name, SettingKind::Str, 0, def, nullptr};
}
constexpr SettingDef Derived(int n, const char *key, const char *name, SettingKind kind, DerivedDefault fn)
{
    return {n, key, name, kind, 0, nullptr, fn};
}

// Shipped, read-only files stand where the program folder's data stood; the
// user's files, sites, exports and the error log go to the writable user
// folder.
QString DataPath(const char *relative)
{
    return AppPaths::DataFolder() + QLatin1String(relative);
}
QString UserPath(const char *relative)
{
    return AppPaths::UserFolder() + QLatin1String(relative);
}
QVariant UnderSetting(int folder, const char *relative)
{
    return GetSettingString(folder) + QLatin1String(relative);
}

QVariant DefaultBinExtensions()
{
    return GetSettingString(setting::ImgExtensions) +
           QStringLiteral(";mdb;mde;exe;dll;zip;cab;class;tar;mp3;wav;mdi;midi;mpg;mpeg;avi;doc;xls;pdf");
}
QVariant DefaultW3CValidatorURL()
{
    return QStringLiteral("https://jigsaw.w3.org/css-validator/validator");
}
QVariant DefaultSiteDir()
{
    return UserPath("sites");
}
QVariant DefaultHelpRootDir()
{
    return DataPath("help");
}
QVariant DefaultCSSHelpDir()
{
    return UnderSetting(setting::HelpRootDir, "WDG CSS Reference/");
}
QVariant DefaultCssFileDir()
{
    return GetSettingString(setting::CssTemplates);
}
QVariant DefaultPreviewFileDir()
{
    return UnderSetting(setting::UserDir, "preview/");
}
QVariant DefaultCSSDefDir()
{
    return DataPath("cssdefs");
}
QVariant DefaultURLDir()
{
    return GetSettingString(setting::CssFileDir);
}
QVariant DefaultCssTemplates()
{
    return UnderSetting(setting::UserDir, "templates/");
}
QVariant DefaultExportDir()
{
    return AppPaths::UserFolder();
}
QVariant DefaultStyleSheetExportDir()
{
    return GetSettingString(setting::CssFileDir);
}
// The system's sound folder of the original platform; absent here, so empty.
QVariant DefaultMedia()
{
    return RegReadString(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                         QStringLiteral("MediaPath"), QString(), RegRoot::LocalMachine);
}
QVariant DefaultHtmlTemplates()
{
    return GetSettingString(setting::PreviewFileDir);
}
QVariant DefaultLayouts()
{
    return UnderSetting(setting::UserDir, "layouts/");
}
QVariant DefaultSweepers()
{
    return UnderSetting(setting::UserDir, "sweepers/");
}
QVariant DefaultUserDir()
{
    return AppPaths::UserFolder();
}
QVariant DefaultShortcutFile()
{
    return UnderSetting(setting::UserDir, "shortcut.dat");
}
QVariant DefaultDefaultShortcutFile()
{
    return DataPath("shortcut.def");
}
QVariant DefaultAutoReplaceFile()
{
    return UnderSetting(setting::UserDir, "autorepl.dat");
}
QVariant DefaultErrorLog()
{
    return UserPath("skerror.log");
}
QVariant DefaultPropertySupportFile()
{
    return UnderSetting(setting::CSSDefDir, "property.dat");
}
QVariant DefaultRegexFile()
{
    return UnderSetting(setting::UserDir, "regex.dat");
}
QVariant DefaultUserAgentsFile()
{
    return UnderSetting(setting::UserDir, "agents.dat");
}
QVariant DefaultFontGroupsFile()
{
    return UnderSetting(setting::UserDir, "fontgrp.dat");
}
QVariant DefaultStyleWizPreview()
{
    return UnderSetting(setting::UserDir, "preview/wizard.htm");
}
QVariant DefaultColorPropertiesFile()
{
    return UnderSetting(setting::UserDir, "colorprop.dat");
}
// The wheel helper this probes for does not exist on this platform.
QVariant DefaultIgnoreWheelEvents()
{
    return false;
}
QVariant DefaultLinkFilter()
{
    return GetSettingString(setting::HTMLExtensions);
}
// Mapped previews need a forced refresh unless the browser's cache checks
// every visit (value 3, also assumed when the value is absent).
QVariant DefaultForceMappedRefresh()
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
    int syncMode = 3;
    if (const RegValue *v =
            RegistryStore::Instance().ReadValue(RegRoot::CurrentUser, key, QStringLiteral("SyncMode5"))) {
        if (v->type == RegValue::Type::Integer)
            syncMode = int(v->integer);
        else if (v->type == RegValue::Type::String)
            syncMode = v->text.toInt();
    }
    return syncMode != 3;
}

constexpr SettingDef kTable[] = {

    // Key (root)
    BoolSetting(setting::FirstRun, kRoot, "FirstRun", true),
    IntSetting(setting::StartupAction, kRoot, "StartupAction", 0),
    StrSetting(setting::CssExtensions, kRoot, "CssExtensions", u"css;"),
    StrSetting(setting::HTMLExtensions, kRoot, "HTMLExtensions",
               u"htm;html;cfm;cfml;asa;asp;inc;jsp;php;php3;shtm;shtml;xhtml;"),
    StrSetting(setting::XMLExtensions, kRoot, "XMLExtensions", u"xml;"),
    StrSetting(setting::ImgExtensions, kRoot, "ImgExtensions", u"gif;jpg;jpeg;png;bmp;"),
    Derived(setting::BinExtensions, kRoot, "BinExtensions", SettingKind::Str, DefaultBinExtensions),
    BoolSetting(setting::NoExtIsHTML, kRoot, "NoExtIsHTML", false),
    IntSetting(setting::PreviewBrowser, kRoot, "PreviewBrowser", 0),
    BoolSetting(setting::UseGecko, kRoot, "UseGecko", false),
    StrSetting(setting::DefaultExt, kRoot, "DefaultExt", u"css"),
    BoolSetting(setting::RestoreFiles, kRoot, "RestoreFiles", true),
    StrSetting(setting::W3CValidatorWarnLevel, kRoot, "W3CValidatorWarnLevel", u"2"),
    Derived(setting::W3CValidatorURL, kRoot, "W3CValidatorURL", SettingKind::Str, DefaultW3CValidatorURL),
    BoolSetting(setting::ShowAppBtnCaptions, kRoot, "ShowAppBtnCaptions", true),
    BoolSetting(setting::QuoteURLs, kRoot, "QuoteURLs", false),
    IntSetting(setting::NewStyleOption, kRoot, "NewStyleOption", 0),
    BoolSetting(setting::ShowWelcome, kRoot, "ShowWelcome", true),
    BoolSetting(setting::ReloadPrompt, kRoot, "ReloadPrompt", true),
    BoolSetting(setting::UseColorNames, kRoot, "UseColorNames", true),
    BoolSetting(setting::LCaseColorNames, kRoot, "LCaseColorNames", false),
    BoolSetting(setting::LCaseColorHex, kRoot, "LCaseColorHex", false),
    BoolSetting(setting::DefaultCheck, kRoot, "DefaultCheck", true),
    BoolSetting(setting::DoubleBuffer, kRoot, "DoubleBuffer", true),
    StrSetting(setting::LastWebView, kRoot, "LastWebView", u""),
    IntSetting(setting::ColorFormat, kRoot, "ColorFormat", 1),
    BoolSetting(setting::PropEditAutoUpdate, kRoot, "PropEditAutoUpdate", true),
    StrSetting(setting::DefaultUnit, kRoot, "DefaultUnit", u"px"),
    StrSetting(setting::PreviewSampleText, kRoot, "PreviewSampleText", u"Sample Text"),
    BoolSetting(setting::PrintInColor, kRoot, "PrintInColor", false),
    BoolSetting(setting::AutoValidate, kRoot, "AutoValidate", true),
    BoolSetting(setting::ShowHtmlWarning, kRoot, "ShowHtmlWarning", true),
    StrSetting(setting::StartingLayout, kRoot, "StartingLayout", u""),
    BoolSetting(setting::UseStandardCommonDlg, kRoot, "UseStandardCommonDlg", false),
    BoolSetting(setting::LowercaseElements, kRoot, "LowercaseElements", false),
    IntSetting(setting::OpenFromWebUrlType, kRoot, "OpenFromWebUrlType", 0),
    BoolSetting(setting::FontPickerShowAll, kRoot, "FontPickerShowAll", true),
    BoolSetting(setting::LockToolbars, kRoot, "LockToolbars", false),
    IntSetting(setting::SelectorWizInsert, kRoot, "SelectorWizInsert", 0),
    IntSetting(setting::SelectorGrouping, kRoot, "SelectorGrouping", 0),
    BoolSetting(setting::ExportCommentErrs, kRoot, "ExportCommentErrs", true),
    BoolSetting(setting::ExportCheckSelectors, kRoot, "ExportCheckSelectors", false),
    BoolSetting(setting::ExportCheckProperties, kRoot, "ExportCheckProperties", true),
    BoolSetting(setting::ExportCheckValues, kRoot, "ExportCheckValues", true),
    StrSetting(setting::ExportTargetStyleDef, kRoot, "ExportTargetStyleDef", u""),
    BoolSetting(setting::EnableSounds, kRoot, "EnableSounds", false),
    IntSetting(setting::SelWizDefPage, kRoot, "SelWizDefPage", 0),
    BoolSetting(setting::CheckReadOnlyOnActivate, kRoot, "CheckReadOnlyOnActivate", true),
    BoolSetting(setting::WebViewAutoConnect, kRoot, "WebViewAutoConnect", false),
    BoolSetting(setting::FlatMenuStyle, kRoot, "FlatMenuStyle", true),
    BoolSetting(setting::XhtmlCompliant, kRoot, "XhtmlCompliant", false),
    IntSetting(setting::PaletteLumAdjust, kRoot, "PaletteLumAdjust", 10),
    StrSetting(setting::ColonStr, kRoot, "ColonStr", u" : "),
    BoolSetting(setting::ShowPropertyHelp, kRoot, "ShowPropertyHelp", true),
    BoolSetting(setting::PropHelpSupOnly, kRoot, "PropHelpSupOnly", false),
    BoolSetting(setting::PropHelpMultiRow, kRoot, "PropHelpMultiRow", false),
    IntSetting(setting::DockingStyle, kRoot, "DockingStyle", 1),
    StrSetting(setting::ActiveStyleDef, kRoot, "ActiveStyleDef", u"CSS Level 1"),
    StrSetting(setting::ProxyName, kRoot, "ProxyName", u""),
    IntSetting(setting::ProxyPort, kRoot, "ProxyPort", 80),
    StrSetting(setting::ProxyUserName, kRoot, "ProxyUserName", u""),
    StrSetting(setting::ProxyUserPwd, kRoot, "ProxyUserPwd", u""),
    IntSetting(setting::HTTPTimeout, kRoot, "HTTPTimeout", 15000),
    StrSetting(setting::HTTPUserName, kRoot, "HTTPUserName", u""),
    StrSetting(setting::HTTPPassword, kRoot, "HTTPPassword", u""),
    StrSetting(setting::HTTPLoginDomain, kRoot, "HTTPLoginDomain", u""),
    StrSetting(setting::HTTPUserAgent, kRoot, "HTTPUserAgent", u"Skelmar"),
    IntSetting(setting::ColorPickColorSet, kRoot, "ColorPickColorSet", 1),
    BoolSetting(setting::ColorPickShowLists, kRoot, "ColorPickShowLists", false),

    // Key ExternalEditors
    StrSetting(setting::DefaultHtmlEditor, kExternalEditors, "DefaultHtmlEditor", u"Notepad.exe"),

    // Key Inspector
    BoolSetting(setting::ShowPreview, kInspector, "ShowPreview", false),
    BoolSetting(setting::AutoSort, kInspector, "AutoSort", true),
    BoolSetting(setting::EnableShortcutRows, kInspector, "EnableShortcutRows", true),
    StrSetting(setting::DefaultLengthUnit, kInspector, "DefaultLengthUnit", u"px"),
    IntSetting(setting::MinRowHeight, kInspector, "MinRowHeight", 0),
    BoolSetting(setting::AltStyle, kInspector, "AltStyle", false),
    BoolSetting(setting::Categorized, kInspector, "Categorized", false),
    IntSetting(setting::AssignedPropColor, kInspector, "AssignedPropColor", 0xFF0000),

    // Key FileLocations
    Derived(setting::SiteDir, kFileLocations, "SiteDir", SettingKind::Str, DefaultSiteDir),
    Derived(setting::HelpRootDir, kFileLocations, "HelpRootDir", SettingKind::Str, DefaultHelpRootDir),
    Derived(setting::CSSHelpDir, kFileLocations, "CSSHelpDir", SettingKind::Str, DefaultCSSHelpDir),
    Derived(setting::CssFileDir, kFileLocations, "CssFileDir", SettingKind::Str, DefaultCssFileDir),
    Derived(setting::PreviewFileDir, kFileLocations, "PreviewFileDir", SettingKind::Str,
            DefaultPreviewFileDir),
    Derived(setting::CSSDefDir, kFileLocations, "CSSDefDir", SettingKind::Str, DefaultCSSDefDir),
    Derived(setting::URLDir, kFileLocations, "URLDir", SettingKind::Str, DefaultURLDir),
    Derived(setting::CssTemplates, kFileLocations, "CssTemplates", SettingKind::Str, DefaultCssTemplates),
    Derived(setting::ExportDir, kFileLocations, "ExportDir", SettingKind::Str, DefaultExportDir),
    Derived(setting::StyleSheetExportDir, kFileLocations, "StyleSheetExportDir", SettingKind::Str,
            DefaultStyleSheetExportDir),
    Derived(setting::Media, kFileLocations, "Media", SettingKind::Str, DefaultMedia),
    Derived(setting::HtmlTemplates, kFileLocations, "HtmlTemplates", SettingKind::Str, DefaultHtmlTemplates),
    Derived(setting::Layouts, kFileLocations, "Layouts", SettingKind::Str, DefaultLayouts),
    Derived(setting::Sweepers, kFileLocations, "Sweepers", SettingKind::Str, DefaultSweepers),
    Derived(setting::UserDir, kFileLocations, "UserDir", SettingKind::Str, DefaultUserDir),
    StrSetting(setting::DlgStyleDefFile, kFileLocations, "DlgStyleDefFile", u""),
    Derived(setting::ShortcutFile, kFileLocations, "ShortcutFile", SettingKind::Str, DefaultShortcutFile),
    Derived(setting::DefaultShortcutFile, kFileLocations, "DefaultShortcutFile", SettingKind::Str,
            DefaultDefaultShortcutFile),
    Derived(setting::AutoReplaceFile, kFileLocations, "AutoReplaceFile", SettingKind::Str,
            DefaultAutoReplaceFile),
    StrSetting(setting::PropHelpMap, kFileLocations, "PropHelpMap", u"RefWDGCSS1.xml"),
    Derived(setting::ErrorLog, kFileLocations, "ErrorLog", SettingKind::Str, DefaultErrorLog),
    Derived(setting::PropertySupportFile, kFileLocations, "PropertySupportFile", SettingKind::Str,
            DefaultPropertySupportFile),
    Derived(setting::RegexFile, kFileLocations, "RegexFile", SettingKind::Str, DefaultRegexFile),
    StrSetting(setting::StyleCheckExportCssFile, kFileLocations, "StyleCheckExportCssFile", u""),
    Derived(setting::UserAgentsFile, kFileLocations, "UserAgentsFile", SettingKind::Str,
            DefaultUserAgentsFile),
    Derived(setting::FontGroupsFile, kFileLocations, "FontGroupsFile", SettingKind::Str,
            DefaultFontGroupsFile),
    Derived(setting::StyleWizPreview, kFileLocations, "StyleWizPreview", SettingKind::Str,
            DefaultStyleWizPreview),
    Derived(setting::ColorPropertiesFile, kFileLocations, "ColorPropertiesFile", SettingKind::Str,
            DefaultColorPropertiesFile),

    // Key Editor
    IntSetting(setting::InsightDelay, kEditor, "InsightDelay", 1250),
    IntSetting(setting::RuleMarkColor, kEditor, "RuleMarkColor", kSysColorInfoBk),
    BoolSetting(setting::TrimWhiteSpace, kEditor, "TrimWhiteSpace", false),
    StrSetting(setting::AutoReplaceTriggers, kEditor, "AutoReplaceTriggers", u"\\n\\t\\s"),
    BoolSetting(setting::AutoCompleteBraces, kEditor, "AutoCompleteBraces", true),
    StrSetting(setting::AutoCompleteBraceStr, kEditor, "AutoCompleteBraceStr", u"\r\t|\r}"),
    StrSetting(setting::FontName, kEditor, "FontName", u"Arial"),
    StrSetting(setting::FontSize, kEditor, "FontSize", u"9"),
    IntSetting(setting::FontCharSet, kEditor, "FontCharSet", 1),
    IntSetting(setting::ForeColor, kEditor, "ForeColor", kSysColorWindowText),
    IntSetting(setting::BackColor, kEditor, "BackColor", kSysColorWindow),
    IntSetting(setting::HighlightColor, kEditor, "HighlightColor", kSysColorHighlight),
    IntSetting(setting::HighlightTextColor, kEditor, "HighlightTextColor", kSysColorHighlightText),
    BoolSetting(setting::AutoIndent, kEditor, "AutoIndent", true),
    BoolSetting(setting::UseTabs, kEditor, "UseTabs", true),
    BoolSetting(setting::LineNumbers, kEditor, "LineNumbers", true),
    BoolSetting(setting::SyntaxHighlight, kEditor, "SyntaxHighlight", true),
    BoolSetting(setting::CursorAfterEOL, kEditor, "CursorAfterEOL", false),
    BoolSetting(setting::ShowGutter, kEditor, "ShowGutter", true),
    BoolSetting(setting::WordWrap, kEditor, "WordWrap", false),
    IntSetting(setting::TabWidth, kEditor, "TabWidth", 4),
    BoolSetting(setting::InsightEnabled, kEditor, "InsightEnabled", true),
    BoolSetting(setting::ShowHidden, kEditor, "ShowHidden", false),
    StrSetting(setting::CSSColorCodingV25, kEditor, "CSSColorCodingV25", u""),
    BoolSetting(setting::TripleClickRule, kEditor, "TripleClickRule", true),
    BoolSetting(setting::EnableRuleCollapsing, kEditor, "EnableRuleCollapsing", false),
    BoolSetting(setting::CollapseRulesOnOpen, kEditor, "CollapseRulesOnOpen", false),
    Derived(setting::IgnoreWheelEvents, kEditor, "IgnoreWheelEvents", SettingKind::Bool,
            DefaultIgnoreWheelEvents),
    BoolSetting(setting::AllowDragDrop, kEditor, "AllowDragDrop", true),
    BoolSetting(setting::UndoAfterSave, kEditor, "UndoAfterSave", false),
    BoolSetting(setting::MoveAfterSplit, kEditor, "MoveAfterSplit", false),
    BoolSetting(setting::AllowTabDrag, kEditor, "AllowTabDrag", false),

    // Key SKLite
    BoolSetting(setting::SKLiteFirstRun, kSKLite, "SKLiteFirstRun", true),
    BoolSetting(setting::ShowInspectorPreview, kSKLite, "ShowInspectorPreview", false),
    BoolSetting(setting::CategorizeInspector, kSKLite, "CategorizeInspector", false),
    IntSetting(setting::InspectorDockSite, kSKLite, "InspectorDockSite", 1),
    IntSetting(setting::InspectorWidth, kSKLite, "InspectorWidth", 300),
    BoolSetting(setting::ShowPreviewNotRead, kSKLite, "ShowPreview", true),
    IntSetting(setting::PreviewHeight, kSKLite, "PreviewHeight", 100),
    BoolSetting(setting::ShowStyleTab, kSKLite, "ShowStyleTab", true),
    BoolSetting(setting::SKHookDebug, kSKLite, "SKHookDebug", false),

    // Key StyleSweep
    StrSetting(setting::ActiveSweeper, kStyleSweep, "ActiveSweeper", u"Skelmar Default"),
    BoolSetting(setting::ConfirmStyleSweep, kStyleSweep, "ConfirmStyleSweep", true),
    BoolSetting(setting::WarnMedia, kStyleSweep, "WarnMedia", true),

    // Key LinkWiz
    StrSetting(setting::LastSite, kLinkWiz, "LastSite", u""),
    BoolSetting(setting::MakeBackups, kLinkWiz, "MakeBackups", true),
    BoolSetting(setting::RemoveLinks, kLinkWiz, "RemoveLinks", false),
    BoolSetting(setting::RemoveBlocks, kLinkWiz, "RemoveBlocks", false),
    IntSetting(setting::Action, kLinkWiz, "Action", 0),
    IntSetting(setting::Target, kLinkWiz, "Target", 0),
    StrSetting(setting::LastFolder, kLinkWiz, "LastFolder", u""),
    BoolSetting(setting::IncludeSubDirs, kLinkWiz, "IncludeSubDirs", false),
    Derived(setting::LinkFilter, kLinkWiz, "LinkFilter", SettingKind::Str, DefaultLinkFilter),
    BoolSetting(setting::SkipIfNoHead, kLinkWiz, "SkipIfNoHead", true),

    // Key StyleChecker
    BoolSetting(setting::ShowErrors, kStyleChecker, "ShowErrors", true),
    BoolSetting(setting::ShowWarnings, kStyleChecker, "ShowWarnings", true),
    BoolSetting(setting::ShowHints, kStyleChecker, "ShowHints", true),
    BoolSetting(setting::ShowBrowserTips, kStyleChecker, "ShowBrowserTips", true),
    BoolSetting(setting::CheckLocalURLs, kStyleChecker, "CheckLocalURLs", true),
    BoolSetting(setting::CheckRemoteURLs, kStyleChecker, "CheckRemoteURLs", false),
    BoolSetting(setting::AllowDupSelectors, kStyleChecker, "AllowDupSelectors", false),
    BoolSetting(setting::UnsupportedSelectors, kStyleChecker, "UnsupportedSelectors", true),
    BoolSetting(setting::UnsupportedPseudo, kStyleChecker, "UnsupportedPseudo", true),
    BoolSetting(setting::UnsafeColors, kStyleChecker, "UnsafeColors", false),
    BoolSetting(setting::SuppressDupMsg, kStyleChecker, "SuppressDupMsg", false),
    BoolSetting(setting::ShowStyleCheckerHelp, kStyleChecker, "ShowStyleCheckerHelp", true),

    // Key Preview
    StrSetting(setting::BrowsePreviewFile, kPreview, "BrowsePreviewFile", u""),
    BoolSetting(setting::UseDefault, kPreview, "UseDefault", true),
    StrSetting(setting::HTMLTempFile, kPreview, "HTMLTempFile", u"_sktmp2"),
    BoolSetting(setting::AutoUpdatePreview, kPreview, "AutoUpdatePreview", true),
    BoolSetting(setting::UseMappings, kPreview, "UseMappings", false),
    BoolSetting(setting::PreviewRemoveLinks, kPreview, "RemoveLinks", false),
    BoolSetting(setting::SplitPreview, kPreview, "SplitPreview", false),
    BoolSetting(setting::PreviewFeaturesDisabled, kPreview, "PreviewFeaturesDisabled", false),
    BoolSetting(setting::ShowRulers, kPreview, "ShowRulers", false),
    IntSetting(setting::RulerUnit, kPreview, "RulerUnit", 0),
    Derived(setting::ForceMappedRefresh, kPreview, "ForceMappedRefresh", SettingKind::Bool,
            DefaultForceMappedRefresh),
    BoolSetting(setting::AllowBrowseStr, kPreview, "AllowBrowseStr", true),
    BoolSetting(setting::HTTPGetMapped, kPreview, "HTTPGetMapped", false),
    StrSetting(setting::PreviewDTD, kPreview, "PreviewDTD", u""),

    // Key Sites
    BoolSetting(setting::StartupRestoreSite, kSites, "StartupRestoreSite", true),
    StrSetting(setting::RestoreSiteName, kSites, "RestoreSiteName", u""),
    BoolSetting(setting::SkipComments, kSites, "SkipComments", false),
    BoolSetting(setting::SkipScripts, kSites, "SkipScripts", false),
    BoolSetting(setting::AutoExpandDetailView, kSites, "AutoExpandDetailView", true),
    IntSetting(setting::RebuildOption, kSites, "RebuildOption", 2),
    IntSetting(setting::DaysBeforeRebuildPrompt, kSites, "DaysBeforeRebuildPrompt", 2),
    IntSetting(setting::DetailViewDays, kSites, "DetailViewDays", 5),
    IntSetting(setting::RptEditorSize, kSites, "RptEditorSize", 0),
};

std::array<const SettingDef *, setting::kSettingCount> BuildIndex()
{
    std::array<const SettingDef *, setting::kSettingCount> index{};
    for (const SettingDef &def : kTable)
        index[size_t(def.number)] = &def;
    return index;
}

} // namespace

const SettingDef *Find(int number)
{
    static const auto index = BuildIndex();
    if (number < 0 || number >= setting::kSettingCount)
        return nullptr;
    return index[size_t(number)];
}

bool IsPasswordSetting(int n)
{
    return n == setting::ProxyUserPwd || n == setting::HTTPPassword;
}

} // namespace skelmar::settings_table
