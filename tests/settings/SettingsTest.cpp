/*
 * Tests the Settings layer over a registry store that is fresh for each test. It covers the table
 * of setting names, kinds and defaults, folder defaults under the AppPaths folders, the text form
 * values are stored in, how stored text converts on read and when that is logged, passwords kept
 * outside the settings file, and export. Stored reads the raw store entry behind a setting number,
 * bypassing Settings' cache, so a test can check what was written rather than what Settings hands
 * back. MemorySecrets keeps secrets in a plain map that a test can inspect and change directly.
 */
#include "SettingsFixture.h"
#include "base/AppPaths.h"
#include "settings/SettingsTexts.h"
#include "settings/u_RegProcs.h"

#include <QFileInfo>
#include <QSet>

#include <map>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Looks up setting n's key and value name in the current-user root; nullptr means nothing is
// stored, which the tests use to prove that values equal to the default leave no entry.
const RegValue *Stored(int n)
{
    const SettingName name = Settings::NameOf(n);
    return RegistryStore::Instance().ReadValue(RegRoot::CurrentUser, name.key, name.valueName);
}

// Read gives nullopt for an unknown name, Write overwrites any earlier secret, and Remove reports
// success even when the name was absent.
class MemorySecrets : public ISecretStore
{
public:
    std::optional<QString> Read(const QString &name) override
    {
        const auto it = secrets.find(name);
        return it == secrets.end() ? std::nullopt : std::optional(it->second);
    }
    bool Write(const QString &name, const QString &secret) override
    {
        secrets[name] = secret;
        return true;
    }
    bool Remove(const QString &name) override
    {
        secrets.erase(name);
        return true;
    }
    std::map<QString, QString> secrets;
};

} // namespace

// The fixture's SetUp runs first, so the store folder already points at the temporary folder;
// TearDown undoes the two steps in the reverse order.
class SettingsTest : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Folder() ends in '/', so the user folder becomes "<temp>/user"; the data folder is left
        // as AppPaths gives it.
        AppPaths::SetUserFolder(Folder() + QStringLiteral("user"));
    }
    void TearDown() override
    {
        AppPaths::SetUserFolder(QString());
        SettingsFixture::TearDown();
    }
    // Both read AppPaths at call time, so expected paths follow whatever SetUp installed.
    static QString User() { return AppPaths::UserFolder(); }
    static QString Data() { return AppPaths::DataFolder(); }
};

TEST_F(SettingsTest, EverySettingHasAUniqueNameAndADefaultOfItsKind)
{
    QSet<QString> seen;
    int listed = 0;
    for (int n = 0; n < setting::kSettingCount; ++n) {
        SCOPED_TRACE(n);
        const auto kind = Settings::KindOf(n);
        const SettingName name = Settings::NameOf(n);
        // A number has a kind exactly when it has a value name; numbers with neither are gaps in
        // the table and are skipped below.
        EXPECT_EQ(kind.has_value(), !name.valueName.isEmpty());
        if (!kind)
            continue;
        ++listed;
        // Lowercased because the store matches key and value names regardless of case, so "A\b"
        // and "a\B" would be the same entry.
        const QString full = (name.key + QLatin1Char('\\') + name.valueName).toLower();
        EXPECT_FALSE(seen.contains(full)) << full.toStdString();
        seen.insert(full);
        const QVariant def = S().DefaultValue(n);
        // Bool maps to QMetaType::Bool, Int to Int, and every other kind to QString.
        const QMetaType::Type expected = *kind == SettingKind::Bool  ? QMetaType::Bool
                                         : *kind == SettingKind::Int ? QMetaType::Int
                                                                     : QMetaType::QString;
        EXPECT_EQ(def.typeId(), int(expected));
    }
    // Keeps an empty table from passing every check above vacuously.
    EXPECT_GT(listed, 0);
}

