// Event sounds: the event table, the files kept per event, the
// "%SystemRoot%" expansion, the rule that decides whether anything plays,
// and which event of a busy moment is heard.
#include "preferences/EventSounds.h"

#include "common/TestSupport.h"
#include "settings/Settings.h"
#include "settings/u_RegProcs.h"

#include "RecordingPlayer.h"

#include <gtest/gtest.h>

using namespace skelmar;
using namespace skelmar::test;

namespace {

bool IsGap(int number)
{
    return (number >= 11 && number <= 14) || (number >= 17 && number <= 19) || number >= 22;
}

} // namespace

TEST(EventSounds, TableKeysAndDescriptions)
{
    struct Case
    {
        int number;
        const char *key;
        const char *description;
    };
    const Case cases[] = {
        {0, "Start", "Start Skelmar"},
        {1, "Exit", "Exit Skelmar"},
        {2, "OpenDoc", "Open style sheet"},
        {3, "CloseDoc", "Close style sheet"},
        {4, "SwitchDoc", "Switch style sheet"},
        {5, "SaveDoc", "Save style sheet"},
        {6, "NewDoc", "New style sheet"},
        {7, "SwitchView", "Switch view"},
        {8, "UndoHitSave", "Undo reached last save"},
        {9, "Dock", "Dock"},
        {10, "Undock", "Undock"},
        {15, "OpenSite", "Open site"},
        {16, "CloseSite", "Close site"},
        {20, "StyleCheckNoErr", "Style checker found no errors"},
        {21, "StyleCheckErr", "Style checker found errors"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SoundEventKey(c.number), QString::fromUtf8(c.key));
        EXPECT_EQ(SoundEventDescription(c.number), QString::fromUtf8(c.description));
        EXPECT_EQ(SoundEventNumber(QString::fromUtf8(c.key)), c.number);
    }
    // Gaps and numbers outside the table have neither.
    for (int number : {-1, 11, 12, 13, 14, 17, 18, 19, 22, 23, 24, 25, 26, 100}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(SoundEventKey(number).isEmpty());
        EXPECT_TRUE(SoundEventDescription(number).isEmpty());
    }
    // The store's value names are matched exactly.
    EXPECT_EQ(SoundEventNumber(u"newdoc"), -1);
    EXPECT_EQ(SoundEventNumber(u""), -1);
}

TEST(EventSounds, FilesRoundTripPerEventAndGapsAreNeverStored)
{
    ASSERT_TRUE(RegDeleteKey(SoundsKey()) || !RegKeyExists(SoundsKey()));
    for (int number = 0; number <= sound::kLastEventNumber; ++number) {
        const QString path = QStringLiteral("/sounds/event-%1.wav").arg(number);
        EXPECT_EQ(SetSoundFile(number, path), !IsGap(number)) << number;
    }
    for (int number = 0; number <= sound::kLastEventNumber; ++number) {
        SCOPED_TRACE(number);
        const QString expected =
            IsGap(number) ? QString() : QStringLiteral("/sounds/event-%1.wav").arg(number);
        EXPECT_EQ(GetSoundFile(number), expected);
    }
    // One value per event, named by its key: nothing for the gaps.
    QStringList names = RegistryStore::Instance().ValueNames(RegRoot::CurrentUser, SoundsKey());
    names.sort();
    QStringList keys;
    for (const TqsSoundEventRec &event : SoundEvents())
        keys << event.key.toString();
    keys.sort();
    EXPECT_EQ(names, keys);

    // An empty path is stored as empty: the event is silent again.
    EXPECT_TRUE(SetSoundFile(sound::SaveDoc, QString()));
    EXPECT_TRUE(GetSoundFile(sound::SaveDoc).isEmpty());
    EXPECT_TRUE(RegValueExists(SoundsKey(), QStringLiteral("SaveDoc")));
}

TEST(EventSounds, SystemRootIsExpandedOnlyInItsExactSpelling)
{
    const QString root = QStringLiteral("/opt/sys");
    struct Case
    {
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"%SystemRoot%\\Media\\ding.wav", "/opt/sys\\Media\\ding.wav"},
        {"%SystemRoot%/a.wav;%SystemRoot%/b.wav", "/opt/sys/a.wav;/opt/sys/b.wav"},
        {"%systemroot%\\Media\\ding.wav", "%systemroot%\\Media\\ding.wav"},
        {"%SYSTEMROOT%\\x.wav", "%SYSTEMROOT%\\x.wav"},
        {"/home/user/100%.wav", "/home/user/100%.wav"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExpandSystemRoot(QString::fromUtf8(c.text), root), QString::fromUtf8(c.expected));
    }
    // Without a system folder the text stays as written.
    EXPECT_EQ(ExpandSystemRoot(QStringLiteral("%SystemRoot%\\x.wav"), QString()),
              QStringLiteral("%SystemRoot%\\x.wav"));
}

TEST(EventSounds, PlayingNeedsTheSwitchAFileAndNoMute)
{
    Settings settings = Settings::InMemory();
    RecordingPlayer player;
    const auto fileOf = [](int number) {
        return number == sound::SaveDoc ? QStringLiteral("/s/save.wav") : QString();
    };
    TqsEventSounds sounds(settings, player, fileOf);

    // The switch is off by default: nothing plays even with a file set.
    EXPECT_FALSE(sounds.Play(sound::SaveDoc));
    settings.SetEnableSounds(true);
    // An event without a file, and a gap, play nothing.
    EXPECT_FALSE(sounds.Play(sound::OpenDoc));
    EXPECT_FALSE(sounds.Play(12));
    // Muted for the moment: nothing, and the stored switch stays on.
    sounds.SetMuted(true);
    EXPECT_FALSE(sounds.Play(sound::SaveDoc));
    EXPECT_TRUE(settings.EnableSounds());
    sounds.SetMuted(false);
    EXPECT_TRUE(sounds.Play(sound::SaveDoc));
    EXPECT_EQ(player.played, QStringList{QStringLiteral("/s/save.wav")});
    EXPECT_TRUE(player.waited.isEmpty());
}

TEST(EventSounds, OneSoundPerPass)
{
    using namespace sound;
    struct Case
    {
        QList<int> raised;
        int heard;
    };
    const Case cases[] = {
        {{}, -1},
        {{SaveDoc}, SaveDoc},
        // A new document is made with a view switch and a tab change: only
        // the new document is heard, wherever it comes in the pass.
        {{SwitchView, SwitchDoc, NewDoc}, NewDoc},
        {{NewDoc, SwitchDoc}, NewDoc},
        {{OpenDoc, NewDoc, SaveDoc}, NewDoc},
        // A file opened from another view: the opening, not the switch.
        {{SwitchView, OpenDoc}, OpenDoc},
        {{CloseDoc, SwitchDoc}, CloseDoc},
        // Switches alone: the last one.
        {{SwitchView, SwitchDoc}, SwitchDoc},
        {{CloseSite, OpenSite}, OpenSite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.raised.begin(), c.raised.end())));
        EXPECT_EQ(ChooseSoundOfPass(c.raised), c.heard);
    }
}
