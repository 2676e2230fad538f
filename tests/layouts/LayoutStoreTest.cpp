// The layout folder: the list rules, name validation, whole-file saves and
// the percentages of stacked panels.
#include "layouts/LayoutStore.h"
#include "common/TestSupport.h"
#include "layouts/LayoutNames.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Builds a minimal layout with a Marker value, so tests can tell which write a file came from.
TqsLayoutIni VersionOnly(const QString &marker)
{
    TqsLayoutIni ini;
    ini.SetValue(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("2.5"));
    ini.SetValue(QStringLiteral("Marker"), QStringLiteral("Value"), marker);
    return ini;
}

} // namespace

TEST(LayoutNames, Validation)
{
    struct Row
    {
        const char16_t *name;
        bool valid;
    };
    // Names may contain spaces, digits and non-ASCII letters. Empty names, path separators, "."
    // and "..", names starting with a dot, and control characters are rejected.
    const Row rows[] = {
        {u"Coding", true}, {u"My layout 2", true}, {u"Zürich", true},     {u"", false},
        {u"../x", false},  {u"a/b", false},        {u"a\\b", false},      {u".", false},
        {u"..", false},    {u".hidden", false},    {u"tab\there", false}, {u"line\nbreak", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.name).toStdString());
        EXPECT_EQ(IsValidLayoutName(QString::fromUtf16(row.name)), row.valid);
    }
    // A name of 300 characters is rejected for its length alone.
    EXPECT_FALSE(IsValidLayoutName(QString(300, QLatin1Char('x'))));
    // "Default" is protected in any case and with surrounding blanks, but a longer name that
    // merely starts with it is not.
    for (const char16_t *name : {u"Default", u"default", u"DEFAULT", u" Default "})
        EXPECT_TRUE(IsProtectedLayout(QString::fromUtf16(name)));
    EXPECT_FALSE(IsProtectedLayout(u"Defaults"));
}

TEST(LayoutNames, Percentages)
{
    struct Row
    {
        int value, dimension, percent;
    };
    // Percentages round to nearest: 1/3 gives 33 and 2/3 (66.7) gives 67. Values past the
    // dimension cap at 100, and a zero dimension gives 100.
    const Row rows[] = {{0, 400, 0},     {240, 400, 60},  {1, 3, 33},   {2, 3, 67},
                        {400, 400, 100}, {500, 400, 100}, {10, 0, 100}, {0, 0, 100}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << "/" << row.dimension);
        EXPECT_EQ(LayoutPercent(row.value, row.dimension), row.percent);
    }
    // 40% of 501 is 200.4, which gives 200. A zero dimension gives 0 whatever the percentage.
    EXPECT_EQ(FromLayoutPercent(40, 501), 200);
    EXPECT_EQ(FromLayoutPercent(60, 0), 0);
}

TEST(LayoutStore, ListRules)
{
    QTemporaryDir dir;
    const TqsLayoutStore store(dir.path());
    for (const char *name : {"Beginner", "Current", "Default", "Alpha", "__temporary_layout__"})
        ASSERT_TRUE(store.Write(QString::fromLatin1(name), VersionOnly(QString())));
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("notes.txt")), "x"));
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("Upper.SKL")), "[Version]\r\nVersion=2.5\r\n"));
    // Default first, Current never, the scratch layout deleted.
    EXPECT_EQ(store.ListLayouts(), QStringList({"Default", "Alpha", "Beginner", "Upper"}));
    // The scratch layout's file is gone once the list has been taken.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("__temporary_layout__.skl"))));
    EXPECT_EQ(store.CountLayouts(), 4);
    // "Current" is left out of the list but still exists. Lookups ignore case, and an empty name
    // never exists.
    EXPECT_TRUE(store.LayoutExists(QStringLiteral("Current")));
    EXPECT_TRUE(store.LayoutExists(QStringLiteral("default")));
    EXPECT_FALSE(store.LayoutExists(QString()));
}

