// The program's settings, one row each: the one place a setting's number,
// kind, store location and default are written.
//
// Included only by the settings headers that expand the rows (SettingIds.h,
// SettingDefaults.h, Settings.h and the table in u_SKSettingsTable.cpp):
//
//   SKELMAR_SETTING(name, number, kind, key, value name, default)
//   SKELMAR_DERIVED_SETTING(name, number, kind, key, value name, function)
//
// name: the setting's name in code (setting::name, Settings::name()). number:
// its number, fixed for good. kind: Bool, Int or Str. key: the sub-key of
// SettingsRootKey() it is stored under ("" for the root key itself). value
// name: its name in the store, which users' settings files already use.
// default: a fixed value of the kind. A derived setting's default is computed
// by the function (defined in u_SKSettingsTable.cpp) from other settings or
// the program's folders when first read.
//
// Numbers 100 to 129 are folders (values end in a separator); ProxyUserPwd
// and HTTPPassword live in the secret store (see SettingsTable.h).
//
// No include guard: each includer defines the two macros, includes this file
// and undefines them again.

// Key (root)
SKELMAR_SETTING(FirstRun, 0, Bool, "", "FirstRun", true)
SKELMAR_SETTING(StartupAction, 1, Int, "", "StartupAction", 0)
SKELMAR_SETTING(CssExtensions, 2, Str, "", "CssExtensions", u"css;")
SKELMAR_SETTING(HTMLExtensions, 3, Str, "", "HTMLExtensions",
                u"htm;html;cfm;cfml;asa;asp;inc;jsp;php;php3;shtm;shtml;xhtml;")
