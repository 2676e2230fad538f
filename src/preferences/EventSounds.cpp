/*
 * Holds the fixed event table and looks events up by number or key. It reads and writes each
 * event's file under SoundsKey through RegReadString and RegWriteString, and applies the playing
 * rule in TqsEventSounds. Numbers missing from the table are gaps: lookups on them return empty or
 * -1, and the store is neither read nor written for them. ChooseSoundOfPass reduces the events of
 * one pass to the single one to play.
 */
#include "preferences/EventSounds.h"

#include "settings/Settings.h"
#include "settings/u_RegProcs.h"
#include "settings/u_SKSettings.h"

#include <algorithm>
#include <array>

namespace skelmar {

namespace {

constexpr std::array<TqsSoundEventRec, 15> kEvents = {{
    {sound::Start, u"Start", u"Start Skelmar"},
    {sound::Exit, u"Exit", u"Exit Skelmar"},
    {sound::OpenDoc, u"OpenDoc", u"Open style sheet"},
    {sound::CloseDoc, u"CloseDoc", u"Close style sheet"},
    {sound::SwitchDoc, u"SwitchDoc", u"Switch style sheet"},
    {sound::SaveDoc, u"SaveDoc", u"Save style sheet"},
    {sound::NewDoc, u"NewDoc", u"New style sheet"},
    {sound::SwitchView, u"SwitchView", u"Switch view"},
    {sound::UndoHitSave, u"UndoHitSave", u"Undo reached last save"},
    {sound::Dock, u"Dock", u"Dock"},
    {sound::Undock, u"Undock", u"Undock"},
    {sound::OpenSite, u"OpenSite", u"Open site"},
    {sound::CloseSite, u"CloseSite", u"Close site"},
    {sound::StyleCheckNoErr, u"StyleCheckNoErr", u"Style checker found no errors"},
    {sound::StyleCheckErr, u"StyleCheckErr", u"Style checker found errors"},
}};

const TqsSoundEventRec *FindEvent(int number)
{
    const auto found =
        std::find_if(kEvents.begin(), kEvents.end(), [number](const auto &e) { return e.number == number; });
    // Linear search; a gap such as 11 returns null.
    return found == kEvents.end() ? nullptr : &*found;
}

bool IsSwitch(int number)
{
    return number == sound::SwitchDoc || number == sound::SwitchView;
}

} // namespace

std::span<const TqsSoundEventRec> SoundEvents()
{
    return kEvents;
}

QString SoundEventKey(int number)
{
    const TqsSoundEventRec *event = FindEvent(number);
    return event ? event->key.toString() : QString();
}

QString SoundEventDescription(int number)
{
    const TqsSoundEventRec *event = FindEvent(number);
    return event ? event->description.toString() : QString();
}

int SoundEventNumber(QStringView key)
{
    for (const TqsSoundEventRec &event : kEvents) {
        // Exact, case-sensitive comparison, so "start" does not find Start.
        if (event.key == key)
            return event.number;
    }
    return -1;
}

QString SoundsKey()
{
    return SettingsRootKey() + QStringLiteral("\\Sounds");
}

QString ExpandSystemRoot(const QString &text, const QString &systemFolder)
{
    // Without a '%' there is nothing to replace, so the text is returned as given.
    if (systemFolder.isEmpty() || !text.contains(QLatin1Char('%')))
        return text;
    QString expanded = text;
    expanded.replace(QStringLiteral("%SystemRoot%"), systemFolder, Qt::CaseSensitive);
    return expanded;
}

QString SystemRootFolder()
{
    return QString();
}

QString GetSoundFile(int number)
{
    const QString key = SoundEventKey(number);
    if (key.isEmpty())
        return QString();
    // With SystemRootFolder empty, the stored text comes back unchanged.
    return ExpandSystemRoot(RegReadString(SoundsKey(), key, QString()), SystemRootFolder());
}

bool SetSoundFile(int number, const QString &path)
{
    const QString key = SoundEventKey(number);
    if (key.isEmpty())
        return false;
    return RegWriteString(SoundsKey(), key, path);
}

TqsEventSounds::TqsEventSounds(const Settings &settings, ISoundPlayer &player, FileOfEvent fileOf)
    : m_settings(settings), m_player(player), m_fileOf(fileOf)
{}

bool TqsEventSounds::Play(int number)
{
    // Muting and the EnableSounds setting are checked before the file lookup, so a silent call
    // never calls m_fileOf.
    if (m_muted || !m_settings.EnableSounds())
        return false;
    const QString file = m_fileOf(number);
    if (file.isEmpty())
        return false;
    m_player.Play(file);
    return true;
}

int ChooseSoundOfPass(const QList<int> &raised)
{
    if (raised.isEmpty())
        return -1;
    // A NewDoc anywhere in the pass wins, even over later events: [OpenDoc, NewDoc, SwitchDoc]
    // gives NewDoc.
    if (raised.contains(sound::NewDoc))
        return sound::NewDoc;
    // Scans from the newest event, so [SwitchDoc, SaveDoc, SwitchView] gives SaveDoc. A pass of
    // switches only, like [SwitchDoc, SwitchView], falls through to its last event, SwitchView.
    for (auto it = raised.crbegin(); it != raised.crend(); ++it) {
        if (!IsSwitch(*it))
            return *it;
    }
    return raised.last();
}

} // namespace skelmar
