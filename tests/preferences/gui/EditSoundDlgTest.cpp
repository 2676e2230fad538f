// The Edit Sound dialog: the Test button follows the text and reports a
// missing file; browsing starts in the right folder and remembers what was
// chosen (Media folder and the history of sound files).
#include "preferences/gui/f_EditSoundDlg.h"

#include "base/AppPaths.h"
#include "common/FakePrompt.h"
#include "common/TestSupport.h"
#include "preferences/EventSounds.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"
#include "widgets/gui/qsRegCombo.h"

#include "../RecordingPlayer.h"
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

// Each test builds its own dialog through Make over these members, so the settings, prompt, player
// and chooser state stay readable after the dialog acts on them.
struct EditSoundFixture : ::testing::Test
{
    Settings settings = Settings::InMemory();
    FakePrompt prompt;
    RecordingPlayer player;
    // Every start folder the dialog passed to the file chooser, in call order; the tests read its
    // first and last entries.
    QStringList askedFolders;
    // Path the chooser returns; left empty it acts as a cancelled choice, as the first Browse in
    // the browse test shows.
    QString answer;
    // Scratch folder for the sound files; it is removed together with the fixture.
    QTemporaryDir dir;

    // The chooser lambda records the start folder, checks the filter and returns whatever answer
    // holds at the moment of the call.
    std::unique_ptr<TfEditSoundDlg> Make()
    {
        return std::make_unique<TfEditSoundDlg>(
            settings, prompt, player, [this](const QString &folder, const QString &filter) {
                askedFolders << folder;
                // The filter uses the pipe-separated description|pattern| form; any other filter
                // fails the test from inside the callback.
                EXPECT_EQ(filter, QStringLiteral("WAV Files (*.wav)|*.wav|"));
                return answer;
            });
    }
};

} // namespace

TEST_F(EditSoundFixture, TestButtonFollowsTextAndReportsMissingFile)
{
    auto dialog = Make();
    // An empty sound name leaves nothing to play, so the Test button starts disabled.
    dialog->SetEvent(QStringLiteral("Save style sheet"), QString());
    EXPECT_FALSE(dialog->TestButton()->isEnabled());

    const QString missing = dir.filePath(QStringLiteral("gone.wav"));
    // Editing the combo's text alone enables the button; the file does not have to exist.
    dialog->FileCombo()->setEditText(missing);
    EXPECT_TRUE(dialog->TestButton()->isEnabled());
    // With the file missing, the click must show exactly one message naming the full path, and
    // must play nothing.
    dialog->TestButton()->click();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("The file %1 does not exist.").arg(missing)});
    EXPECT_TRUE(player.waited.isEmpty());

    const QString present = dir.filePath(QStringLiteral("here.wav"));
    // Only the file's existence is checked before playing, so the four bytes "RIFF" are enough
    // content.
    ASSERT_TRUE(WriteAll(present, "RIFF"));
    dialog->FileCombo()->setEditText(present);
    dialog->TestButton()->click();
    // Testing plays through the waiting call of the player, once, with the path exactly as typed.
    EXPECT_EQ(player.waited, QStringList{present});
    // Testing is not the event itself: nothing went the asynchronous way.
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_EQ(dialog->FileName(), present);
}

TEST_F(EditSoundFixture, BrowseStartsInMediaOrTheFilesFolderAndRemembersTheChoice)
{
    // Clears the stored history first, so the later history check sees only this test's choice.
    RegDeleteKey(SettingsRootKey() + QStringLiteral("\\SavedCombo\\SoundFiles"));
    const QString media = dir.filePath(QStringLiteral("media"));
    ASSERT_TRUE(QDir().mkpath(media));
    // Media is set and the folder exists, so the first Browse, with no file name yet, must start
    // there.
    settings.SetMedia(media);
    auto dialog = Make();
    dialog->SetEvent(QStringLiteral("Dock"), QString());

    // Cancelled: nothing changes.
    dialog->Browse();
    // A cancelled chooser still counts as one call.
    ASSERT_EQ(askedFolders.size(), 1);
    // Compared as QDir, so a trailing separator or a different spelling of the same path does not
    // fail the check.
    EXPECT_EQ(QDir(askedFolders.first()), QDir(media));
    EXPECT_TRUE(dialog->FileName().isEmpty());

    const QString chosenFolder = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(chosenFolder));
    // The chosen file lies in a folder other than Media, which shows whether Media follows the
    // choice.
    answer = chosenFolder + QStringLiteral("/ding.wav");
    dialog->Browse();
    EXPECT_EQ(dialog->FileName(), answer);
    EXPECT_TRUE(dialog->TestButton()->isEnabled());
    // After a choice, Media moves to the chosen file's folder.
    EXPECT_EQ(QDir(settings.Media()), QDir(chosenFolder));
    QStringList history;
    // The history holds this single entry because its key was deleted at the start of the test.
    RegReadList(SettingsRootKey() + QStringLiteral("\\SavedCombo\\SoundFiles"), history);
    EXPECT_EQ(history, QStringList{answer});

    // With a name, the dialog starts in its folder.
    answer.clear();
    // Answer is empty again, so this Browse is cancelled; only the folder it started in is
    // checked.
    dialog->Browse();
    EXPECT_EQ(QDir(askedFolders.last()), QDir(chosenFolder));
}

TEST_F(EditSoundFixture, WithoutAMediaFolderBrowsingOffersTheShippedSounds)
{
    // With an empty Media setting, the chooser is sent to the sounds subfolder of the
    // application's data folder.
    settings.SetMedia(QString());
    auto dialog = Make();
    dialog->SetEvent(QStringLiteral("Dock"), QString());
    dialog->Browse();
    ASSERT_EQ(askedFolders.size(), 1);
    // canonicalPath resolves links and relative parts; "sounds" is appended directly, so
    // DataFolder must end with a separator.
    EXPECT_EQ(QDir(askedFolders.first()).canonicalPath(),
              QDir(AppPaths::DataFolder() + "sounds").canonicalPath());
    // start.wav must be there, which ties the folder to the shipped sounds rather than to any path
    // of that name.
    EXPECT_TRUE(QFileInfo::exists(askedFolders.first() + QStringLiteral("/start.wav")));
}