TEST_F(SettingsTest, NamesOfSettingsWhoseIdentifiersDifferFromTheirValueNames)
{
    EXPECT_EQ(Settings::NameOf(setting::ColonStr).key, SettingsRootKey());
    EXPECT_EQ(Settings::NameOf(setting::ColonStr).valueName, QStringLiteral("ColonStr"));
    EXPECT_EQ(Settings::NameOf(setting::PreviewRemoveLinks).key,
              SettingsRootKey() + QStringLiteral("\\Preview"));
    EXPECT_EQ(Settings::NameOf(setting::PreviewRemoveLinks).valueName, QStringLiteral("RemoveLinks"));
    EXPECT_EQ(Settings::NameOf(setting::RemoveLinks).key, SettingsRootKey() + QStringLiteral("\\LinkWiz"));
    EXPECT_EQ(Settings::NameOf(setting::ShowPreviewNotRead).key,
              SettingsRootKey() + QStringLiteral("\\SKLite"));
    EXPECT_EQ(Settings::NameOf(setting::ShowPreviewNotRead).valueName, QStringLiteral("ShowPreview"));
    // Number 10 has no table entry, so its value name is empty.
    EXPECT_EQ(Settings::NameOf(10).valueName, QString());
}

TEST_F(SettingsTest, DefaultsOfEachKind)
{
    // Colors above 0x7FFFFFFF, such as 0x80000018u, do not fit in int; int(...) wraps them to
    // negative numbers, the form Value returns them in.
    const std::pair<int, QVariant> cases[] = {
        {setting::FirstRun, true},
        {setting::NoExtIsHTML, false},
        {setting::ShowPreviewNotRead, true},
        {setting::PreviewRemoveLinks, false},
        {setting::IgnoreWheelEvents, false},
        {setting::ForceMappedRefresh, false},
        {setting::StartupAction, 0},
        {setting::ColorFormat, 1},
        {setting::HTTPTimeout, 15000},
        {setting::AssignedPropColor, 0xFF0000},
        {setting::RuleMarkColor, int(0x80000018u)},
        {setting::BackColor, int(0x80000005u)},
        {setting::HighlightTextColor, int(0x8000000Eu)},
        {setting::CssExtensions, QStringLiteral("css;")},
        {setting::ColonStr, QStringLiteral(" : ")},
        {setting::FontSize, QStringLiteral("9")},
        {setting::W3CValidatorWarnLevel, QStringLiteral("2")},
        {setting::AutoReplaceTriggers, QStringLiteral("\\n\\t\\s")},
        {setting::AutoCompleteBraceStr, QStringLiteral("\r\t|\r}")},
        {setting::ActiveSweeper, QStringLiteral("Skelmar Default")},
        {setting::HTMLTempFile, QStringLiteral("_sktmp2")},
        {setting::LastWebView, QString()},
        {setting::Media, QString()},
        {setting::BinExtensions,
         QStringLiteral(
             "gif;jpg;jpeg;png;bmp;;mdb;mde;exe;dll;zip;cab;class;tar;mp3;wav;mdi;midi;mpg;mpeg;avi;doc;"
             "xls;pdf")},
        {setting::LinkFilter, QStringLiteral("htm;html;cfm;cfml;asa;asp;inc;jsp;php;php3;shtm;shtml;xhtml;")},
        {setting::ProxyUserPwd, QString()},
        {10, QString()},
    };
    // A number without a table entry, such as 10, reads as an empty string rather than failing.
    for (const auto &[n, expected] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(S().Value(n), expected);
    }
    // In the source "\\n\\t\\s" is six characters, backslash-letter pairs, not a newline and a
    // tab; the size check proves the default keeps those spellings.
    EXPECT_EQ(S().Str(setting::AutoReplaceTriggers).size(), 6);
    // Only the path end is checked, so the host part of the default may change without breaking
    // this test.
    EXPECT_TRUE(S().Str(setting::W3CValidatorURL).endsWith(QStringLiteral("/css-validator/validator")));
    EXPECT_EQ(GetVersionText(), QStringLiteral("Version 2.5"));
}

