/*
 * Carries out the beep, music, keyboard layout and link opening through Qt, X11 and the music
 * player. The constructor without an output delegates to the other one with an SDL output, so
 * System is built in one place.
 */
#include "DesktopPlatform.h"

#include "KeyboardLayoutX11.h"
#include "MusicPlayer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace zifarion {

struct DesktopPlatform::System {
    System(const QByteArray& wave, std::unique_ptr<AudioOutput> audio)
        : music(wave, std::move(audio))
    {}
    MusicPlayer music;
};

DesktopPlatform::DesktopPlatform(QByteArray music)
    : DesktopPlatform(std::move(music), MakeSdlAudioOutput())
{}

DesktopPlatform::DesktopPlatform(QByteArray music, std::unique_ptr<AudioOutput> audio)
    : m_system(std::make_unique<System>(music, std::move(audio)))
{}

// Defined here because the unique_ptr can delete System only where its definition is known; that
// also ends the player.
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
