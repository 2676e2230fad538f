// Sweeper settings files: the text format, the two folders, saving.
#include "sweeper/SweeperSettings.h"
#include "common/TestSupport.h"
#include "settings/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

struct Folders
{
    QTemporaryDir dir;
    SweeperFolders folders;
    Folders()
    {
        // The user path ends in "user/sweepers/" and is not created here. The shipped path needs
        // its trailing slash because tests build file paths by appending a file name to it, as in
        // f.folders.shipped + "Compact.sks".
        folders.user = dir.filePath(QStringLiteral("user/sweepers/"));
        folders.shipped = dir.filePath(QStringLiteral("shipped/"));
    }
};

} // namespace

TEST(SweeperSettingsFile, RoundTripAndDefaults)
{
    TqsSweeperSettings settings;
    settings.PropertyCase = 2;
    settings.PropertyOrder = 2;
    settings.GroupDefName = QStringLiteral("CSS Level 2");
    settings.RuleFormat = 2;
    settings.ConditionalLineLen = 80;
    settings.RemoveExtraSpaces = true;
    settings.SelectorOrder = 1;
    settings.ColorFormat = 3;
    settings.GroupPaddingProps = true;
    // The text is a [settings] section with CR LF line ends and booleans written as 1, starting
    // with PropertyCase, PropertyOrder, GroupDefName and RuleFormat in that order. Reading the
    // text back must give settings equal to the ones written.
    const QString text = SweeperSettingsToText(settings);
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("[settings]\r\nPropertyCase=2\r\nPropertyOrder=2\r\nGroupDefName=CSS "
                                       "Level 2\r\nRuleFormat=2\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nRemoveExtraSpaces=1\r\n")));
    EXPECT_EQ(SweeperSettingsFromText(text), settings);

    // Missing keys read as 0, except the line length, which reads as 60.
    const TqsSweeperSettings sparse =
        SweeperSettingsFromText(QStringLiteral("[Settings]\nremoveoptsemicolons = 1\n"
                                               "ConditionalLineLen=abc\n[other]\nPropertyCase=1"));
    // Section and key names match without regard to case, and blanks around "=" are allowed. The
    // unreadable ConditionalLineLen and the key under the later [other] section leave their
    // defaults, so only RemoveOptSemiColons differs from a default object.
    TqsSweeperSettings expected;
    expected.RemoveOptSemiColons = true;
    EXPECT_EQ(sparse, expected);
}

TEST(SweeperSettingsFile, UserSweepersHideShippedOnes)
{
    Folders f;
    TqsSweeperSettings shipped;
    shipped.RuleFormat = 1;
    // Shipped files are written by full path with SaveSweeperFile; SaveSweeper writes into the
    // user folder, which this test relies on further down.
    ASSERT_TRUE(SaveSweeperFile(f.folders.shipped + QStringLiteral("Skelmar Default.sks"), shipped));
    ASSERT_TRUE(SaveSweeperFile(f.folders.shipped + QStringLiteral("Compact.sks"), shipped));

    QStringList names;
    // Names come back without the ".sks" extension and in no checked order, hence the sort.
    ASSERT_TRUE(ListSweepers(f.folders, names));
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Compact"), QStringLiteral("Skelmar Default")}));

    TqsSweeperSettings mine;
    mine.RuleFormat = 2;
    // The user folder does not exist yet: saving creates it.
    ASSERT_TRUE(SaveSweeper(f.folders, QStringLiteral("Skelmar Default"), mine));
    TqsSweeperSettings loaded;
    ASSERT_TRUE(LoadSweeper(f.folders, QStringLiteral("Skelmar Default"), loaded));
    EXPECT_EQ(loaded, mine);
    // A user file that shares a shipped file's name is listed once, not twice.
    ASSERT_TRUE(ListSweepers(f.folders, names));
    EXPECT_EQ(names.count(QStringLiteral("Skelmar Default")), 1);

    // Deleting the user's copy brings the shipped one back; shipped files stay.
    EXPECT_TRUE(DeleteSweeper(f.folders, QStringLiteral("Skelmar Default")));
    ASSERT_TRUE(LoadSweeper(f.folders, QStringLiteral("Skelmar Default"), loaded));
    EXPECT_EQ(loaded, shipped);
    // A sweeper found only in the shipped folder is not deleted, and it still exists afterwards.
    EXPECT_FALSE(DeleteSweeper(f.folders, QStringLiteral("Compact")));
    EXPECT_TRUE(SweeperExists(f.folders, QStringLiteral("Compact")));
    EXPECT_FALSE(SweeperExists(f.folders, QStringLiteral("Nothing")));
    EXPECT_FALSE(LoadSweeper(f.folders, QStringLiteral("Nothing"), loaded));
}

TEST(SweeperSettingsFile, NamesStayInsideTheFolder)
{
    Folders f;
    // Empty, padded, separator, parent-reference, drive-colon and wildcard names are refused by
    // all three calls. SweeperFileName returns an empty path for them rather than a path outside
    // the folder.
    for (const char *bad : {"", " padded", "../escape", "a/b", "a\\b", "..", "c:d", "q?"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsValidSweeperName(QString::fromUtf8(bad)));
        EXPECT_FALSE(SaveSweeper(f.folders, QString::fromUtf8(bad), TqsSweeperSettings()));
        EXPECT_TRUE(SweeperFileName(f.folders, QString::fromUtf8(bad)).isEmpty());
    }
    // Blanks inside the name and parentheses are accepted.
    EXPECT_TRUE(IsValidSweeperName(QStringLiteral("My sweeper (2)")));
}

TEST(SweeperSettingsFile, ReadOnlyFileIsNotOverwritten)
{
    Folders f;
    const QString name = QStringLiteral("Locked");
    ASSERT_TRUE(SaveSweeper(f.folders, name, TqsSweeperSettings()));
    const QString path = SweeperFileName(f.folders, name);
    // With owner write permission removed, SweeperReadOnly reports the file as read-only. A save
    // then fails and fills the optional error text, and the file keeps its default content.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
    EXPECT_TRUE(SweeperReadOnly(f.folders, name));
    TqsSweeperSettings changed;
    changed.RuleFormat = 1;
    QString error;
    EXPECT_FALSE(SaveSweeper(f.folders, name, changed, &error));
    EXPECT_FALSE(error.isEmpty());
    TqsSweeperSettings loaded;
    ASSERT_TRUE(LoadSweeper(f.folders, name, loaded));
    EXPECT_EQ(loaded, TqsSweeperSettings());
}

// The ActiveSweeper setting starts out naming the shipped sweeper.
TEST(SweeperSettingsFile, ShippedDefaultExists)
{
    // Uses the real default folders, so this checks that the installed shipped sweeper matches the
    // name a fresh in-memory Settings holds.
    const SweeperFolders folders = SweeperFolders::Default();
    TqsSweeperSettings settings;
    EXPECT_TRUE(LoadSweeper(folders, Settings::InMemory().ActiveSweeper(), settings));
}
