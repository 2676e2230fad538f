#pragma once

// A sound player that only notes what it was asked to play.

#include "preferences/EventSounds.h"

#include <QStringList>

namespace skelmar::test {

class RecordingPlayer : public ISoundPlayer
{
public:
    void Play(const QString &file) override { played << file; }
    void PlayAndWait(const QString &file) override { waited << file; }
    QStringList played;
    QStringList waited;
};

} // namespace skelmar::test