SKELMAR_SETTING(XMLExtensions, 4, Str, "", "XMLExtensions", u"xml;")
SKELMAR_SETTING(ImgExtensions, 5, Str, "", "ImgExtensions", u"gif;jpg;jpeg;png;bmp;")
SKELMAR_DERIVED_SETTING(BinExtensions, 6, Str, "", "BinExtensions", DefaultBinExtensions)
SKELMAR_SETTING(NoExtIsHTML, 7, Bool, "", "NoExtIsHTML", false)
SKELMAR_SETTING(PreviewBrowser, 8, Int, "", "PreviewBrowser", 0)
SKELMAR_SETTING(UseGecko, 9, Bool, "", "UseGecko", false)
SKELMAR_SETTING(DefaultExt, 11, Str, "", "DefaultExt", u"css")
SKELMAR_SETTING(RestoreFiles, 15, Bool, "", "RestoreFiles", true)
SKELMAR_SETTING(W3CValidatorWarnLevel, 17, Str, "", "W3CValidatorWarnLevel", u"2")
SKELMAR_DERIVED_SETTING(W3CValidatorURL, 18, Str, "", "W3CValidatorURL", DefaultW3CValidatorURL)
SKELMAR_SETTING(ShowAppBtnCaptions, 19, Bool, "", "ShowAppBtnCaptions", true)
SKELMAR_SETTING(QuoteURLs, 20, Bool, "", "QuoteURLs", false)
SKELMAR_SETTING(NewStyleOption, 21, Int, "", "NewStyleOption", 0)
SKELMAR_SETTING(ShowWelcome, 22, Bool, "", "ShowWelcome", true)
SKELMAR_SETTING(ReloadPrompt, 23, Bool, "", "ReloadPrompt", true)
SKELMAR_SETTING(UseColorNames, 27, Bool, "", "UseColorNames", kDefaultUseColorNames)
SKELMAR_SETTING(LCaseColorNames, 28, Bool, "", "LCaseColorNames", kDefaultLCaseColorNames)
SKELMAR_SETTING(LCaseColorHex, 29, Bool, "", "LCaseColorHex", kDefaultLCaseColorHex)
SKELMAR_SETTING(DefaultCheck, 30, Bool, "", "DefaultCheck", true)
SKELMAR_SETTING(DoubleBuffer, 31, Bool, "", "DoubleBuffer", true)
SKELMAR_SETTING(LastWebView, 32, Str, "", "LastWebView", u"")
SKELMAR_SETTING(ColorFormat, 35, Int, "", "ColorFormat", kDefaultColorFormat)
SKELMAR_SETTING(PropEditAutoUpdate, 36, Bool, "", "PropEditAutoUpdate", true)
SKELMAR_SETTING(DefaultUnit, 37, Str, "", "DefaultUnit", u"px")
SKELMAR_SETTING(PreviewSampleText, 38, Str, "", "PreviewSampleText", u"Sample Text")
SKELMAR_SETTING(PrintInColor, 39, Bool, "", "PrintInColor", false)
SKELMAR_SETTING(AutoValidate, 40, Bool, "", "AutoValidate", true)
SKELMAR_SETTING(ShowHtmlWarning, 42, Bool, "", "ShowHtmlWarning", true)
SKELMAR_SETTING(StartingLayout, 43, Str, "", "StartingLayout", u"")
SKELMAR_SETTING(UseStandardCommonDlg, 44, Bool, "", "UseStandardCommonDlg", false)
SKELMAR_SETTING(LowercaseElements, 45, Bool, "", "LowercaseElements", false)
SKELMAR_SETTING(OpenFromWebUrlType, 46, Int, "", "OpenFromWebUrlType", 0)
SKELMAR_SETTING(FontPickerShowAll, 47, Bool, "", "FontPickerShowAll", true)
SKELMAR_SETTING(LockToolbars, 48, Bool, "", "LockToolbars", false)
SKELMAR_SETTING(SelectorWizInsert, 49, Int, "", "SelectorWizInsert", 0)
SKELMAR_SETTING(SelectorGrouping, 50, Int, "", "SelectorGrouping", 0)
SKELMAR_SETTING(ExportCommentErrs, 51, Bool, "", "ExportCommentErrs", true)
SKELMAR_SETTING(ExportCheckSelectors, 52, Bool, "", "ExportCheckSelectors", false)
SKELMAR_SETTING(ExportCheckProperties, 53, Bool, "", "ExportCheckProperties", true)
SKELMAR_SETTING(ExportCheckValues, 54, Bool, "", "ExportCheckValues", true)
SKELMAR_SETTING(ExportTargetStyleDef, 55, Str, "", "ExportTargetStyleDef", u"")
SKELMAR_SETTING(EnableSounds, 56, Bool, "", "EnableSounds", false)
SKELMAR_SETTING(SelWizDefPage, 57, Int, "", "SelWizDefPage", 0)
SKELMAR_SETTING(CheckReadOnlyOnActivate, 58, Bool, "", "CheckReadOnlyOnActivate", true)
SKELMAR_SETTING(WebViewAutoConnect, 59, Bool, "", "WebViewAutoConnect", false)
SKELMAR_SETTING(FlatMenuStyle, 60, Bool, "", "FlatMenuStyle", true)
SKELMAR_SETTING(XhtmlCompliant, 61, Bool, "", "XhtmlCompliant", false)
SKELMAR_SETTING(PaletteLumAdjust, 62, Int, "", "PaletteLumAdjust", 10)
SKELMAR_SETTING(ColonStr, 63, Str, "", "ColonStr", kDefaultColonStr)
SKELMAR_SETTING(ShowPropertyHelp, 64, Bool, "", "ShowPropertyHelp", true)
SKELMAR_SETTING(PropHelpSupOnly, 65, Bool, "", "PropHelpSupOnly", false)
SKELMAR_SETTING(PropHelpMultiRow, 66, Bool, "", "PropHelpMultiRow", false)
SKELMAR_SETTING(DockingStyle, 67, Int, "", "DockingStyle", 1)
SKELMAR_SETTING(ActiveStyleDef, 68, Str, "", "ActiveStyleDef", u"CSS Level 1")
SKELMAR_SETTING(ProxyName, 80, Str, "", "ProxyName", u"")
SKELMAR_SETTING(ProxyPort, 81, Int, "", "ProxyPort", 80)
SKELMAR_SETTING(ProxyUserName, 82, Str, "", "ProxyUserName", u"")
SKELMAR_SETTING(ProxyUserPwd, 83, Str, "", "ProxyUserPwd", u"")
SKELMAR_SETTING(HTTPTimeout, 84, Int, "", "HTTPTimeout", 15000)
SKELMAR_SETTING(HTTPUserName, 85, Str, "", "HTTPUserName", u"")
SKELMAR_SETTING(HTTPPassword, 86, Str, "", "HTTPPassword", u"")
SKELMAR_SETTING(HTTPLoginDomain, 87, Str, "", "HTTPLoginDomain", u"")
SKELMAR_SETTING(HTTPUserAgent, 88, Str, "", "HTTPUserAgent", u"Skelmar")
SKELMAR_SETTING(ColorPickColorSet, 90, Int, "", "ColorPickColorSet", 1)
SKELMAR_SETTING(ColorPickShowLists, 91, Bool, "", "ColorPickShowLists", false)

