#pragma once

#include <QByteArray>

#include <SDL_audio.h>

#include <optional>
#include <vector>

namespace zifarion {

// A sound as an output plays it: whole frames of samples in one format.
struct WaveSamples {
    SDL_AudioSpec format{};
    std::vector<Uint8> bytes;
    int frameBytes = 0;

    qint64 frames() const { return static_cast<qint64>(bytes.size()) / frameBytes; }
};

// The samples of a RIFF wave file (PCM or ADPCM); nothing if it holds none.
std::optional<WaveSamples> DecodeWave(const QByteArray& wave);

// The same sound in another format; nothing if it cannot be converted.
std::optional<WaveSamples> ConvertWave(const WaveSamples& sound, const SDL_AudioSpec& format);

} // namespace zifarion