TEST_F(SettingsTest, FolderDefaultsLieInTheDataAndUserFoldersAndEndInASeparator)
{
    // UserDir is expected to be User() itself, so the user folder as AppPaths gives it already
    // ends in a separator, and sub folders are appended straight after it, e.g. User() + "sites/".
    const std::pair<int, QString> cases[] = {
        {setting::UserDir, User()},
        {setting::SiteDir, User() + "sites/"},
        {setting::ExportDir, User()},
        {setting::CssTemplates, User() + "templates/"},
        {setting::CssFileDir, User() + "templates/"},
        {setting::URLDir, User() + "templates/"},
        {setting::StyleSheetExportDir, User() + "templates/"},
        {setting::PreviewFileDir, User() + "preview/"},
        {setting::HtmlTemplates, User() + "preview/"},
        {setting::Layouts, User() + "layouts/"},
        {setting::Sweepers, User() + "sweepers/"},
        {setting::HelpRootDir, Data() + "help/"},
        {setting::CSSHelpDir, Data() + "help/WDG CSS Reference/"},
        {setting::CSSDefDir, Data() + "cssdefs/"},
        {setting::ShortcutFile, User() + "shortcut.dat"},
        {setting::DefaultShortcutFile, Data() + "shortcut.def"},
        {setting::ErrorLog, User() + "skerror.log"},
        {setting::PropertySupportFile, Data() + "cssdefs/property.dat"},
        {setting::StyleWizPreview, User() + "preview/wizard.htm"},
    };
    for (const auto &[n, expected] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(S().Str(n), expected);
    }
}

TEST_F(SettingsTest, FolderValuesGetTheirSeparatorAndDerivedFoldersFollow)
{
    // A separator is added only when missing, of the kind last used in the value: "C:\\skel" gains
    // a backslash, "C:\\skel/x" a slash, "rel" with none gains a slash, and an empty value stays
    // empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/srv/skel"), QStringLiteral("/srv/skel/")},
        {QStringLiteral("/srv/skel/"), QStringLiteral("/srv/skel/")},
        {QStringLiteral("C:\\skel"), QStringLiteral("C:\\skel\\")},
        {QStringLiteral("C:\\skel/x"), QStringLiteral("C:\\skel/x/")},
        {QStringLiteral("rel"), QStringLiteral("rel/")},
        {QString(), QString()},
    };
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored.toStdString());
        // Written at the raw value name, bypassing Settings, and Forget then drops the cache so
        // the next Str reads and normalizes the stored text.
        ASSERT_TRUE(
            RegWriteString(Settings::NameOf(setting::UserDir).key, QStringLiteral("UserDir"), stored));
        S().Forget();
        EXPECT_EQ(S().Str(setting::UserDir), expected);
        // Layouts has no stored value, so its default is derived from the normalized UserDir:
        // "/srv/skel/" gives "/srv/skel/layouts/".
        if (!expected.isEmpty()) {
            EXPECT_EQ(S().Str(setting::Layouts), expected + QStringLiteral("layouts/"));
        }
    }
    // A folder set during the run reads back with its separator at once.
    ASSERT_TRUE(S().SetValue(setting::SiteDir, QStringLiteral("/srv/sites")));
    // A folder set through Settings reads back normalized at once, without a restart.
    EXPECT_EQ(S().Str(setting::SiteDir), QStringLiteral("/srv/sites/"));
}

