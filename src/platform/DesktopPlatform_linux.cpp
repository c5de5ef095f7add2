#include "DesktopPlatform.h"

#include "KeyboardLayoutX11.h"
#include "MusicPlayer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace zifarion {

namespace {
QByteArray EmbeddedMusic()
{
    QFile wave(QStringLiteral(":/music/WAVE_0.wav"));
    return wave.open(QIODevice::ReadOnly) ? wave.readAll() : QByteArray();
}
} // namespace

struct DesktopPlatform::System {
    explicit System(std::unique_ptr<AudioOutput> audio) : music(EmbeddedMusic(), std::move(audio))
    {}
    MusicPlayer music;
};

DesktopPlatform::DesktopPlatform() : DesktopPlatform(MakeSdlAudioOutput()) {}

DesktopPlatform::DesktopPlatform(std::unique_ptr<AudioOutput> audio)
    : m_system(std::make_unique<System>(std::move(audio)))
{}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::beep()
{
    QApplication::beep();
}

void DesktopPlatform::activateRussianLayout()
{
    LockRussianKeyboardGroup();
}

void DesktopPlatform::playMusic()
{
    m_system->music.play();
}

void DesktopPlatform::stopMusic()
{
    m_system->music.stop();
}

void DesktopPlatform::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace zifarion