// Key ExternalEditors
SKELMAR_SETTING(DefaultHtmlEditor, 26, Str, "ExternalEditors", "DefaultHtmlEditor", u"Notepad.exe")

// Key Inspector
SKELMAR_SETTING(ShowPreview, 70, Bool, "Inspector", "ShowPreview", false)
SKELMAR_SETTING(AutoSort, 71, Bool, "Inspector", "AutoSort", true)
SKELMAR_SETTING(EnableShortcutRows, 72, Bool, "Inspector", "EnableShortcutRows", true)
SKELMAR_SETTING(DefaultLengthUnit, 73, Str, "Inspector", "DefaultLengthUnit", u"px")
SKELMAR_SETTING(MinRowHeight, 74, Int, "Inspector", "MinRowHeight", 0)
SKELMAR_SETTING(AltStyle, 76, Bool, "Inspector", "AltStyle", false)
SKELMAR_SETTING(Categorized, 77, Bool, "Inspector", "Categorized", false)
SKELMAR_SETTING(AssignedPropColor, 78, Int, "Inspector", "AssignedPropColor", 0xFF0000)

// Key FileLocations
SKELMAR_DERIVED_SETTING(SiteDir, 100, Str, "FileLocations", "SiteDir", DefaultSiteDir)
SKELMAR_DERIVED_SETTING(HelpRootDir, 101, Str, "FileLocations", "HelpRootDir", DefaultHelpRootDir)
SKELMAR_DERIVED_SETTING(CSSHelpDir, 103, Str, "FileLocations", "CSSHelpDir", DefaultCSSHelpDir)
SKELMAR_DERIVED_SETTING(CssFileDir, 104, Str, "FileLocations", "CssFileDir", DefaultCssFileDir)
SKELMAR_DERIVED_SETTING(PreviewFileDir, 105, Str, "FileLocations", "PreviewFileDir", DefaultPreviewFileDir)
SKELMAR_DERIVED_SETTING(CSSDefDir, 106, Str, "FileLocations", "CSSDefDir", DefaultCSSDefDir)
SKELMAR_DERIVED_SETTING(URLDir, 107, Str, "FileLocations", "URLDir", DefaultURLDir)
SKELMAR_DERIVED_SETTING(CssTemplates, 109, Str, "FileLocations", "CssTemplates", DefaultCssTemplates)
SKELMAR_DERIVED_SETTING(ExportDir, 110, Str, "FileLocations", "ExportDir", DefaultExportDir)
SKELMAR_DERIVED_SETTING(StyleSheetExportDir, 111, Str, "FileLocations", "StyleSheetExportDir",
                        DefaultStyleSheetExportDir)
SKELMAR_DERIVED_SETTING(Media, 112, Str, "FileLocations", "Media", DefaultMedia)
SKELMAR_DERIVED_SETTING(HtmlTemplates, 114, Str, "FileLocations", "HtmlTemplates", DefaultHtmlTemplates)
SKELMAR_DERIVED_SETTING(Layouts, 115, Str, "FileLocations", "Layouts", DefaultLayouts)
SKELMAR_DERIVED_SETTING(Sweepers, 116, Str, "FileLocations", "Sweepers", DefaultSweepers)
SKELMAR_DERIVED_SETTING(UserDir, 129, Str, "FileLocations", "UserDir", DefaultUserDir)
SKELMAR_SETTING(DlgStyleDefFile, 130, Str, "FileLocations", "DlgStyleDefFile", u"")
SKELMAR_DERIVED_SETTING(ShortcutFile, 132, Str, "FileLocations", "ShortcutFile", DefaultShortcutFile)
SKELMAR_DERIVED_SETTING(DefaultShortcutFile, 133, Str, "FileLocations", "DefaultShortcutFile",
                        DefaultDefaultShortcutFile)