TEST_F(SettingsTest, OnlyValuesThatDifferFromTheDefaultAreStored)
{
    // Booleans are stored as "-1" / "0", integers in decimal, text as it is.
    struct Case
    {
        int n;
        QVariant changed;
        const char *storedText;
        QVariant readBack;
        QVariant backToDefault;
    };
    // changed is written, storedText is the raw text expected in the store, readBack is what Value
    // returns after a restart, and backToDefault is a value that counts as the default and must
    // remove the entry. TabWidth's "4" as text and HelpRootDir's folder without its separator both
    // count, and 0x80000012 as a signed 32-bit number is -2147483630.
    const Case cases[] = {
        {setting::RestoreFiles, false, "0", false, true},
        {setting::NoExtIsHTML, true, "-1", true, false},
        {setting::TabWidth, 8, "8", 8, QStringLiteral("4")},
        {setting::ForeColor, int(0x80000012u), "-2147483630", int(0x80000012u), int(0x80000008u)},
        {setting::ColonStr, QStringLiteral(":"), ":", QStringLiteral(":"), QStringLiteral(" : ")},
        {setting::HelpRootDir, QStringLiteral("/opt/help"), "/opt/help", QStringLiteral("/opt/help/"),
         Data() + QStringLiteral("help")},
        {setting::PreviewRemoveLinks, true, "-1", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        // Setting the default first must leave no entry, whatever the store held before.
        EXPECT_TRUE(S().SetValue(c.n, S().DefaultValue(c.n)));
        EXPECT_EQ(Stored(c.n), nullptr);

        EXPECT_TRUE(S().SetValue(c.n, c.changed));
        const RegValue *stored = Stored(c.n);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->text, QString::fromUtf8(c.storedText));
        // Restart drops the cache, so the read back goes through the stored text.
        Restart();
        EXPECT_EQ(S().Value(c.n), c.readBack);

        // Writing the default removes the entry rather than storing it, and the restart proves the
        // removal reached the file.
        EXPECT_TRUE(S().SetValue(c.n, c.backToDefault));
        EXPECT_EQ(Stored(c.n), nullptr);
        Restart();
        EXPECT_EQ(Stored(c.n), nullptr);
    }
    // Nothing else was written along the way.
    EXPECT_TRUE(Store().ValueNames(RegRoot::CurrentUser, SettingsRootKey()).isEmpty());
}

TEST_F(SettingsTest, TypedAccessorsReadAndWriteTheirRow)
{
    EXPECT_FALSE(S().WordWrap());
    EXPECT_EQ(S().TabWidth(), 4);
    EXPECT_EQ(S().ColonStr(), QStringLiteral(" : "));
    ASSERT_TRUE(S().SetWordWrap(true));
    ASSERT_TRUE(S().SetTabWidth(8));
    ASSERT_TRUE(S().SetColonStr(QStringLiteral(":")));
    ASSERT_TRUE(S().SetPreviewRemoveLinks(true));
    const std::pair<int, const char *> stored[] = {
        {setting::WordWrap, "-1"},
        {setting::TabWidth, "8"},
        {setting::ColonStr, ":"},
        {setting::PreviewRemoveLinks, "-1"},
    };
    for (const auto &[n, text] : stored) {
        SCOPED_TRACE(n);
        ASSERT_NE(Stored(n), nullptr);
        EXPECT_EQ(Stored(n)->text, QString::fromUtf8(text));
    }
    // The Link Wizard's value of the same name is another setting.
    EXPECT_FALSE(S().RemoveLinks());
    Restart();
    EXPECT_TRUE(S().WordWrap());
    EXPECT_EQ(S().TabWidth(), 8);
    EXPECT_EQ(S().ColonStr(), QStringLiteral(":"));
}

