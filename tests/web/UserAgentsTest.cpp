// The user-agent file keeps its order and its texts.
#include "web/u_UserAgents.h"

#include "common/TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skelmar {
namespace {

// The three records test three things. A name with spaces, a text holding '=', and an empty text
// must all read back equal. The names must also come back in saved order, Zed before Alpha, not
// sorted.
TEST(UserAgents, RoundTripKeepsOrderAndTexts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("agents.dat"));
    const TqsUserAgentRecArray agents = {
        {QStringLiteral("Zed Browser"), QStringLiteral("Zed/1.0 (X11; Linux)")},
        {QStringLiteral("Alpha"), QStringLiteral("Alpha/2 = two")},
        {QStringLiteral("Mid"), QString()},
    };
    ASSERT_TRUE(SaveUserAgents(file, agents));
    TqsUserAgentRecArray read;
    ASSERT_TRUE(GetUserAgents(file, read));
    EXPECT_EQ(read, agents);
    QStringList names;
    ASSERT_TRUE(GetUserAgentNames(file, names));
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Zed Browser"), QStringLiteral("Alpha"), QStringLiteral("Mid")}));
    // Lookup by name ignores case: "alpha" finds "Alpha". An unknown name gives an empty text
    // rather than an error.
    EXPECT_EQ(GetUserAgentText(file, QStringLiteral("alpha")), QStringLiteral("Alpha/2 = two"));
    EXPECT_TRUE(GetUserAgentText(file, QStringLiteral("none")).isEmpty());

    // Editing a text and saving stores the new text.
    TqsUserAgentRecArray edited = read;
    // Saving over an existing file replaces the stored text for that name.
    edited[1].Text = QStringLiteral("Alpha/3");
    ASSERT_TRUE(SaveUserAgents(file, edited));
    EXPECT_EQ(GetUserAgentText(file, QStringLiteral("Alpha")), QStringLiteral("Alpha/3"));

    // Saving an empty list deletes the file, and reading a missing file reports failure.
    ASSERT_TRUE(SaveUserAgents(file, {}));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(GetUserAgents(file, read));
}

// A text holding CRLF and a "[Evil]" line must not start a new section when read back. Exactly one
// record, named A, must come back.
TEST(UserAgents, ALineBreakCannotMakeAnotherSection)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("agents.dat"));
    ASSERT_TRUE(SaveUserAgents(file, {{QStringLiteral("A"), QStringLiteral("x\r\n[Evil]\r\nText=y")}}));
    TqsUserAgentRecArray read;
    ASSERT_TRUE(GetUserAgents(file, read));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().Name, QStringLiteral("A"));
}

} // namespace
} // namespace skelmar
