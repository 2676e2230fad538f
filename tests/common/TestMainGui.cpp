// Test main for widget suites: an isolated home and a QApplication. CTest sets
// QT_QPA_PLATFORM=offscreen for these executables.
#include "base/AppPaths.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    skelmar::test::IsolateUserFolders();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    skelmar::InitApplicationIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