// Tests and runs without the user's settings use a settings object over
// memory: it must start from the same defaults and keep values in the same
// stored form, or they would test another program.
TEST_F(SettingsTest, InMemorySettingsHaveTheStoresDefaultsAndStoredForms)
{
    // Every number, table gaps included, must read the same from memory as from the empty store.
    Settings memory = Settings::InMemory();
    for (int n = 0; n < setting::kSettingCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(memory.Value(n), S().Value(n));
    }
    struct Case
    {
        int n;
        QVariant changed;
        const char *storedText;
    };
    const Case cases[] = {
        {setting::RestoreFiles, false, "0"},
        {setting::EnableRuleCollapsing, true, "-1"},
        {setting::TabWidth, QStringLiteral("8"), "8"},
        {setting::ColonStr, QStringLiteral(":"), ":"},
        {setting::HelpRootDir, QStringLiteral("/opt/help"), "/opt/help"},
        {setting::HTTPPassword, QStringLiteral("pw"), "pw"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        // Both objects go through the same steps: nothing stored at first, then exactly the stored
        // text after the set, e.g. TabWidth given as the string "8" stores "8". Forget only drops
        // the cache, so the comparison below expects both to read the changed value back from what
        // they stored.
        for (Settings *settings : {&memory, &S()}) {
            EXPECT_EQ(settings->StoredText(c.n), std::nullopt);
            ASSERT_TRUE(settings->SetValue(c.n, c.changed));
            EXPECT_EQ(settings->StoredText(c.n), QString::fromUtf8(c.storedText));
            settings->Forget();
        }
        EXPECT_EQ(memory.Value(c.n), S().Value(c.n));
        for (Settings *settings : {&memory, &S()}) {
            // Writing the default clears the stored text on both objects.
            ASSERT_TRUE(settings->SetValue(c.n, settings->DefaultValue(c.n)));
            EXPECT_EQ(settings->StoredText(c.n), std::nullopt);
        }
    }
}

TEST_F(SettingsTest, DeleteSettingBringsBackTheDefault)
{
    ASSERT_TRUE(S().SetValue(setting::ColorFormat, 3));
    EXPECT_EQ(S().Int(setting::ColorFormat), 3);
    // Remove drops the stored entry and the cached value, so the read falls back to ColorFormat's
    // default of 1.
    ASSERT_TRUE(S().Remove(setting::ColorFormat));
    EXPECT_EQ(Stored(setting::ColorFormat), nullptr);
    EXPECT_EQ(S().Int(setting::ColorFormat), 1);
}

TEST_F(SettingsTest, DerivedDefaultsAreTakenAtTheFirstReadAndThenCached)
{
    // BinExtensions' default is ImgExtensions followed by ";mdb;...", so "png;" gives
    // "png;;mdb;...".
    ASSERT_TRUE(S().SetValue(setting::ImgExtensions, QStringLiteral("png;")));
    EXPECT_TRUE(S().Str(setting::BinExtensions).startsWith(QStringLiteral("png;;mdb;")));
    // The derived default was cached at the first read, so the new ImgExtensions does not show
    // until the restart.
    ASSERT_TRUE(S().SetValue(setting::ImgExtensions, QStringLiteral("svg;")));
    EXPECT_TRUE(S().Str(setting::BinExtensions).startsWith(QStringLiteral("png;;mdb;")));
    Restart();
    EXPECT_TRUE(S().Str(setting::BinExtensions).startsWith(QStringLiteral("svg;;mdb;")));
    // The derived value itself was never stored.
    EXPECT_EQ(Stored(setting::BinExtensions), nullptr);
}

// ForceMappedRefresh is derived from SyncMode5 under the Internet Settings key: 3 gives false, 0
// and 2 give true, whether the value is stored as an integer or as text.
TEST_F(SettingsTest, ForceMappedRefreshFollowsTheBrowserCacheMode)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
    const std::pair<RegValue, bool> cases[] = {
        {RegValue::Integer(3), false},
        {RegValue::Integer(0), true},
        {RegValue::String(QStringLiteral("3")), false},
        {RegValue::String(QStringLiteral("2")), true},
    };
    for (const auto &[value, expected] : cases) {
        ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, key, QStringLiteral("SyncMode5"), value));
        // Forget is needed on each pass because the derived value is cached after its first read.
        S().Forget();
        EXPECT_EQ(S().Bool(setting::ForceMappedRefresh), expected);
    }
}

