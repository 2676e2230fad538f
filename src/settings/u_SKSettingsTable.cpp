// The settings table: the rows of the settings list (SettingsList.h) as
// data, and the functions of the derived defaults. Numbers without a row have
// no stored form: they live in a settings object's cache only.
#include "settings/SettingsTable.h"

#include "base/AppPaths.h"
#include "settings/RegistryStore.h"
#include "settings/SettingDefaults.h"
#include "settings/SettingIds.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"

#include <array>

namespace skelmar::settings_table {

namespace {

// Shipped, read-only files stand where the program folder's data stood; the
// user's files, sites, exports and the error log go to the writable user
// folder.
QString DataPath(const char *relative)
{
    // No separator is added between the folder and the relative part.
    return AppPaths::DataFolder() + QLatin1String(relative);
}
QString UserPath(const char *relative)
{
    return AppPaths::UserFolder() + QLatin1String(relative);
}
QVariant UnderFolder(const QString &folder, const char *relative)
{
    // Joins the same way as DataPath, but under a folder given by another setting, so the default
    // follows that setting's current value.
    return folder + QLatin1String(relative);
}

QVariant DefaultBinExtensions(const Settings &s)
{
    // Built from the current image extensions, with further extensions added after a semicolon.
    return s.ImgExtensions() +
           QStringLiteral(";mdb;mde;exe;dll;zip;cab;class;tar;mp3;wav;mdi;midi;mpg;mpeg;avi;doc;xls;pdf");
}
QVariant DefaultW3CValidatorURL(const Settings &)
{
    return QStringLiteral("https://jigsaw.w3.org/css-validator/validator");
}
QVariant DefaultSiteDir(const Settings &)
{
    return UserPath("sites");
}
QVariant DefaultHelpRootDir(const Settings &)
{
    return DataPath("help");
}
QVariant DefaultCSSHelpDir(const Settings &s)
{
    // Derived defaults form chains. CSSHelpDir follows HelpRootDir. CssTemplates, PreviewFileDir
    // and the data files follow UserDir. CssFileDir follows CssTemplates, and URLDir and
    // StyleSheetExportDir follow CssFileDir. HtmlTemplates follows PreviewFileDir. A change to
    // UserDir therefore moves the defaults all down these chains.
    return UnderFolder(s.HelpRootDir(), "WDG CSS Reference/");
}
QVariant DefaultCssFileDir(const Settings &s)
{
    return s.CssTemplates();
}
QVariant DefaultPreviewFileDir(const Settings &s)
{
    return UnderFolder(s.UserDir(), "preview/");
}
QVariant DefaultCSSDefDir(const Settings &)
{
    return DataPath("cssdefs");
}
QVariant DefaultURLDir(const Settings &s)
{
    return s.CssFileDir();
}
QVariant DefaultCssTemplates(const Settings &s)
{
    return UnderFolder(s.UserDir(), "templates/");
}
QVariant DefaultExportDir(const Settings &)
{
    return AppPaths::UserFolder();
}
QVariant DefaultStyleSheetExportDir(const Settings &s)
{
    return s.CssFileDir();
}
// The system's sound folder of the original platform; absent here, so empty.
QVariant DefaultMedia(const Settings &)
{
    // Read from the local machine root. A non-string value also gives the empty default, with a
    // warning.
    return RegReadString(QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                         QStringLiteral("MediaPath"), QString(), RegRoot::LocalMachine);
}
QVariant DefaultHtmlTemplates(const Settings &s)
{
    return s.PreviewFileDir();
}
QVariant DefaultLayouts(const Settings &s)
{
    return UnderFolder(s.UserDir(), "layouts/");
}
QVariant DefaultSweepers(const Settings &s)
{
    return UnderFolder(s.UserDir(), "sweepers/");
}
QVariant DefaultUserDir(const Settings &)
{
    return AppPaths::UserFolder();
}
QVariant DefaultShortcutFile(const Settings &s)
{
    return UnderFolder(s.UserDir(), "shortcut.dat");
}
QVariant DefaultDefaultShortcutFile(const Settings &)
{
    return DataPath("shortcut.def");
}
QVariant DefaultAutoReplaceFile(const Settings &s)
{
    return UnderFolder(s.UserDir(), "autorepl.dat");
}
QVariant DefaultErrorLog(const Settings &)
{
    return UserPath("skerror.log");
}
QVariant DefaultPropertySupportFile(const Settings &s)
{
    return UnderFolder(s.CSSDefDir(), "property.dat");
}
QVariant DefaultRegexFile(const Settings &s)
{
    return UnderFolder(s.UserDir(), "regex.dat");
}
QVariant DefaultUserAgentsFile(const Settings &s)
{
    return UnderFolder(s.UserDir(), "agents.dat");
}
QVariant DefaultFontGroupsFile(const Settings &s)
{
    return UnderFolder(s.UserDir(), "fontgrp.dat");
}
QVariant DefaultStyleWizPreview(const Settings &s)
{
    return UnderFolder(s.UserDir(), "preview/wizard.htm");
}
QVariant DefaultColorPropertiesFile(const Settings &s)
{
    return UnderFolder(s.UserDir(), "colorprop.dat");
}
QVariant DefaultLinkFilter(const Settings &s)
{
    return s.HTMLExtensions();
}
// Mapped previews need a forced refresh unless the browser's cache checks
// every visit (value 3, also assumed when the value is absent).
QVariant DefaultForceMappedRefresh(const Settings &)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
    int syncMode = 3;
    // An integer is taken as is and a string is parsed as a number, with unparsable text giving 0.
    // Any other type keeps 3. Example: 1 gives true and 3 gives false.
    if (const RegValue *v =
            RegistryStore::Instance().ReadValue(RegRoot::CurrentUser, key, QStringLiteral("SyncMode5"))) {
        if (v->type == RegValue::Type::Integer)
            syncMode = int(v->integer);
        else if (v->type == RegValue::Type::String)
            syncMode = v->text.toInt();
    }
    return syncMode != 3;
}

// Overload resolution on the type of setting_default::id picks the row's kind, so a default's C++
// type and its stored kind cannot disagree.
constexpr SettingDef Row(int n, const char *key, const char *name, bool value)
{
    SettingDef def{n, key, name, SettingKind::Bool};
    def.boolDefault = value;
    return def;
}
constexpr SettingDef Row(int n, const char *key, const char *name, int value)
{
    SettingDef def{n, key, name, SettingKind::Int};
    def.intDefault = value;
    return def;
}
constexpr SettingDef Row(int n, const char *key, const char *name, QStringView value)
{
    SettingDef def{n, key, name, SettingKind::Str};
    def.strDefault = value;
    return def;
}
constexpr SettingDef DerivedRow(int n, const char *key, const char *name, SettingKind kind, DerivedDefault fn)
{
    // Only the derived function is set, and RowDefault calls it before looking at any fixed
    // default.
    SettingDef def{n, key, name, kind};
    def.derived = fn;
    return def;
}

// Each entry of the settings list expands to one row, in list order. Plain entries take their
// fixed default and derived ones a function.
constexpr SettingDef kTable[] = {
#define SKELMAR_SETTING(id, number, kind, key, valueName, defaultValue)                                      \
    Row(number, key, valueName, setting_default::id),
#define SKELMAR_DERIVED_SETTING(id, number, kind, key, valueName, function)                                  \
    DerivedRow(number, key, valueName, SettingKind::kind, function),
#include "settings/SettingsList.h"
#undef SKELMAR_SETTING
#undef SKELMAR_DERIVED_SETTING
};

// Every number has at most one row, and every row a number the cache has room for.
constexpr bool NumbersAreUniqueAndInRange()
{
    // Checked at compile time, so a duplicate or out-of-range number stops the build instead of
    // overwriting an index slot.
    for (size_t i = 0; i < std::size(kTable); ++i) {
        if (kTable[i].number < 0 || kTable[i].number >= setting::kSettingCount)
            return false;
        for (size_t j = i + 1; j < std::size(kTable); ++j) {
            if (kTable[i].number == kTable[j].number)
                return false;
        }
    }
    return true;
}
static_assert(NumbersAreUniqueAndInRange());

std::array<const SettingDef *, setting::kSettingCount> BuildIndex()
{
    // Value-initialised, so numbers without a row stay null.
    std::array<const SettingDef *, setting::kSettingCount> index{};
    for (const SettingDef &def : kTable)
        index[size_t(def.number)] = &def;
    return index;
}

} // namespace

