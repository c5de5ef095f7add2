#pragma once

#include <SDL_audio.h>

#include <memory>
#include <optional>

namespace zifarion {

// The sound system the music plays through: opened once, then run or paused,
// and it pulls its samples through the callback of the format it was opened
// with. A sound server that hangs can hold any of these calls up without end,
// so only the music's own thread makes them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // The format the output plays, or nothing if there is no output.
    virtual std::optional<SDL_AudioSpec> open(const SDL_AudioSpec& wanted) = 0;
    virtual void setRunning(bool running) = 0;
    // Keeps the callback out while the samples' place changes.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void close() = 0;
};

// The system's default audio device through SDL2.
std::unique_ptr<AudioOutput> MakeSdlAudioOutput();

} // namespace zifarion