TEST_F(SettingsTest, NumbersWithoutATableEntryLiveInTheCacheOnly)
{
    // A number without a table entry is accepted but only cached: no store file is created and the
    // value is gone after the restart.
    EXPECT_TRUE(S().SetValue(10, QStringLiteral("kept for this run")));
    EXPECT_EQ(S().Value(10), QStringLiteral("kept for this run"));
    EXPECT_FALSE(QFile::exists(UserFile()));
    Restart();
    EXPECT_EQ(S().Value(10), QString());
    // Out of range numbers are refused.
    EXPECT_FALSE(S().SetValue(300, 1));
    EXPECT_FALSE(S().SetValue(-1, 1));
    EXPECT_EQ(S().Value(300), QString());
}

TEST_F(SettingsTest, StoredTextsConvertToTheKindAskedOrGiveTheDefault)
{
    struct Case
    {
        int n;
        const char *stored;
        QVariant expected;
        bool logged;
    };
    // logged says whether the reads must produce exactly one settings log line. Booleans accept
    // "0", "-1", other integers as true ("2"), spaces around (" 1 ") and "true"/"false" in any
    // case; "yes" and "" give the default with a warning. Integers past the signed range wrap, so
    // "4294967295" gives -1, while "12abc" and "" give the default 4. ColonStr keeps colons with
    // only whitespace around them, e.g. "\t:  ", and replaces " : x" or "::" with " : ".
    const Case cases[] = {
        {setting::RestoreFiles, "0", false, false},
        {setting::RestoreFiles, "-1", true, false},
        {setting::NoExtIsHTML, "2", true, false},
        {setting::NoExtIsHTML, " 1 ", true, false},
        {setting::RestoreFiles, "False", false, false},
        {setting::NoExtIsHTML, "TRUE", true, false},
        {setting::NoExtIsHTML, "yes", false, true},
        {setting::RestoreFiles, "", true, true},
        {setting::TabWidth, "12", 12, false},
        {setting::TabWidth, "-3", -3, false},
        {setting::TabWidth, "12abc", 4, true},
        {setting::TabWidth, "", 4, true},
        {setting::BackColor, "4294967295", -1, false},
        {setting::BackColor, "-2147483643", int(0x80000005u), false},
        // A ColonStr that would break the CSS written with it gives
        // the default, with a warning; the four the options offer are kept.
        {setting::ColonStr, "", QStringLiteral(" : "), true},
        {setting::ColonStr, ";", QStringLiteral(" : "), true},
        {setting::ColonStr, "/*", QStringLiteral(" : "), true},
        {setting::ColonStr, "::", QStringLiteral(" : "), true},
        {setting::ColonStr, " : x", QStringLiteral(" : "), true},
        {setting::ColonStr, ":", QStringLiteral(":"), false},
        {setting::ColonStr, " :", QStringLiteral(" :"), false},
        {setting::ColonStr, ": ", QStringLiteral(": "), false},
        {setting::ColonStr, "\t:  ", QStringLiteral("\t:  "), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " for " + std::to_string(c.n));
        const SettingName name = Settings::NameOf(c.n);
        ASSERT_TRUE(RegWriteString(name.key, name.valueName, QString::fromUtf8(c.stored)));
        S().Forget();
        // Created after the write and the Forget, so only the reads below are counted; two reads
        // with one expected line mean the conversion, and its warning, happen once and the result
        // is cached.
        SettingsLogCapture log;
        EXPECT_EQ(S().Value(c.n), c.expected);
        EXPECT_EQ(S().Value(c.n), c.expected);
        EXPECT_EQ(log.lines.size(), c.logged ? 1 : 0) << log.lines.join('\n').toStdString();
    }
}

