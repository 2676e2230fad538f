// Commands, the shortcut file and the assignment rules.
#include "preferences/Shortcuts.h"
#include "base/AppPaths.h"
#include "base/UserPrompt.h"
#include "common/TestSupport.h"
#include "preferences/CommandTable.h"
#include "preferences/PreferencesTexts.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skelmar;

namespace {

// Records what the code asks and answers with a scripted reply.
class FakePrompt : public IUserPrompt
{
public:
    // The answer is fixed when the prompt is made. Without one, Yes is given.
    explicit FakePrompt(PromptAnswer answer = PromptAnswer::Yes) : m_answer(answer) {}
    // Message and question texts are recorded separately. Kinds and buttons are ignored.
    void ShowMessage(MessageKind, const QString &text) override { messages.append(text); }
    PromptAnswer Ask(MessageKind, const QString &text, PromptButtons) override
    {
        questions.append(text);
        return m_answer;
    }
    QStringList messages;
    QStringList questions;

private:
    PromptAnswer m_answer;
};

// Looks up a command's position by name; an unknown name gives -1.
int Index(const char *name)
{
    return CommandIndex(QString::fromLatin1(name));
}

// Ctrl+S and Ctrl+N as shortcut values. 16467 and 16462 in file text are these two in decimal.
constexpr ShortcutValue kCtrlS = 0x4053;
constexpr ShortcutValue kCtrlN = 0x404E;

} // namespace

// Each name starts with "act" and is unique ignoring case. Looking it up in upper case must give
// its own position, taken as its pointer offset into the table.
TEST(CommandTableTest, NamesAreUniqueAndLookUpIgnoresCase)
{
    QSet<QString> names;
    for (const CommandInfo &command : Commands()) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(QLatin1String(command.name).startsWith(QLatin1String("act")));
        EXPECT_FALSE(names.contains(QString::fromLatin1(command.name).toLower()));
        names.insert(QString::fromLatin1(command.name).toLower());
        EXPECT_EQ(CommandIndex(QString::fromLatin1(command.name).toUpper()),
                  int(&command - Commands().data()));
    }
    // An unknown name gives -1. AreaOf places commands by their table entry.
    EXPECT_EQ(CommandIndex(u"actNoSuchThing"), -1);
    EXPECT_EQ(AreaOf(Commands()[size_t(Index("actOptions"))]), CommandArea::Options);
    EXPECT_EQ(AreaOf(Commands()[size_t(Index("actPreviewSplit"))]), CommandArea::Preview);
}

// Exactly four commands carry the Fixed flag, listed here in table order.
TEST(CommandTableTest, OnlyCutCopyPasteAndPropertyHelpAreFixed)
{
    QStringList fixed;
    for (const CommandInfo &command : Commands()) {
        if (command.Has(command_flag::Fixed))
            fixed.append(QString::fromLatin1(command.name));
    }
    EXPECT_EQ(fixed, (QStringList{"actEditCut", "actEditCopy", "actEditPaste", "actHelpCSS"}));
}

