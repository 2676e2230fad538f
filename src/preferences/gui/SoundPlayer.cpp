#include "preferences/gui/SoundPlayer.h"

#ifdef SKELMAR_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#endif

namespace skelmar {

#ifdef SKELMAR_HAVE_MULTIMEDIA

namespace {

// One effect object: setting a new source stops what is playing, so a newer
// sound cuts off an older one. It is made for the first sound, so a run with
// sounds off never starts the audio system.
class TqsEffectSoundPlayer : public ISoundPlayer
{
public:
    void Play(const QString &file) override
    {
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        m_effect->stop();
        m_effect->setSource(QUrl::fromLocalFile(file));
        m_effect->play();
    }

    void PlayAndWait(const QString &file) override
    {
        // Without an output there is nothing to wait for: the effect would
        // say it plays and never finish.
        if (QMediaDevices::audioOutputs().isEmpty())
            return;
        QSoundEffect effect;
        QEventLoop loop;
        bool started = false;
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (effect.isPlaying())
                started = true;
            else if (started)
                loop.quit();
        });
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect.status() == QSoundEffect::Error)
                loop.quit();
        });
        // A device that takes the sound but never reports its end must not
        // hold the dialog: an effect that has not started within a few
        // seconds, or still plays after a minute, is given up.
        QTimer::singleShot(5000, &loop, [&] {
            if (!started)
                loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        effect.setSource(QUrl::fromLocalFile(file));
        effect.play();
        if (effect.status() != QSoundEffect::Error)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

std::unique_ptr<ISoundPlayer> CreateSoundPlayer()
{
    return std::make_unique<TqsEffectSoundPlayer>();
}

#else

std::unique_ptr<ISoundPlayer> CreateSoundPlayer()
{
    return std::make_unique<TqsSilentSoundPlayer>();
}

#endif

} // namespace skelmar
