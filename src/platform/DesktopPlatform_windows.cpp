#include "DesktopPlatform.h"

#include <QFile>

// <windows.h> defines the types the other system headers are written in.
#include <windows.h>

#include <mmsystem.h>
#include <shellapi.h>

namespace zifarion {

struct DesktopPlatform::System {
    // PlaySoundW plays from memory that must outlive the sound.
    QByteArray wave;
};

DesktopPlatform::DesktopPlatform() : m_system(std::make_unique<System>())
{
    QFile wave(QStringLiteral(":/music/WAVE_0.wav"));
    if (wave.open(QIODevice::ReadOnly))
        m_system->wave = wave.readAll();
}

DesktopPlatform::~DesktopPlatform()
{
    PlaySoundW(nullptr, nullptr, SND_NODEFAULT);
}

void DesktopPlatform::beep()
{
    MessageBeep(MB_OK);
}

void DesktopPlatform::activateRussianLayout()
{
    LoadKeyboardLayoutW(L"00000419", KLF_ACTIVATE);
}

void DesktopPlatform::playMusic()
{
    PlaySoundW(reinterpret_cast<LPCWSTR>(m_system->wave.constData()), nullptr,
               SND_MEMORY | SND_LOOP | SND_ASYNC);
}

void DesktopPlatform::stopMusic()
{
    PlaySoundW(nullptr, nullptr, SND_NODEFAULT);
}

void DesktopPlatform::openUrl(const QString& url)
{
    ShellExecuteW(nullptr, nullptr, reinterpret_cast<LPCWSTR>(url.utf16()), nullptr, nullptr,
                  SW_SHOW);
}

} // namespace zifarion
