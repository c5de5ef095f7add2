#include "AudioOutput.h"
#include "SdlHints.h"

#include <SDL.h>

#include <mutex>

namespace zifarion {

namespace {
// SDL's audio start and end are not safe from two threads at once; an output
// that is still closing in the background must not meet the next one opening.
// Never destroyed: a player's thread left behind at the end of the program
// may still take it while the program's statics are destroyed.
std::mutex& SdlAudioMutex()
{
    static auto* const mutex = new std::mutex;
    return *mutex;
}

class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override { close(); }

    std::optional<SDL_AudioSpec> open(const SDL_AudioSpec& wanted) override
    {
        SetSdlHints();
        const std::lock_guard guard(SdlAudioMutex());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return std::nullopt;
        m_started = true;
        SDL_AudioSpec obtained{};
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
        if (m_device == 0)
            return std::nullopt;
        return obtained;
    }

    void setRunning(bool running) override
    {
        if (m_device != 0)
            SDL_PauseAudioDevice(m_device, running ? 0 : 1);
    }

    void lock() override
    {
        if (m_device != 0)
            SDL_LockAudioDevice(m_device);
    }

    void unlock() override
    {
        if (m_device != 0)
            SDL_UnlockAudioDevice(m_device);
    }

    void close() override
    {
        const std::lock_guard guard(SdlAudioMutex());
        if (m_device != 0)
            SDL_CloseAudioDevice(m_device);
        m_device = 0;
        if (m_started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_started = false;
    }

private:
    SDL_AudioDeviceID m_device = 0;
    bool m_started = false;
};
} // namespace

std::unique_ptr<AudioOutput> MakeSdlAudioOutput()
{
    return std::make_unique<SdlAudioOutput>();
}

} // namespace zifarion
