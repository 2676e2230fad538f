#pragma once

// The user-visible texts of event sounds: the Edit Sound dialog and the
// Sounds page of the Options dialog.

#include <QStringView>

namespace skelmar::texts {

inline constexpr QStringView sEditSoundCaption = u"Edit Sound";
inline constexpr QStringView sEditSoundEvent = u"<b>Event:</b> %1";
inline constexpr QStringView sSelectSoundHint = u"Select sound file";
inline constexpr QStringView sTestSound = u"&Test";
inline constexpr QStringView sSoundFileMissing = u"The file %1 does not exist.";
inline constexpr QStringView sWavFilter = u"WAV Files (*.wav)|*.wav|";
inline constexpr QStringView sSoundFilesKey = u"\\SavedCombo\\SoundFiles";

inline constexpr QStringView sEnableSounds = u"Enable &sounds";
inline constexpr QStringView sEditSoundButton = u"&Edit...";
inline constexpr QStringView sSoundColumnEvent = u"Event";
inline constexpr QStringView sSoundColumnFile = u"Sound File";

} // namespace skelmar::texts