// Each value must turn into its Qt key and back unchanged. The rows show the high byte carrying
// the modifiers (0x404E Ctrl+N, 0x604E Ctrl+Shift+N, 0x8058 Alt+X). 0x0061 and 0x406B are keypad
// keys, while 0x0031 is the plain 1.
TEST(ShortcutKeysTest, ValuesRoundTripThroughQtKeys)
{
    struct Row
    {
        ShortcutValue value;
        QKeyCombination key;
    };
    const Row rows[] = {
        {0x404E, QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
        {0x604E, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_N)},
        {0x8058, QKeyCombination(Qt::AltModifier, Qt::Key_X)},
        {0x40BE, QKeyCombination(Qt::ControlModifier, Qt::Key_Period)},
        {0x40BC, QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)},
        {0x40BD, QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)},
        {0x40BB, QKeyCombination(Qt::ControlModifier, Qt::Key_Equal)},
        {0x40DB, QKeyCombination(Qt::ControlModifier, Qt::Key_BracketLeft)},
        {0x40DD, QKeyCombination(Qt::ControlModifier, Qt::Key_BracketRight)},
        {0x4020, QKeyCombination(Qt::ControlModifier, Qt::Key_Space)},
        {0x6009, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab)},
        {0x0070, QKeyCombination(Qt::Key_F1)},
        {0x607A, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F11)},
        {0x0061, QKeyCombination(Qt::KeypadModifier, Qt::Key_1)},
        {0x406B, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)},
        {0x0031, QKeyCombination(Qt::Key_1)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        const auto key = ShortcutToKey(row.value);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->toCombined(), row.key.toCombined());
        EXPECT_EQ(KeyToShortcut(row.key), row.value);
    }
    // Shift+Tab arrives from the keyboard as Backtab.
    EXPECT_EQ(KeyToShortcut(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab)),
              0x6009);
    // A value with no Qt key gives no key, and a Qt key with no value gives 0.
    EXPECT_FALSE(ShortcutToKey(0x4007).has_value());
    EXPECT_EQ(KeyToShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key_Eacute)), 0);
}

// No nonzero default may be held by any other command (Holder is -1 when i is left out), and each
// one must have a Qt key.
TEST(ShortcutSetTest, DefaultsHaveNoDuplicateKeysAndAllMapToQtKeys)
{
    const ShortcutSet defaults = ShortcutSet::Defaults();
    for (int i = 0; i < defaults.Count(); ++i) {
        SCOPED_TRACE(Commands()[size_t(i)].name);
        if (defaults.At(i) == 0)
            continue;
        EXPECT_EQ(defaults.Holder(defaults.At(i), i), -1);
        EXPECT_TRUE(ShortcutToKey(defaults.At(i)).has_value());
    }
    EXPECT_EQ(defaults.At(Index("actFileSave")), kCtrlS);
    EXPECT_EQ(defaults.At(Index("actFileNewBlank")), kCtrlN);
}

// After these lines: Save's line clears it. Open keeps its default 0x404F because its line has no
// "=". "junk" and "112=3" are not numbers, so those commands get none. Spaces around the name and
// value are accepted, giving Ctrl+F (16454 = 0x4046). Both line endings are read.
TEST(ShortcutSetTest, FileLinesFollowTheReadingRules)
{
    ShortcutSet set = ShortcutSet::Defaults();
    set.ApplyFileText(QStringLiteral("actFileSave=0\r\n"          // removes Save's shortcut
                                     "=16462\r\n"                 // no name: ignored
                                     "actFileOpen\r\n"            // no "=": ignored
                                     "actNoSuchCommand=16467\r\n" // unknown: ignored
                                     "ACTTOOLSCOLOR=junk\r\n"     // not a number: none
                                     "actHelpAbout=112=3\n"       // split at the first "="
                                     "actSearchFind = 16454 \n"));
    EXPECT_EQ(set.At(Index("actFileSave")), 0);
    EXPECT_EQ(set.At(Index("actFileOpen")), 0x404F);
    EXPECT_EQ(set.At(Index("actToolsColor")), 0);
    EXPECT_EQ(set.At(Index("actHelpAbout")), 0);
    EXPECT_EQ(set.At(Index("actSearchFind")), 0x4046);
}

TEST(ShortcutSetTest, AKeyGivenByTheFileLeavesItsOldHolder)
{
    // Qt would fire neither of two actions with Ctrl+N.
    ShortcutSet set = ShortcutSet::Defaults();
    // Ctrl+N moves to Save, and New Blank, its default holder, is left with none.
    set.ApplyFileText(QStringLiteral("actFileSave=16462\r\n"));
    EXPECT_EQ(set.At(Index("actFileSave")), kCtrlN);
    EXPECT_EQ(set.At(Index("actFileNewBlank")), 0);
    // Two lines naming one key: the later wins.
    set.ApplyFileText(QStringLiteral("actHelpAbout=120\r\nactHelpMain=120\r\n"));
    // 120 goes to About and then to Main, so About loses it again. Style Inspector also ends with
    // no key.
    EXPECT_EQ(set.At(Index("actHelpMain")), 120);
    EXPECT_EQ(set.At(Index("actHelpAbout")), 0);
    EXPECT_EQ(set.At(Index("actViewStyleInspector")), 0);
}

