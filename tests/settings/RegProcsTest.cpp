/*
 * Tests the registry-style procedures over the store SettingsFixture provides: string and binary
 * values with defaults, lists and name/data pair lists that replace their whole key, recursive key
 * deletion, root names, the app-paths calls, and a colour dialog's custom-colour lines. Several
 * tests call Restart() between writing and reading and expect the same values back.
 */
#include "SettingsFixture.h"
#include "settings/u_RegProcs.h"

using namespace skelmar;
using namespace skelmar::test;

namespace {
// One backslash-separated key path shared by the tests; kKey + "\\Child" and similar strings build
// sub-keys of it.
const QString kKey = QStringLiteral("Software\\Halvern\\Skelmar\\2.5\\SavedCombo\\FindText");
}

class RegProcsTest : public SettingsFixture
{
};

// Reading a missing value returns the given default and creates no key. An empty string, once
// written, reads as empty rather than as the default. Value names match regardless of case ("V"
// finds "v"), and deleting the value brings the default back.
TEST_F(RegProcsTest, StringsReadTheirDefaultUntilWritten)
{
    EXPECT_EQ(RegReadString(kKey, QStringLiteral("v"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_FALSE(RegValueExists(kKey, QStringLiteral("v")));
    EXPECT_FALSE(RegKeyExists(kKey));
    ASSERT_TRUE(RegWriteString(kKey, QStringLiteral("v"), QString()));
    EXPECT_TRUE(RegKeyExists(kKey));
    EXPECT_TRUE(RegValueExists(kKey, QStringLiteral("V")));
    EXPECT_EQ(RegReadString(kKey, QStringLiteral("v"), QStringLiteral("dflt")), QString());
    ASSERT_TRUE(RegDeleteValue(kKey, QStringLiteral("v")));
    EXPECT_EQ(RegReadString(kKey, QStringLiteral("v"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    // A value that is not text reads as the default.
    ASSERT_TRUE(RegWriteBinary(kKey, QStringLiteral("bin"), QByteArray("ab")));
    EXPECT_EQ(RegReadString(kKey, QStringLiteral("bin"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    // Roots are separate.
    EXPECT_EQ(RegReadString(kKey, QStringLiteral("bin"), QStringLiteral("lm"), RegRoot::LocalMachine),
              QStringLiteral("lm"));
}

// RegWriteList replaces the whole key, so the earlier child key is gone. Reading fills read with
// the stored entries only, dropping the "stale" element it held, and an entry containing "=" comes
// back unchanged.
TEST_F(RegProcsTest, ListsReplaceTheWholeKeyInOrder)
{
    const QStringList first = {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c=d"),
                               QStringLiteral("e")};
    ASSERT_TRUE(RegWriteString(kKey + "\\Child", QStringLiteral("x"), QStringLiteral("y")));
    ASSERT_TRUE(RegWriteList(kKey, first));
    QStringList read = {QStringLiteral("stale")};
    ASSERT_TRUE(RegReadList(kKey, read));
    EXPECT_EQ(read, first);
    // The old sub-keys went with the key.
    EXPECT_FALSE(RegKeyExists(kKey + "\\Child"));

    // Rewriting drops entries that are gone and takes the new order, even for
    // names that stay.
    const QStringList second = {QStringLiteral("e"), QStringLiteral("new"), QStringLiteral("b")};
    ASSERT_TRUE(RegWriteList(kKey, second));
    Restart();
    ASSERT_TRUE(RegReadList(kKey, read));
    EXPECT_EQ(read, second);

    // Names differing only in case are one entry: the first spelling and place win.
    ASSERT_TRUE(
        RegWriteList(kKey, {QStringLiteral("Same"), QStringLiteral("other"), QStringLiteral("SAME")}));
    ASSERT_TRUE(RegReadList(kKey, read));
    EXPECT_EQ(read, (QStringList{QStringLiteral("Same"), QStringLiteral("other")}));

    // An empty list makes RegReadList return false and leaves read empty.
    ASSERT_TRUE(RegWriteList(kKey, {}));
    EXPECT_FALSE(RegReadList(kKey, read));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(RegProcsTest, PairListsKeepNamesDataAndOrder)
{
    // Names may hold slashes and backslashes, and data may be empty or hold "=" and CR LF. All
    // pairs come back equal and in order after Restart, and writing a one-pair list then leaves
    // only that pair.
    const RegPairList pairs = {{QStringLiteral("/var/www"), QStringLiteral("http://localhost/")},
                               {QStringLiteral("a"), QString()},
                               {QStringLiteral("\\\\server\\share"), QStringLiteral("x=y\r\nz")}};
    ASSERT_TRUE(RegWritePairList(kKey, pairs));
    Restart();
    RegPairList read;
    ASSERT_TRUE(RegReadPairList(kKey, read));
    EXPECT_EQ(read, pairs);
    ASSERT_TRUE(RegWritePairList(kKey, {pairs[2]}));
    ASSERT_TRUE(RegReadPairList(kKey, read));
    EXPECT_EQ(read, RegPairList{pairs[2]});
}

TEST_F(RegProcsTest, DeleteKeyTakesSubKeys)
{
    // Writing two levels down creates the middle keys, and deleting kKey removes all of them.
    ASSERT_TRUE(RegWriteString(kKey + "\\A\\B", QStringLiteral("v"), QStringLiteral("1")));
    ASSERT_TRUE(RegDeleteKey(kKey));
    EXPECT_FALSE(RegKeyExists(kKey + "\\A"));
    EXPECT_FALSE(RegKeyExists(kKey));
}

TEST(RegProcs, RootNames)
{
    // Each root maps to its HKEY name; a value outside the enum, 99, is named as the current-user
    // root.
    const std::pair<RegRoot, const char *> cases[] = {
        {RegRoot::ClassesRoot, "HKEY_CLASSES_ROOT"},
        {RegRoot::CurrentUser, "HKEY_CURRENT_USER"},
        {RegRoot::LocalMachine, "HKEY_LOCAL_MACHINE"},
        {RegRoot::Users, "HKEY_USERS"},
        {RegRoot::PerformanceData, "HKEY_PERFORMANCE_DATA"},
        {RegRoot::CurrentConfig, "HKEY_CURRENT_CONFIG"},
        {RegRoot::DynData, "HKEY_DYN_DATA"},
        {static_cast<RegRoot>(99), "HKEY_CURRENT_USER"},
    };
    for (const auto &[root, name] : cases)
        EXPECT_EQ(RegRootName(root), QLatin1String(name));
}

TEST_F(RegProcsTest, AppPathsAreNotUsedOnThisPlatform)
{
    // AppPathsSet reports success but stores nothing: the read returns an empty string and no
    // local-machine store file appears.
    EXPECT_TRUE(AppPathsSet(QStringLiteral("skelmar"), QStringLiteral("/opt/skelmar")));
    EXPECT_EQ(AppPathsGet(QStringLiteral("skelmar")), QString());
    EXPECT_FALSE(QFile::exists(Store().FilePath(RegRoot::LocalMachine)));
}

TEST_F(RegProcsTest, CustomColorsDefaultToWhiteAndRoundTrip)
{
    const QString key = QStringLiteral("Software\\Halvern\\Skelmar\\2.5\\DlgCustomColors");
    // A key that was never written still gives kCustomColorCount lines, lettered from A, each
    // white.
    QStringList lines = LoadCustomColorLines(key);
    ASSERT_EQ(lines.size(), kCustomColorCount);
    EXPECT_EQ(lines.first(), QStringLiteral("ColorA=FFFFFF"));
    EXPECT_EQ(lines.last(), QStringLiteral("ColorP=FFFFFF"));

    lines[1] = CustomColorLine(1, 0x0000FF); // red in 0xBBGGRR
    // Color17 lies beyond the saved lines, and SaveCustomColorLines removes it. Stored values are
    // numbered from 1, so Color3 holds the third line, letter C.
    ASSERT_TRUE(RegWriteString(key + "\\CustomColors", QStringLiteral("Color17"), QStringLiteral("stale")));
    ASSERT_TRUE(SaveCustomColorLines(key, lines));
    Restart();
    EXPECT_FALSE(RegValueExists(key + "\\CustomColors", QStringLiteral("Color17")));
    const QStringList loaded = LoadCustomColorLines(key);
    EXPECT_EQ(loaded, lines);
    EXPECT_EQ(loaded[1], QStringLiteral("ColorB=0000FF"));

    // An empty stored line falls back to white with the letter of its place.
    ASSERT_TRUE(RegWriteString(key + "\\CustomColors", QStringLiteral("Color3"), QString()));
    EXPECT_EQ(LoadCustomColorLines(key)[2], QStringLiteral("ColorC=FFFFFF"));
}

TEST(RegProcs, CustomColorLineValues)
{
    // The text after "=" is hex in either case, up to 0xFFFFFF, and may be shorter than six
    // digits. An empty value, a missing "=", a non-hex digit or a value over 0xFFFFFF gives no
    // value.
    const std::pair<const char *, std::optional<quint32>> cases[] = {
        {"ColorA=FFFFFF", 0xFFFFFF},      {"ColorB=0000ff", 0x0000FF}, {"ColorC=80", 0x80},
        {"ColorD=", std::nullopt},        {"ColorE", std::nullopt},    {"ColorF=GG0000", std::nullopt},
        {"ColorG=1000000", std::nullopt},
    };
    for (const auto &[line, value] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(CustomColorLineValue(QLatin1String(line)), value);
    }
    // Index 15 gives the letter P, and the value is written as six upper-case hex digits.
    EXPECT_EQ(CustomColorLine(15, 0xABCDEF), QStringLiteral("ColorP=ABCDEF"));
}