SKELMAR_DERIVED_SETTING(AutoReplaceFile, 135, Str, "FileLocations", "AutoReplaceFile", DefaultAutoReplaceFile)
SKELMAR_SETTING(PropHelpMap, 136, Str, "FileLocations", "PropHelpMap", u"RefWDGCSS1.xml")
SKELMAR_DERIVED_SETTING(ErrorLog, 137, Str, "FileLocations", "ErrorLog", DefaultErrorLog)
SKELMAR_DERIVED_SETTING(PropertySupportFile, 138, Str, "FileLocations", "PropertySupportFile",
                        DefaultPropertySupportFile)
SKELMAR_DERIVED_SETTING(RegexFile, 139, Str, "FileLocations", "RegexFile", DefaultRegexFile)
SKELMAR_SETTING(StyleCheckExportCssFile, 141, Str, "FileLocations", "StyleCheckExportCssFile", u"")
SKELMAR_DERIVED_SETTING(UserAgentsFile, 142, Str, "FileLocations", "UserAgentsFile", DefaultUserAgentsFile)
SKELMAR_DERIVED_SETTING(FontGroupsFile, 143, Str, "FileLocations", "FontGroupsFile", DefaultFontGroupsFile)
SKELMAR_DERIVED_SETTING(StyleWizPreview, 144, Str, "FileLocations", "StyleWizPreview", DefaultStyleWizPreview)
SKELMAR_DERIVED_SETTING(ColorPropertiesFile, 145, Str, "FileLocations", "ColorPropertiesFile",
                        DefaultColorPropertiesFile)

// Key Editor
SKELMAR_SETTING(InsightDelay, 150, Int, "Editor", "InsightDelay", 1250)
SKELMAR_SETTING(RuleMarkColor, 151, Int, "Editor", "RuleMarkColor", kSysColorInfoBk)
SKELMAR_SETTING(TrimWhiteSpace, 152, Bool, "Editor", "TrimWhiteSpace", false)
SKELMAR_SETTING(AutoReplaceTriggers, 153, Str, "Editor", "AutoReplaceTriggers", u"\\n\\t\\s")
SKELMAR_SETTING(AutoCompleteBraces, 154, Bool, "Editor", "AutoCompleteBraces", true)
SKELMAR_SETTING(AutoCompleteBraceStr, 155, Str, "Editor", "AutoCompleteBraceStr", u"\r\t|\r}")
SKELMAR_SETTING(FontName, 158, Str, "Editor", "FontName", u"Arial")
SKELMAR_SETTING(FontSize, 159, Str, "Editor", "FontSize", u"9")
SKELMAR_SETTING(FontCharSet, 160, Int, "Editor", "FontCharSet", 1)
SKELMAR_SETTING(ForeColor, 161, Int, "Editor", "ForeColor", kSysColorWindowText)
SKELMAR_SETTING(BackColor, 162, Int, "Editor", "BackColor", kSysColorWindow)
SKELMAR_SETTING(HighlightColor, 163, Int, "Editor", "HighlightColor", kSysColorHighlight)
SKELMAR_SETTING(HighlightTextColor, 164, Int, "Editor", "HighlightTextColor", kSysColorHighlightText)
SKELMAR_SETTING(AutoIndent, 165, Bool, "Editor", "AutoIndent", true)
SKELMAR_SETTING(UseTabs, 166, Bool, "Editor", "UseTabs", kDefaultUseTabs)
SKELMAR_SETTING(LineNumbers, 167, Bool, "Editor", "LineNumbers", true)
SKELMAR_SETTING(SyntaxHighlight, 168, Bool, "Editor", "SyntaxHighlight", true)
SKELMAR_SETTING(CursorAfterEOL, 169, Bool, "Editor", "CursorAfterEOL", false)
SKELMAR_SETTING(ShowGutter, 170, Bool, "Editor", "ShowGutter", true)
SKELMAR_SETTING(WordWrap, 171, Bool, "Editor", "WordWrap", false)
SKELMAR_SETTING(TabWidth, 172, Int, "Editor", "TabWidth", kDefaultTabWidth)
SKELMAR_SETTING(InsightEnabled, 173, Bool, "Editor", "InsightEnabled", true)
SKELMAR_SETTING(ShowHidden, 174, Bool, "Editor", "ShowHidden", false)
SKELMAR_SETTING(CSSColorCodingV25, 175, Str, "Editor", "CSSColorCodingV25", u"")
SKELMAR_SETTING(TripleClickRule, 176, Bool, "Editor", "TripleClickRule", true)
SKELMAR_SETTING(EnableRuleCollapsing, 177, Bool, "Editor", "EnableRuleCollapsing", false)
SKELMAR_SETTING(CollapseRulesOnOpen, 178, Bool, "Editor", "CollapseRulesOnOpen", false)
// The wheel helper this probes for elsewhere does not exist on this platform.
SKELMAR_SETTING(IgnoreWheelEvents, 180, Bool, "Editor", "IgnoreWheelEvents", false)
SKELMAR_SETTING(AllowDragDrop, 181, Bool, "Editor", "AllowDragDrop", true)
SKELMAR_SETTING(UndoAfterSave, 182, Bool, "Editor", "UndoAfterSave", false)
SKELMAR_SETTING(MoveAfterSplit, 183, Bool, "Editor", "MoveAfterSplit", false)
SKELMAR_SETTING(AllowTabDrag, 184, Bool, "Editor", "AllowTabDrag", false)