// Cut is given Ctrl+X (0x4058 = 16472) and Main is cleared before saving.
TEST(ShortcutSetTest, SavedFileListsEveryCommandInOrderAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shortcut.dat"));
    ShortcutSet set = ShortcutSet::Defaults();
    set.Set(Index("actEditCut"), 0x4058);
    set.Set(Index("actHelpMain"), 0);
    QString error;
    ASSERT_TRUE(SaveShortcutFile(path, set, &error)) << error.toStdString();

    // One CRLF line per command, "name=decimal", in table order. The first line is New at
    // Ctrl+Shift+N (24654 = 0x604E).
    const QStringList lines =
        QString::fromLatin1(test::ReadAll(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(Commands().size()));
    EXPECT_EQ(lines.first(), QStringLiteral("actFileNew=24654"));
    EXPECT_TRUE(lines.contains(QStringLiteral("actEditCut=16472"))); // fixed commands are written too

    // Reading into an empty set must give back every value that was saved.
    ShortcutSet loaded = ShortcutSet::None();
    ASSERT_TRUE(LoadShortcutFile(path, loaded, &error));
    for (int i = 0; i < set.Count(); ++i)
        EXPECT_EQ(loaded.At(i), set.At(i)) << Commands()[size_t(i)].name;
}

// A missing file is not an error, and the set is left as it was.
TEST(ShortcutSetTest, MissingFileKeepsBuiltInShortcuts)
{
    ShortcutSet set = ShortcutSet::Defaults();
    QString error;
    EXPECT_TRUE(LoadShortcutFile(QStringLiteral("/nonexistent/shortcut.dat"), set, &error));
    EXPECT_EQ(set.At(Index("actFileSave")), kCtrlS);
}

// The shortcut.def file in the data folder must hold exactly the built-in defaults.
TEST(ShortcutSetTest, ShippedDefaultFileMatchesTheBuiltInShortcuts)
{
    ShortcutSet shipped = ShortcutSet::None();
    QString error;
    const QString path = AppPaths::DataFolder() + QStringLiteral("shortcut.def");
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    ASSERT_TRUE(LoadShortcutFile(path, shipped, &error));
    const ShortcutSet defaults = ShortcutSet::Defaults();
    for (int i = 0; i < defaults.Count(); ++i)
        EXPECT_EQ(shipped.At(i), defaults.At(i)) << Commands()[size_t(i)].name;
}

// The default file gives only Save, and the user file clears it.
TEST(ShortcutResetTest, CopiesTheDefaultFileOverTheUsersAndReloads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString defaults = dir.filePath(QStringLiteral("shortcut.def"));
    const QString user = dir.filePath(QStringLiteral("shortcut.dat"));
    ASSERT_TRUE(test::WriteAll(defaults, "actFileSave=16467\r\n"));
    ASSERT_TRUE(test::WriteAll(user, "actFileSave=0\r\n"));
    ShortcutSet set = ShortcutSet::Defaults();
    FakePrompt yes(PromptAnswer::Yes);
    QString error;
    // After one confirmation the default file's bytes replace the user file. The set is then
    // cleared and reloaded from it, so Save gets Ctrl+S and Open, absent from the file, gets none.
    ASSERT_TRUE(ResetShortcuts(defaults, user, set, yes, &error));
    EXPECT_EQ(yes.questions, QStringList{texts::sShortcutResetConfirm.toString()});
    EXPECT_EQ(test::ReadAll(user), QByteArray("actFileSave=16467\r\n"));
    EXPECT_EQ(set.At(Index("actFileSave")), kCtrlS);
    EXPECT_EQ(set.At(Index("actFileOpen")), 0); // every other command was cleared first
}

// Neither a refused confirmation nor a missing default file changes the user file or the set. Only
// the missing file, once confirmed, shows a message, and that message names its path.
TEST(ShortcutResetTest, DeclinedOrMissingDefaultChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString defaults = dir.filePath(QStringLiteral("absent.def"));
    const QString user = dir.filePath(QStringLiteral("shortcut.dat"));
    ASSERT_TRUE(test::WriteAll(user, "actFileSave=0\r\n"));
    ShortcutSet set = ShortcutSet::Defaults();
    QString error;

    FakePrompt no(PromptAnswer::No);
    EXPECT_FALSE(ResetShortcuts(defaults, user, set, no, &error));
    EXPECT_TRUE(no.messages.isEmpty());

    FakePrompt yes(PromptAnswer::Yes);
    EXPECT_FALSE(ResetShortcuts(defaults, user, set, yes, &error));
    EXPECT_EQ(yes.messages, QStringList{texts::sDefaultShortcutFileMissing.toString().arg(defaults)});
    EXPECT_EQ(test::ReadAll(user), QByteArray("actFileSave=0\r\n"));
    EXPECT_EQ(set.At(Index("actFileSave")), kCtrlS);
}

TEST(ShortcutAssignTest, TheAssignmentRules)
{
    const int save = Index("actFileSave");
    const int about = Index("actHelpAbout");
    {
        SCOPED_TRACE("taking a key another command holds, confirmed");
        ShortcutSet set = ShortcutSet::Defaults();
        FakePrompt yes(PromptAnswer::Yes);
        // Taking Save's Ctrl+S asks once, naming the holder by its shown name "Save". When
        // confirmed, About gets the key and Save loses it.
        EXPECT_EQ(AssignShortcut(set, about, kCtrlS, yes), AssignResult::Assigned);
        EXPECT_EQ(yes.questions,
                  QStringList{texts::sShortcutAlreadyAssigned.toString().arg(QStringLiteral("Save"))});
        EXPECT_EQ(set.At(about), kCtrlS);
        EXPECT_EQ(set.At(save), 0);
    }
    {
        SCOPED_TRACE("declined");
        ShortcutSet set = ShortcutSet::Defaults();
        FakePrompt no(PromptAnswer::No);
        // When refused, both commands keep what they had.
        EXPECT_EQ(AssignShortcut(set, about, kCtrlS, no), AssignResult::Declined);
        EXPECT_EQ(set.At(about), 0);
        EXPECT_EQ(set.At(save), kCtrlS);
    }
    {
        SCOPED_TRACE("none removes without a question");
        ShortcutSet set = ShortcutSet::Defaults();
        FakePrompt prompt;
        // Assigning 0 clears the key without asking.
        EXPECT_EQ(AssignShortcut(set, save, 0, prompt), AssignResult::Assigned);
        EXPECT_TRUE(prompt.questions.isEmpty());
        EXPECT_EQ(set.At(save), 0);
    }
    {
        SCOPED_TRACE("F1 is reserved");
        ShortcutSet set = ShortcutSet::Defaults();
        FakePrompt prompt;
        // F1 is refused with a message, and nothing is assigned.
        EXPECT_EQ(AssignShortcut(set, about, kShortcutF1, prompt), AssignResult::Reserved);
        EXPECT_EQ(prompt.messages, QStringList{texts::sF1Reserved.toString()});
        EXPECT_EQ(set.At(about), 0);
    }
    {
        SCOPED_TRACE("the command's own key again");
        ShortcutSet set = ShortcutSet::Defaults();
        FakePrompt prompt;
        // Giving a command the key it already holds reports Unchanged and asks nothing.
        EXPECT_EQ(AssignShortcut(set, save, kCtrlS, prompt), AssignResult::Unchanged);
        EXPECT_TRUE(prompt.questions.isEmpty());
    }
}
