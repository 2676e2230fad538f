// The font groups file in a user folder that starts empty, as on a first run.
#include "fonts/FontGroups.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

class FontGroupsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(userFolder.isValid()); }
    QString GroupsFile() const { return userFolder.filePath(Q("fontgrp.dat")); }

    QTemporaryDir userFolder;
};

// Adding a group used to write only into a file that already existed, and
// reported success all the same: a fresh user folder never kept a group.
TEST_F(FontGroupsTest, AddingToAFreshUserFolderCreatesTheFile)
{
    QString error;
    EXPECT_EQ(AddFontGroup(GroupsFile(), Q("\"Times New Roman\", Georgia, serif"), &error),
              TqsAddFontGroupResult::Added)
        << error.toStdString();
    EXPECT_EQ(test::ReadAll(GroupsFile()), QByteArray("\"Times New Roman\", Georgia, serif\r\n"));
    QStringList groups;
    EXPECT_TRUE(LoadFontGroups(GroupsFile(), groups));
    EXPECT_EQ(groups, QStringList{Q("\"Times New Roman\", Georgia, serif")});
}

TEST_F(FontGroupsTest, GroupDifferingOnlyInCaseIsRefused)
{
    ASSERT_EQ(AddFontGroup(GroupsFile(), Q("Verdana, Arial, sans-serif")), TqsAddFontGroupResult::Added);
    EXPECT_EQ(AddFontGroup(GroupsFile(), Q("VERDANA, arial, Sans-Serif")),
              TqsAddFontGroupResult::AlreadyThere);
    QStringList groups;
    LoadFontGroups(GroupsFile(), groups);
    EXPECT_EQ(groups.size(), 1);
}

TEST_F(FontGroupsTest, AFileThatCannotBeWrittenIsReportedAsAFailure)
{
    // The user folder's place is taken by a plain file.
    const QString blocked = userFolder.filePath(Q("blocked"));
    ASSERT_TRUE(test::WriteAll(blocked, "x"));
    const QString path = blocked + Q("/fontgrp.dat");
    QString error;
    EXPECT_EQ(AddFontGroup(path, Q("Arial"), &error), TqsAddFontGroupResult::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SaveFontGroups(path, {Q("Arial")}, &error));
    EXPECT_FALSE(EnsureFontGroupsFile(path, QString(), &error));
}

TEST_F(FontGroupsTest, MissingFileIsMadeFromTheShippedDefault)
{
    const QString shipped = userFolder.filePath(Q("shipped.dat"));
    ASSERT_TRUE(test::WriteAll(shipped, "Verdana, sans-serif\r\n\r\n\"Courier New\", monospace\r\n"));
    QStringList groups;
    EXPECT_FALSE(LoadFontGroups(GroupsFile(), groups));
    ASSERT_TRUE(EnsureFontGroupsFile(GroupsFile(), shipped));
    EXPECT_TRUE(LoadFontGroups(GroupsFile(), groups));
    EXPECT_EQ(groups, (QStringList{Q("Verdana, sans-serif"), Q("\"Courier New\", monospace")}));

    // An existing file is the user's: it is never replaced by the default.
    ASSERT_TRUE(SaveFontGroups(GroupsFile(), {Q("Georgia, serif")}));
    ASSERT_TRUE(EnsureFontGroupsFile(GroupsFile(), shipped));
    LoadFontGroups(GroupsFile(), groups);
    EXPECT_EQ(groups, QStringList{Q("Georgia, serif")});
}

TEST_F(FontGroupsTest, TheShippedDefaultIsAListOfGroups)
{
    QStringList groups;
    EXPECT_TRUE(LoadFontGroups(Q(SKELMAR_TEST_SOURCE_DIR "/../data/user/fontgrp.dat"), groups));
    for (const QString &group : std::as_const(groups))
        EXPECT_TRUE(group.contains(u',')) << group.toStdString();
}

TEST_F(FontGroupsTest, AnEmptyFileHoldsNoGroup)
{
    ASSERT_TRUE(SaveFontGroups(GroupsFile(), {}));
    EXPECT_TRUE(QFileInfo::exists(GroupsFile()));
    QStringList groups;
    EXPECT_FALSE(LoadFontGroups(GroupsFile(), groups));
}

} // namespace