TEST_F(SettingsTest, AValueStoredWithTheWrongTypeGivesTheDefault)
{
    const SettingName name = Settings::NameOf(setting::TabWidth);
    // TabWidth expects text; an Integer entry, even of a sensible value, is treated as wrong and
    // gives the default with one log line.
    ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, name.key, name.valueName, RegValue::Integer(8)));
    SettingsLogCapture log;
    EXPECT_EQ(S().Int(setting::TabWidth), 4);
    EXPECT_EQ(log.lines.size(), 1);
}

TEST_F(SettingsTest, TypedReadsConvertAcrossKinds)
{
    // Typed reads convert across kinds: FontSize's "9" reads as 9, TabWidth's 4 as "4", and true
    // as "-1".
    EXPECT_EQ(S().Int(setting::FontSize), 9);
    EXPECT_EQ(S().Str(setting::TabWidth), QStringLiteral("4"));
    EXPECT_EQ(S().Str(setting::RestoreFiles), QStringLiteral("-1"));
    EXPECT_TRUE(S().Bool(setting::W3CValidatorWarnLevel));
    SettingsLogCapture log;
    // " : " cannot be read as a boolean, so Bool gives false and logs once.
    EXPECT_FALSE(S().Bool(setting::ColonStr));
    EXPECT_EQ(log.lines.size(), 1);
    // A value that does not fit its setting is refused and changes nothing.
    EXPECT_FALSE(S().SetValue(setting::TabWidth, QStringLiteral("wide")));
    EXPECT_EQ(S().Int(setting::TabWidth), 4);
}

TEST_F(SettingsTest, PasswordsNeverReachTheSettingsFileAndRoundTrip)
{
    const QString proxy = QStringLiteral("pr0xy:p@ss=word");
    const QString http = QStringLiteral("h\u00e9llo-\u4e16\u754c");
    ASSERT_TRUE(S().SetValue(setting::ProxyUserName, QStringLiteral("someone")));
    ASSERT_TRUE(S().SetValue(setting::ProxyUserPwd, proxy));
    ASSERT_TRUE(S().SetValue(setting::HTTPPassword, http));
    EXPECT_EQ(S().Str(setting::ProxyUserPwd), proxy);
    Restart();
    EXPECT_EQ(S().Str(setting::ProxyUserPwd), proxy);
    EXPECT_EQ(S().Str(setting::HTTPPassword), http);

    // The user name goes to the settings file, but neither password name nor any part of the
    // passwords does.
    const QByteArray settings = ReadAll(UserFile());
    EXPECT_TRUE(settings.contains("someone"));
    EXPECT_FALSE(settings.contains("ProxyUserPwd"));
    EXPECT_FALSE(settings.contains("HTTPPassword"));
    EXPECT_FALSE(settings.contains("p@ss"));

    // SetUp installs no secret store, so the passwords go to the scrambled secret file, which must
    // be owner-only and hold neither password as plain UTF-8.
    ScrambledSecretFile fallback;
    const QFileInfo secrets(fallback.FilePath());
    ASSERT_TRUE(secrets.exists());
    EXPECT_TRUE(IsOwnerOnly(secrets.filePath()));
    const QByteArray secretText = ReadAll(fallback.FilePath());
    EXPECT_FALSE(secretText.contains(proxy.toUtf8()));
    EXPECT_FALSE(secretText.contains("p@ss"));
    EXPECT_FALSE(secretText.contains(http.toUtf8()));

    // Back to the empty default: the secret is removed.
    ASSERT_TRUE(S().SetValue(setting::ProxyUserPwd, QString()));
    EXPECT_FALSE(fallback.Read(QStringLiteral("ProxyUserPwd")).has_value());
    EXPECT_EQ(fallback.Read(QStringLiteral("HTTPPassword")), http);
}

