#pragma once

// The desktop's sound player for event sounds. Built on Qt Multimedia when
// the program is built with it; without it (or without an audio device)
// every sound is silent, which is the same as a file that cannot be played.

#include "preferences/EventSounds.h"

#include <memory>

namespace skelmar {

// A player that plays nothing, for builds without audio and for tests.
class TqsSilentSoundPlayer : public ISoundPlayer
{
public:
    void Play(const QString &) override {}
    void PlayAndWait(const QString &) override {}
};

std::unique_ptr<ISoundPlayer> CreateSoundPlayer();

} // namespace skelmar
