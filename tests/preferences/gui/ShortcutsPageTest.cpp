// The Keyboard Shortcuts page offscreen, with a scripted prompt.
#include "preferences/gui/ShortcutsPage.h"
#include "base/UserPrompt.h"
#include "common/TestSupport.h"
#include "preferences/PreferencesTexts.h"

#include <QKeySequenceEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Records every message and question and gives the same answer to every question; the default Yes
// lets confirmations go through.
class ScriptedPrompt : public IUserPrompt
{
public:
    void ShowMessage(MessageKind, const QString &text) override { messages.append(text); }
    PromptAnswer Ask(MessageKind, const QString &text, PromptButtons) override
    {
        questions.append(text);
        return answer;
    }
    PromptAnswer answer = PromptAnswer::Yes;
    QStringList messages;
    QStringList questions;
};

// The default set gives this value to Save; written as decimal it is 16467, the form the user file
// stores.
constexpr ShortcutValue kCtrlS = 0x4053;

class ShortcutsPageTest : public ::testing::Test
{
protected:
    // Every file path below lives in this folder, so an invalid folder stops the test at once.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString UserFile() const { return m_dir.filePath(QStringLiteral("shortcut.dat")); }
    QString DefaultFile() const { return m_dir.filePath(QStringLiteral("shortcut.def")); }

    // Finds the page's list by object name; findChild returns null if no child has that name.
    QTreeWidget *List(TfShortcutsPage &page)
    {
        return page.findChild<QTreeWidget *>(QStringLiteral("lvwShortcuts"));
    }
    // Requires exactly one row with that text in column 0; a failed ASSERT in this void helper
    // ends only the helper, not the test.
    void Select(TfShortcutsPage &page, const QString &text)
    {
        const auto items = List(page)->findItems(text, Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        List(page)->setCurrentItem(items.first());
    }

    QTemporaryDir m_dir;
    ScriptedPrompt m_prompt;
};

} // namespace

TEST_F(ShortcutsPageTest, ListsReassignableCommandsSortedByteWise)
{
    // Both file paths point into the temporary folder, so whatever the page writes stays there.
    TfShortcutsPage page(ShortcutSet::Defaults(), UserFile(), DefaultFile(), m_prompt);
    QTreeWidget *list = List(page);
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.append(list->topLevelItem(i)->text(0));
    // These four commands cannot be reassigned and must not be listed, which is why the row count
    // is four less than the command count.
    for (const char *fixed : {"Cut", "Copy", "Paste", "CSS Property Help"})
        EXPECT_FALSE(rows.contains(QLatin1String(fixed))) << fixed;
    EXPECT_EQ(rows.size(), int(Commands().size()) - 4);
    // Rows are compared as UTF-8 bytes, not by locale: "W3C" and "Word" first differ at '3' (0x33)
    // against 'o' (0x6F).
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].toUtf8(), rows[i].toUtf8());
    // Upper case sorts before lower case, byte by byte.
    EXPECT_LT(rows.indexOf(QStringLiteral("W3C CSS Validator")), rows.indexOf(QStringLiteral("Word Wrap")));
    // The first row starts selected.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
}

TEST_F(ShortcutsPageTest, AssignMovesAKeyAfterConfirmationAndSaves)
{
    TfShortcutsPage page(ShortcutSet::Defaults(), UserFile(), DefaultFile(), m_prompt);
    int changes = 0;
    // Counts ShortcutsChanged signals; one Assign must emit exactly one.
    QObject::connect(&page, &TfShortcutsPage::ShortcutsChanged, [&changes] { ++changes; });
    Select(page, QStringLiteral("Save"));
    EXPECT_EQ(page.HotKey(), kCtrlS);
    // Save's key is already in use, so assigning it to another command asks one question; the
    // scripted Yes moves the key and leaves Save at 0.
    Select(page, QStringLiteral("About Skelmar"));
    page.SetHotKey(kCtrlS);
    page.Assign();
    EXPECT_EQ(m_prompt.questions.size(), 1);
    EXPECT_EQ(page.Shortcuts().At(CommandIndex(u"actHelpAbout")), kCtrlS);
    EXPECT_EQ(page.Shortcuts().At(CommandIndex(u"actFileSave")), 0);
    EXPECT_EQ(changes, 1);
    // The user file is written at once, one name=value line ending in CRLF, with the value in
    // decimal.
    EXPECT_TRUE(
        QString::fromLatin1(test::ReadAll(UserFile())).contains(QStringLiteral("actHelpAbout=16467\r\n")));
    EXPECT_EQ(List(page)->currentItem()->text(0), QStringLiteral("About Skelmar")); // selection kept
}

TEST_F(ShortcutsPageTest, F1IsRefusedAndTheFieldCleared)
{
    TfShortcutsPage page(ShortcutSet::Defaults(), UserFile(), DefaultFile(), m_prompt);
    Select(page, QStringLiteral("About Skelmar"));
    // F1 is reserved: it is refused with a message, the field is reset to 0, and no file is
    // written.
    page.SetHotKey(kShortcutF1);
    page.Assign();
    EXPECT_EQ(m_prompt.messages, QStringList{texts::sF1Reserved.toString()});
    EXPECT_EQ(page.HotKey(), 0);
    EXPECT_FALSE(QFileInfo::exists(UserFile()));
}

TEST_F(ShortcutsPageTest, ResetReloadsFromTheDefaultFile)
{
    // Save starts with no key, so the effect of the reset is visible.
    ShortcutSet changed = ShortcutSet::Defaults();
    changed.Set(CommandIndex(u"actFileSave"), 0);
    // The default file holds only this line, and the reset reads Save's key from it.
    ASSERT_TRUE(test::WriteAll(DefaultFile(), "actFileSave=16467\r\n"));
    TfShortcutsPage page(changed, UserFile(), DefaultFile(), m_prompt);
    page.Reset();
    EXPECT_EQ(page.Shortcuts().At(CommandIndex(u"actFileSave")), kCtrlS);
    Select(page, QStringLiteral("Save"));
    // The second column shows the key as native text, so the expected value is formatted the same
    // way.
    EXPECT_EQ(List(page)->currentItem()->text(1),
              QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText));
}
