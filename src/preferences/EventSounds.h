#pragma once

// Event sounds: a fixed table of application events, the wave file the user
// attached to each (kept under the Sounds key, one value per event), and the
// rule that decides whether an event makes a sound at all. Playing itself
// goes through ISoundPlayer, so the rule works without an audio device.

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

namespace skelmar {

class Settings;

namespace sound {
// Event numbers; the numbers between are unused and stay unused, because
// they are the numbers the stored settings and other places refer to.
enum Event : int
{
    Start = 0,
    Exit = 1,
    OpenDoc = 2,
    CloseDoc = 3,
    SwitchDoc = 4,
    SaveDoc = 5,
    NewDoc = 6,
    SwitchView = 7,
    UndoHitSave = 8,
    Dock = 9,
    Undock = 10,
    OpenSite = 15,
    CloseSite = 16,
    StyleCheckNoErr = 20,
    StyleCheckErr = 21,
};
// Every number from 0 to this one is a possible event (most are gaps).
inline constexpr int kLastEventNumber = 25;
} // namespace sound

struct TqsSoundEventRec
{
    int number;
    QStringView key;         // the value name in the store
    QStringView description; // shown to the user
};

// The events in number order.
std::span<const TqsSoundEventRec> SoundEvents();
// Empty for a number that is not an event.
QString SoundEventKey(int number);
QString SoundEventDescription(int number);
// -1 for a key that names no event (letter case matters, as in the store).
int SoundEventNumber(QStringView key);

// The key that holds one value per event.
QString SoundsKey();

// Replaces every "%SystemRoot%" (exact case) by the system folder. An empty
// system folder leaves the text as it stands.
QString ExpandSystemRoot(const QString &text, const QString &systemFolder);
// The folder "%SystemRoot%" stands for. This platform has none: empty, so a
// path written that way stays as written and simply plays nothing.
QString SystemRootFolder();

// The file of an event, expanded; empty for a gap, without asking the store.
QString GetSoundFile(int number);
// Writes the path (possibly empty) as the event's value; a gap writes
// nothing. False when nothing was written.
bool SetSoundFile(int number, const QString &path);

// Plays wave files. Play returns at once, and a newer sound cuts off an older
// one; a file that cannot be played makes no sound and no report.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const QString &file) = 0;
    // Returns when the sound has finished (the Test button).
    virtual void PlayAndWait(const QString &file) = 0;
};

// The playing rule: nothing with EnableSounds off, nothing while muted (the
// main window opening restored documents), nothing for an event without a
// file; otherwise the file goes to the player.
class TqsEventSounds
{
public:
    // The file lookup is replaceable so tests need no store.
    using FileOfEvent = QString (*)(int number);

    TqsEventSounds(const Settings &settings, ISoundPlayer &player, FileOfEvent fileOf = &GetSoundFile);

    void SetMuted(bool muted) { m_muted = muted; }
    bool Muted() const { return m_muted; }

    // True when the file went to the player.
    bool Play(int number);

private:
    const Settings &m_settings;
    ISoundPlayer &m_player;
    FileOfEvent m_fileOf;
    bool m_muted = false;
};

// The events raised during one pass of the main window's work sound as one:
// a newer sound cuts off an older one anyway, so only one is heard. A new
// document is the sound of its pass (the tab and view changes it causes are
// part of making it); otherwise the last event that is not just a tab or
// view change wins over the switches it caused; otherwise the last event.
// -1 for an empty pass.
int ChooseSoundOfPass(const QList<int> &raised);

} // namespace skelmar