TEST_F(SettingsTest, PasswordsGoToTheInstalledSecretStore)
{
    auto memory = std::make_unique<MemorySecrets>();
    MemorySecrets *secrets = memory.get();
    SetSecretStore(std::move(memory));
    ASSERT_TRUE(S().SetValue(setting::HTTPPassword, QStringLiteral("pw")));
    EXPECT_EQ(secrets->secrets[QStringLiteral("HTTPPassword")], QStringLiteral("pw"));
    // With a store installed, no scrambled file is created.
    EXPECT_FALSE(QFile::exists(ScrambledSecretFile().FilePath()));
    // Forget drops the cache, so the next read asks the secret store and sees a change made
    // outside Settings.
    S().Forget();
    secrets->secrets[QStringLiteral("HTTPPassword")] = QStringLiteral("changed elsewhere");
    EXPECT_EQ(S().Str(setting::HTTPPassword), QStringLiteral("changed elsewhere"));
    ASSERT_TRUE(S().Remove(setting::HTTPPassword));
    EXPECT_TRUE(secrets->secrets.empty());
}

TEST(Scramble, IsItsOwnInverseAndHidesTheText)
{
    const QString cases[] = {QString(), QStringLiteral("a"), QStringLiteral("password"),
                             QStringLiteral("\u00e9\u4e16\U0001F600"), QString(300, QLatin1Char('z'))};
    for (const QString &text : cases) {
        SCOPED_TRACE(text.toStdString());
        // Scrambling twice gives the text back, and the length never changes; only texts of six
        // characters or more must differ after scrambling, so short ones such as the empty text
        // may map to themselves.
        const QString scrambled = ScrambleText(text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_EQ(ScrambleText(scrambled), text);
        if (text.size() >= 6) {
            EXPECT_NE(scrambled, text);
        }
    }
    // Texts past 255 characters are scrambled whole, not cut.
    const QString longText(300, QLatin1Char('z'));
    // The last 45 of 300 characters lie past position 255 and must still be scrambled.
    EXPECT_NE(ScrambleText(longText).right(45), longText.right(45));
}

TEST_F(SettingsTest, ExportWritesTheSettingsButNoPasswords)
{
    ASSERT_TRUE(S().SetValue(setting::ColonStr, QStringLiteral(":")));
    ASSERT_TRUE(S().SetValue(setting::HTTPPassword, QStringLiteral("never-exported")));
    ASSERT_TRUE(
        RegWriteString(QStringLiteral("Software\\Other"), QStringLiteral("x"), QStringLiteral("not ours")));
    FakePrompt prompt;
    const QString target = Folder() + QStringLiteral("skelmar.reg");
    // Values are exported as "name=s:text", so ColonStr ":" appears as "ColonStr=s::"; passwords
    // and keys outside the settings root are left out, and one information message names the
    // target.
    ASSERT_TRUE(ExportSettings(target, &prompt));
    const QByteArray exported = ReadAll(target);
    EXPECT_TRUE(exported.contains("ColonStr=s::"));
    EXPECT_TRUE(exported.contains("[Software\\Halvern\\Skelmar\\2.5]"));
    EXPECT_FALSE(exported.contains("never-exported"));
    EXPECT_FALSE(exported.contains("not ours"));
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.kinds.front(), MessageKind::Information);
    EXPECT_EQ(prompt.messages.front(), texts::sExportSettingsDone.toString().arg(target));
}

TEST_F(SettingsTest, ExportThatCannotWriteFailsAndSaysSo)
{
    FakePrompt prompt;
    QString error;
    const QString target = Folder() + QStringLiteral("a-folder");
    ASSERT_TRUE(QDir().mkpath(target));
    // A folder at the target path makes the export fail: the error text is filled, the folder is
    // left in place and one error message is shown.
    EXPECT_FALSE(ExportSettings(target, &prompt, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isDir());
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(prompt.kinds.front(), MessageKind::Error);
    EXPECT_EQ(prompt.messages.front(), texts::sExportSettingsFailed.toString());
    // The prompt and error arguments are optional; a target whose parent folders are missing also
    // fails.
    EXPECT_FALSE(ExportSettings(Folder() + QStringLiteral("missing/dir/x.reg")));
}
