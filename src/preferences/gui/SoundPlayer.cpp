#include "preferences/gui/SoundPlayer.h"

#ifdef SKELMAR_HAVE_MULTIMEDIA
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#endif

namespace skelmar {

#ifdef SKELMAR_HAVE_MULTIMEDIA

namespace {

// One effect object: setting a new source stops what is playing, so a newer
// sound cuts off an older one.
class TqsEffectSoundPlayer : public ISoundPlayer
{
public:
    void Play(const QString &file) override
    {
        m_effect.stop();
        m_effect.setSource(QUrl::fromLocalFile(file));
        m_effect.play();
    }

    void PlayAndWait(const QString &file) override
    {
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
        // Without an audio device the effect may never start: give up then
        // rather than wait for ever.
        QTimer::singleShot(5000, &loop, [&] {
            if (!started)
                loop.quit();
        });
        effect.setSource(QUrl::fromLocalFile(file));
        effect.play();
        if (effect.status() != QSoundEffect::Error)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QSoundEffect m_effect;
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
