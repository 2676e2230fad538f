// The split of the editor panes is kept in the store beside the restore
// records: it survives a restart, the file records read as before, and the
// records' deletion takes it along.
#include "settings/gui/StoreSessionState.h"
#include "../SettingsFixture.h"

using namespace skelmar;
using namespace skelmar::test;

class StoreSessionStateTest : public SettingsFixture
{
};

TEST_F(StoreSessionStateTest, SplitModeIsKeptBesideTheRecords)
{
    {
        StoreSessionState session;
        WriteRestoreRecords(session, 0, {{QStringLiteral("/w/a.css")}, QStringLiteral("/w/a.css")});
        WriteRestoreRecords(session, 1, {{QStringLiteral("/w/b.css")}, QStringLiteral("/w/b.css")});
        session.SetRestoreSplitMode(2);
    }
    Restart();
    StoreSessionState session;
    EXPECT_EQ(session.RestoreSplitMode(), 2);
    EXPECT_EQ(ReadRestoreRecords(session, 0).files, QStringList{QStringLiteral("/w/a.css")});
    EXPECT_EQ(ReadRestoreRecords(session, 1).files, QStringList{QStringLiteral("/w/b.css")});
    session.DeleteRestoreRecords();
    EXPECT_EQ(session.RestoreSplitMode(), 0);
    EXPECT_FALSE(ReadRestoreRecords(session, 1).Exist());
}
