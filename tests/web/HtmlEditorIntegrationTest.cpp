// The other platform's editor switches read back what was set, and keep the
// other editors of a ".css" group.
#include "web/u_HtmlEditorIntegration.h"

#include "common/TestSupport.h"
#include "settings/RegistryStore.h"
#include "settings/RegistryTree.h"

#include <gtest/gtest.h>

namespace skelmar {
namespace {

// Checks switching this program in and out as CSS editor in another HTML editor's stored
// preferences. These keep numbered extension groups and editor groups, and each editor group has
// numbered paths, a count and a primary index. Prepare writes group 0 for ".htm" and group 1 for
// ".CSS", so the extension match must ignore case. Enabling puts the given path at index 0 and
// shifts the others up. Disabling takes it out and shifts them back, and when it was the only
// editor the whole group goes and the group count drops. kSelf is the path passed as this program.
const QString kSelf = QStringLiteral("/usr/bin/skelmar");

class HtmlEditorIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deleting the vendor's whole key lets each test build its preferences from nothing.
        Store().DeleteKey(RegRoot::CurrentUser, QStringLiteral("Software\\Macromedia"));
        base = DreamweaverPreferencesKey(QStringLiteral("Dreamweaver 4"));
    }
    static RegistryStore &Store() { return RegistryStore::Instance(); }
    void Write(const QString &key, const QString &name, const RegValue &value)
    {
        ASSERT_TRUE(Store().WriteValue(RegRoot::CurrentUser, key, name, value));
    }
    QString Text(const QString &key, const QString &name)
    {
        // The read helpers return an empty string or -1 when a value is absent, so a missing value
        // fails the comparison and does not crash.
        const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, key, name);
        return value ? value->text : QString();
    }
    qint64 Number(const QString &key, const QString &name)
    {
        const RegValue *value = Store().ReadValue(RegRoot::CurrentUser, key, name);
        return value ? value->integer : -1;
    }
    // Group 0 holds ".htm" with one editor; group 1 ".css" with the given editors.
    void Prepare(const QStringList &cssEditors)
    {
        Write(base, QStringLiteral("Number of Groups"), RegValue::Integer(2));
        Write(base + QStringLiteral("\\Extension Group0"), QStringLiteral("File Extension0"),
              RegValue::String(QStringLiteral(".htm")));
        Write(base + QStringLiteral("\\Editor Group0"), QStringLiteral("Editor Path0"),
              RegValue::String(QStringLiteral("C:\\html.exe")));
        Write(base + QStringLiteral("\\Editor Group0"), QStringLiteral("Number of Editors"),
              RegValue::Integer(1));
        Write(base + QStringLiteral("\\Extension Group1"), QStringLiteral("File Extension0"),
              RegValue::String(QStringLiteral(".CSS")));
        for (qsizetype i = 0; i < cssEditors.size(); ++i)
            Write(base + QStringLiteral("\\Editor Group1"), QStringLiteral("Editor Path%1").arg(i),
                  RegValue::String(cssEditors.at(i)));
        Write(base + QStringLiteral("\\Editor Group1"), QStringLiteral("Number of Editors"),
              RegValue::Integer(cssEditors.size()));
        Write(base + QStringLiteral("\\Editor Group1"), QStringLiteral("Primary Editor"),
              RegValue::Integer(0));
    }

    QString base;
};

TEST_F(HtmlEditorIntegrationTest, EnablingPutsThisProgramFirstAndKeepsTheOthers)
{
    Prepare({QStringLiteral("C:\\a.exe"), QStringLiteral("C:\\b.exe")});
    EXPECT_FALSE(IsDreamweaverCssEditor());
    SetDreamweaverCssEditor(true, kSelf);
    EXPECT_TRUE(IsDreamweaverCssEditor());
    const QString editors = base + QStringLiteral("\\Editor Group1");
    EXPECT_EQ(Text(editors, QStringLiteral("Editor Path0")), kSelf);
    // Enabling shifts the earlier editors up by one: a.exe moves from 0 to 1, b.exe from 1 to 2,
    // and the count goes from 2 to 3.
    EXPECT_EQ(Text(editors, QStringLiteral("Editor Path1")), QStringLiteral("C:\\a.exe"));
    EXPECT_EQ(Text(editors, QStringLiteral("Editor Path2")), QStringLiteral("C:\\b.exe"));
    EXPECT_EQ(Number(editors, QStringLiteral("Number of Editors")), 3);
    EXPECT_EQ(Number(base, QStringLiteral("Number of Groups")), 2);

    SetDreamweaverCssEditor(false, kSelf);
    EXPECT_FALSE(IsDreamweaverCssEditor());
    EXPECT_EQ(Text(editors, QStringLiteral("Editor Path0")), QStringLiteral("C:\\a.exe"));
    EXPECT_EQ(Number(editors, QStringLiteral("Number of Editors")), 2);
    EXPECT_EQ(Number(base, QStringLiteral("Number of Groups")), 2);
    // The other group is untouched.
    EXPECT_EQ(Text(base + QStringLiteral("\\Editor Group0"), QStringLiteral("Editor Path0")),
              QStringLiteral("C:\\html.exe"));
}

TEST_F(HtmlEditorIntegrationTest, UndoingTheOnlyEditorRemovesTheGroup)
{
    // The stored path differs from kSelf yet is recognised as this program, so disabling removes
    // it. It was the only editor, so its group goes and the group count drops from 2 to 1.
    Prepare({QStringLiteral("D:\\old\\SKELMAR25.EXE")});
    EXPECT_TRUE(IsDreamweaverCssEditor());
    SetDreamweaverCssEditor(false, kSelf);
    EXPECT_FALSE(IsDreamweaverCssEditor());
    EXPECT_FALSE(Store().KeyExists(RegRoot::CurrentUser, base + QStringLiteral("\\Editor Group1")));
    EXPECT_EQ(Number(base, QStringLiteral("Number of Groups")), 1);
}

TEST_F(HtmlEditorIntegrationTest, AVersionWithoutACssGroupGetsOne)
{
    // With zero groups stored, enabling must create a CSS group and raise the count to 1.
    Write(base, QStringLiteral("Number of Groups"), RegValue::Integer(0));
    SetDreamweaverCssEditor(true, kSelf);
    EXPECT_TRUE(IsDreamweaverCssEditor());
    EXPECT_EQ(Number(base, QStringLiteral("Number of Groups")), 1);
    // Versions that are not there stay absent.
    EXPECT_FALSE(
        Store().KeyExists(RegRoot::CurrentUser, DreamweaverPreferencesKey(QStringLiteral("Dreamweaver 3"))));
}

TEST_F(HtmlEditorIntegrationTest, FrontPageSwitchRoundTrips)
{
    // Switching off first makes the round trip start from the same state whatever was stored
    // before.
    SetFrontPageCssEditor(false, kSelf);
    EXPECT_FALSE(IsFrontPageCssEditor());
    SetFrontPageCssEditor(true, kSelf);
    EXPECT_TRUE(IsFrontPageCssEditor());
    SetFrontPageCssEditor(false, kSelf);
    EXPECT_FALSE(IsFrontPageCssEditor());
}

} // namespace
} // namespace skelmar