const SettingDef *Find(int number)
{
    // Built once on the first call; initialisation of a local static is thread-safe in C++11 and
    // later.
    static const auto index = BuildIndex();
    // An out-of-range number gives null, just like a number without a row.
    if (number < 0 || number >= setting::kSettingCount)
        return nullptr;
    return index[size_t(number)];
}

QVariant RowDefault(const SettingDef &def, const Settings &settings)
{
    if (def.derived)
        return def.derived(settings);
    switch (def.kind) {
    case SettingKind::Bool:
        return def.boolDefault;
    case SettingKind::Int:
        return def.intDefault;
    case SettingKind::Str:
        // The table keeps the default as a string view, and toString makes the owned QString the
        // variant holds.
        return def.strDefault.toString();
    }
    // Reached only for a kind outside the three enumerators, and gives an invalid QVariant.
    return QVariant();
}

bool IsPasswordSetting(int n)
{
    return n == setting::ProxyUserPwd || n == setting::HTTPPassword;
}

namespace {

// The colon between property and value, with blanks before or after it as
// the user chose; anything else (empty, ";", "/*") breaks the declarations
// it is written into.
bool IsColonText(const QVariant &value)
{
    const QString text = value.toString();
    const QString blanks = QStringLiteral(" \t");
    const qsizetype colon = text.indexOf(u':');
    // Exactly one colon is required, so text with none or with a second one fails.
    if (colon < 0 || text.indexOf(u':', colon + 1) >= 0)
        return false;
    // Besides the colon only spaces and tabs may appear. Example: " : " passes, "" and "::" fail,
    // and ": ;" fails on the semicolon.
    for (const QChar c : text) {
        if (c != u':' && !blanks.contains(c))
            return false;
    }
    return true;
}

struct ValueRule
{
    // The setting number the rule applies to, and the check its value must pass.
    int number;
    bool (*usable)(const QVariant &value);
};

constexpr ValueRule kValueRules[] = {
    {setting::ColonStr, IsColonText},
};

} // namespace

bool IsUsableValue(int n, const QVariant &value)
{
    // A linear scan; a number without a rule accepts any value, and only the first matching rule
    // is used.
    for (const ValueRule &rule : kValueRules) {
        if (rule.number == n)
            return rule.usable(value);
    }
    return true;
}

} // namespace skelmar::settings_table