// Key SKLite
SKELMAR_SETTING(SKLiteFirstRun, 190, Bool, "SKLite", "SKLiteFirstRun", true)
SKELMAR_SETTING(ShowInspectorPreview, 191, Bool, "SKLite", "ShowInspectorPreview", false)
SKELMAR_SETTING(CategorizeInspector, 192, Bool, "SKLite", "CategorizeInspector", false)
SKELMAR_SETTING(InspectorDockSite, 193, Int, "SKLite", "InspectorDockSite", 1)
SKELMAR_SETTING(InspectorWidth, 194, Int, "SKLite", "InspectorWidth", 300)
// A second "ShowPreview" value, under SKLite: kept in the table, never read.
SKELMAR_SETTING(ShowPreviewNotRead, 195, Bool, "SKLite", "ShowPreview", true)
SKELMAR_SETTING(PreviewHeight, 196, Int, "SKLite", "PreviewHeight", 100)
SKELMAR_SETTING(ShowStyleTab, 197, Bool, "SKLite", "ShowStyleTab", true)
SKELMAR_SETTING(SKHookDebug, 198, Bool, "SKLite", "SKHookDebug", false)

// Key StyleSweep
SKELMAR_SETTING(ActiveSweeper, 200, Str, "StyleSweep", "ActiveSweeper", u"Skelmar Default")
SKELMAR_SETTING(ConfirmStyleSweep, 201, Bool, "StyleSweep", "ConfirmStyleSweep", true)
SKELMAR_SETTING(WarnMedia, 202, Bool, "StyleSweep", "WarnMedia", true)

// Key LinkWiz
SKELMAR_SETTING(LastSite, 221, Str, "LinkWiz", "LastSite", u"")
SKELMAR_SETTING(MakeBackups, 222, Bool, "LinkWiz", "MakeBackups", true)
SKELMAR_SETTING(RemoveLinks, 223, Bool, "LinkWiz", "RemoveLinks", false)
SKELMAR_SETTING(RemoveBlocks, 224, Bool, "LinkWiz", "RemoveBlocks", false)
SKELMAR_SETTING(Action, 225, Int, "LinkWiz", "Action", 0)
SKELMAR_SETTING(Target, 226, Int, "LinkWiz", "Target", 0)
SKELMAR_SETTING(LastFolder, 227, Str, "LinkWiz", "LastFolder", u"")
SKELMAR_SETTING(IncludeSubDirs, 228, Bool, "LinkWiz", "IncludeSubDirs", false)
SKELMAR_DERIVED_SETTING(LinkFilter, 229, Str, "LinkWiz", "LinkFilter", DefaultLinkFilter)
SKELMAR_SETTING(SkipIfNoHead, 230, Bool, "LinkWiz", "SkipIfNoHead", true)

