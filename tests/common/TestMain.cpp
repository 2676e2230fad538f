// Test main for core suites: an isolated home and a QCoreApplication (the
// store, timers and network code need an event loop object).
#include "base/AppPaths.h"
#include "common/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    skelmar::test::IsolateUserFolders();
    QCoreApplication app(argc, argv);
    skelmar::InitApplicationIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
