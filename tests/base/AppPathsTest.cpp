/*
 * Checks where the two application folders land in a test build. The data folder must end in a
 * slash and contain cssdefs. The user folder must sit under the isolated test home, end in a slash
 * and already exist once it is asked for.
 */
#include "base/AppPaths.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace skelmar;

TEST(AppPaths, DataFolderIsFoundBesideTheBuildsExecutables)
{
    const QString data = AppPaths::DataFolder();
    EXPECT_TRUE(data.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("cssdefs")).isDir()) << data.toStdString();
}

TEST(AppPaths, UserFolderLivesInTheIsolatedHomeAndIsCreated)
{
    const QString user = AppPaths::UserFolder();
    EXPECT_TRUE(user.startsWith(test::IsolatedHome())) << user.toStdString();
    EXPECT_TRUE(user.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(user).isDir());
}