// Key StyleChecker
SKELMAR_SETTING(ShowErrors, 240, Bool, "StyleChecker", "ShowErrors", true)
SKELMAR_SETTING(ShowWarnings, 241, Bool, "StyleChecker", "ShowWarnings", true)
SKELMAR_SETTING(ShowHints, 242, Bool, "StyleChecker", "ShowHints", true)
SKELMAR_SETTING(ShowBrowserTips, 243, Bool, "StyleChecker", "ShowBrowserTips", true)
SKELMAR_SETTING(CheckLocalURLs, 244, Bool, "StyleChecker", "CheckLocalURLs", true)
SKELMAR_SETTING(CheckRemoteURLs, 245, Bool, "StyleChecker", "CheckRemoteURLs", false)
SKELMAR_SETTING(AllowDupSelectors, 248, Bool, "StyleChecker", "AllowDupSelectors", false)
SKELMAR_SETTING(UnsupportedSelectors, 249, Bool, "StyleChecker", "UnsupportedSelectors", true)
SKELMAR_SETTING(UnsupportedPseudo, 250, Bool, "StyleChecker", "UnsupportedPseudo", true)
SKELMAR_SETTING(UnsafeColors, 251, Bool, "StyleChecker", "UnsafeColors", false)
SKELMAR_SETTING(SuppressDupMsg, 252, Bool, "StyleChecker", "SuppressDupMsg", false)
SKELMAR_SETTING(ShowStyleCheckerHelp, 253, Bool, "StyleChecker", "ShowStyleCheckerHelp", true)

// Key Preview
SKELMAR_SETTING(BrowsePreviewFile, 260, Str, "Preview", "BrowsePreviewFile", u"")
SKELMAR_SETTING(UseDefault, 261, Bool, "Preview", "UseDefault", true)
SKELMAR_SETTING(HTMLTempFile, 262, Str, "Preview", "HTMLTempFile", u"_sktmp2")
SKELMAR_SETTING(AutoUpdatePreview, 263, Bool, "Preview", "AutoUpdatePreview", true)
SKELMAR_SETTING(UseMappings, 264, Bool, "Preview", "UseMappings", false)
// Named "RemoveLinks" in the store, like the Link Wizard's under LinkWiz.
SKELMAR_SETTING(PreviewRemoveLinks, 265, Bool, "Preview", "RemoveLinks", false)
SKELMAR_SETTING(SplitPreview, 266, Bool, "Preview", "SplitPreview", false)
SKELMAR_SETTING(PreviewFeaturesDisabled, 267, Bool, "Preview", "PreviewFeaturesDisabled", false)
SKELMAR_SETTING(ShowRulers, 268, Bool, "Preview", "ShowRulers", false)
SKELMAR_SETTING(RulerUnit, 269, Int, "Preview", "RulerUnit", 0)
SKELMAR_DERIVED_SETTING(ForceMappedRefresh, 270, Bool, "Preview", "ForceMappedRefresh",
                        DefaultForceMappedRefresh)
SKELMAR_SETTING(AllowBrowseStr, 271, Bool, "Preview", "AllowBrowseStr", true)
SKELMAR_SETTING(HTTPGetMapped, 272, Bool, "Preview", "HTTPGetMapped", false)
SKELMAR_SETTING(PreviewDTD, 273, Str, "Preview", "PreviewDTD", u"")

// Key Sites
SKELMAR_SETTING(StartupRestoreSite, 280, Bool, "Sites", "StartupRestoreSite", true)
SKELMAR_SETTING(RestoreSiteName, 281, Str, "Sites", "RestoreSiteName", u"")
SKELMAR_SETTING(SkipComments, 282, Bool, "Sites", "SkipComments", false)
SKELMAR_SETTING(SkipScripts, 283, Bool, "Sites", "SkipScripts", false)
SKELMAR_SETTING(AutoExpandDetailView, 285, Bool, "Sites", "AutoExpandDetailView", true)
SKELMAR_SETTING(RebuildOption, 286, Int, "Sites", "RebuildOption", 2)
SKELMAR_SETTING(DaysBeforeRebuildPrompt, 287, Int, "Sites", "DaysBeforeRebuildPrompt", 2)
SKELMAR_SETTING(DetailViewDays, 288, Int, "Sites", "DetailViewDays", 5)
SKELMAR_SETTING(RptEditorSize, 289, Int, "Sites", "RptEditorSize", 0)
