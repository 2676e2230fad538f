// The stored lists of external browsers and programs.
#include "web/u_ExternalBrowsers.h"

#include "common/TestSupport.h"
#include "settings/u_RegProcs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Exercises the stored browser and program lists through the settings store. Saving and reading
// back keeps the order, and lookup and removal by name ignore letter case. A list that breaks a
// rule is refused with an error text, and the stored list is left as it was. Adding a browser
// needs a file that exists and is not already listed. SetUp deletes both list keys, so every test
// starts from empty lists and no test depends on what another wrote.
class ExternalListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteKey(ExternalBrowsersKey());
        RegDeleteKey(ExternalAppsKey());
    }
};

TEST_F(ExternalListsTest, BrowsersKeepTheirOrder)
{
    const QStringList names = {QStringLiteral("Zeta"), QStringLiteral("Alpha")};
    const QStringList paths = {QStringLiteral("/opt/z"), QStringLiteral("/opt/a")};
    ASSERT_TRUE(SaveExternalBrowsers(names, paths));
    QStringList readNames, readPaths;
    ASSERT_TRUE(GetExternalBrowsers(readNames, readPaths));
    EXPECT_EQ(readNames, names);
    EXPECT_EQ(readPaths, paths);
    // Lookup by name ignores case: "alpha" finds the entry saved as "Alpha".
    EXPECT_EQ(GetExternalBrowserPath(QStringLiteral("alpha")), QStringLiteral("/opt/a"));
    // Removing "ZETA" takes out "Zeta", so one of the two entries is left.
    EXPECT_TRUE(RemoveExternalBrowser(QStringLiteral("ZETA")));
    EXPECT_EQ(GetExternalBrowserCount(), 1);
}

// A list that is refused leaves the stored one whole.
TEST_F(ExternalListsTest, ABadListIsRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(SaveExternalBrowsers({QStringLiteral("A")}, {QStringLiteral("/opt/a")}));
    struct Case
    {
        const char *name;
        QStringList names;
        QStringList paths;
    };
    // Each case breaks one rule: names and paths differ in length, a blank name, a blank path (a
    // single space counts as blank), two names that differ only in case, or a backslash in a name.
    const Case cases[] = {
        {"lengths differ", {QStringLiteral("B")}, {}},
        {"empty name", {QString()}, {QStringLiteral("/opt/b")}},
        {"empty path", {QStringLiteral("B")}, {QStringLiteral(" ")}},
        {"same name twice",
         {QStringLiteral("B"), QStringLiteral("b")},
         {QStringLiteral("/1"), QStringLiteral("/2")}},
        {"separator in name", {QStringLiteral("B\\C")}, {QStringLiteral("/opt/b")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(SaveExternalBrowsers(c.names, c.paths, &error));
        EXPECT_FALSE(error.isEmpty());
        QStringList names, paths;
        GetExternalBrowsers(names, paths);
        // After each refusal the list saved before the loop must still read back as just "A".
        EXPECT_EQ(names, QStringList{QStringLiteral("A")});
    }
}

TEST_F(ExternalListsTest, AddingAListedExecutableDoesNothing)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("browser"));
    ASSERT_TRUE(test::WriteAll(exe, "#!/bin/sh\n"));
    EXPECT_TRUE(AddExternalBrowser(QStringLiteral("One"), exe));
    // The "./" path names the same file as the first entry and is refused. "none" does not exist
    // and is refused too, so the count stays at one.
    EXPECT_FALSE(AddExternalBrowser(QStringLiteral("Two"), dir.filePath(QStringLiteral("./browser"))));
    EXPECT_FALSE(AddExternalBrowser(QStringLiteral("Three"), dir.filePath(QStringLiteral("none"))));
    EXPECT_EQ(GetExternalBrowserCount(), 1);
}

TEST_F(ExternalListsTest, ProgramsRoundTrip)
{
    // A stored value splits at '>' into program path and parameter text. Without '>' the
    // parameters are empty.
    EXPECT_EQ(ParseAppValue(QStringLiteral("N"), QStringLiteral("/bin/x>\"%2\" -a")),
              (TqsAppRec{QStringLiteral("N"), QStringLiteral("/bin/x"), QStringLiteral("\"%2\" -a")}));
    EXPECT_EQ(ParseAppValue(QStringLiteral("N"), QStringLiteral("/bin/x")),
              (TqsAppRec{QStringLiteral("N"), QStringLiteral("/bin/x"), QString()}));
    const TqsAppRecArray apps = {
        {QStringLiteral("Editor"), QStringLiteral("/bin/ed"), QStringLiteral("\"%1\"")},
        {QStringLiteral("Ftp"), QStringLiteral("/bin/ftp"), QString()}};
    ASSERT_TRUE(SaveExternalApps(apps));
    TqsAppRecArray read;
    ASSERT_TRUE(GetExternalApps(read));
    EXPECT_EQ(read, apps);
    EXPECT_EQ(GetExternalAppPath(QStringLiteral("ftp")), QStringLiteral("/bin/ftp"));
    EXPECT_TRUE(RemoveExternalApp(QStringLiteral("Ftp")));
    // A second removal of the same name returns false because no entry matches any more.
    EXPECT_FALSE(RemoveExternalApp(QStringLiteral("Ftp")));
    ASSERT_TRUE(GetExternalApps(read));
    EXPECT_EQ(read.size(), 1);
}

} // namespace
} // namespace skelmar
