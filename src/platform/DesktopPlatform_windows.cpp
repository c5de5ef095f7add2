#include "DesktopPlatform.h"

// <windows.h> defines the types the other system headers are written in.
#include <windows.h>

#include <mmsystem.h>
#include <shellapi.h>

namespace zifarion {

struct DesktopPlatform::System {
    // PlaySoundW plays from memory that must outlive the sound.
    QByteArray wave;
};

DesktopPlatform::DesktopPlatform(QByteArray music)
    : m_system(std::make_unique<System>(System{std::move(music)}))
{}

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