TEST(LayoutStore, NamesNeverLeaveTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("layouts")));
    ASSERT_TRUE(test::WriteAll(dir.filePath(QStringLiteral("x.skl")), "precious"));
    // The store folder sits beside "x.skl", so "../x" would reach that file. Write, Delete and
    // LayoutExists all refuse the name, and the file keeps its content.
    const TqsLayoutStore store(dir.filePath(QStringLiteral("layouts")));
    QString error;
    EXPECT_FALSE(store.Write(QStringLiteral("../x"), VersionOnly(QString()), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(store.Delete(QStringLiteral("../x")));
    EXPECT_FALSE(store.LayoutExists(QStringLiteral("../x")));
    EXPECT_EQ(test::ReadAll(dir.filePath(QStringLiteral("x.skl"))), QByteArray("precious"));
}

TEST(LayoutStore, SavingReplacesWholeAndFindsNamesWithoutCase)
{
    QTemporaryDir dir;
    // The folder does not exist yet, and the first Write still succeeds.
    const TqsLayoutStore store(dir.filePath(QStringLiteral("new/layouts")));
    ASSERT_TRUE(store.Write(QStringLiteral("Coding"), VersionOnly(QStringLiteral("one"))));
    const QString file = store.LayoutFileName(QStringLiteral("Coding"));
    // A read-only layout is still replaced, and only through a new file.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    ASSERT_TRUE(store.Write(QStringLiteral("coding"), VersionOnly(QStringLiteral("two"))));
    // Only one layout remains, under its first spelling, and reading it in any case gives the
    // second marker.
    EXPECT_EQ(store.ListLayouts(), QStringList({"Coding"}));
    TqsLayoutIni read;
    ASSERT_TRUE(store.Read(QStringLiteral("CODING"), read));
    EXPECT_EQ(read.Value(QStringLiteral("Marker"), QStringLiteral("Value")), QStringLiteral("two"));
    EXPECT_TRUE(store.Delete(QStringLiteral("Coding")));
    EXPECT_FALSE(store.Read(QStringLiteral("Coding"), read));
}

TEST(LayoutStore, SeedsShippedLayoutsOnlyWhereMissing)
{
    QTemporaryDir dir;
    const QString shipped = dir.filePath(QStringLiteral("shipped"));
    ASSERT_TRUE(QDir().mkpath(shipped));
    ASSERT_TRUE(test::WriteAll(shipped + QStringLiteral("/Default.skl"), "[Marker]\r\nValue=shipped\r\n"));
    ASSERT_TRUE(test::WriteAll(shipped + QStringLiteral("/Minimal.skl"), "[Marker]\r\nValue=shipped\r\n"));
    const TqsLayoutStore store(dir.filePath(QStringLiteral("user")));
    ASSERT_TRUE(store.Write(QStringLiteral("Minimal"), VersionOnly(QStringLiteral("mine"))));
    // Seeding copies the shipped "Default", which is missing, but leaves the user's own "Minimal"
    // as it was.
    store.SeedFrom(shipped);
    TqsLayoutIni read;
    ASSERT_TRUE(store.Read(QStringLiteral("Default"), read));
    EXPECT_EQ(read.Value(QStringLiteral("Marker"), QStringLiteral("Value")), QStringLiteral("shipped"));
    ASSERT_TRUE(store.Read(QStringLiteral("Minimal"), read));
    EXPECT_EQ(read.Value(QStringLiteral("Marker"), QStringLiteral("Value")), QStringLiteral("mine"));
}

TEST(LayoutStore, StartingLayoutSetting)
{
    Settings settings = Settings::InMemory();
    SetStartingLayout(settings, QStringLiteral("Beginner"));
    EXPECT_EQ(GetStartingLayout(settings), QStringLiteral("Beginner"));
    // "(None)" and a name of only blanks both clear the setting, so the getter returns an empty
    // string.
    SetStartingLayout(settings, QStringLiteral("(None)"));
    EXPECT_EQ(GetStartingLayout(settings), QString());
    SetStartingLayout(settings, QStringLiteral("Minimal"));
    SetStartingLayout(settings, QStringLiteral("  "));
    EXPECT_EQ(GetStartingLayout(settings), QString());
}
