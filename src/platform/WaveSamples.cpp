/*
 * Decodes a wave file held in memory into samples and converts such samples to another format,
 * both through SDL. DecodeWave yields the format, bytes and frame size, and ConvertWave takes that
 * result as its source. A failure in SDL comes back as an empty optional.
 */
#include "WaveSamples.h"

#include "SdlHints.h"

#include <SDL.h>

#include <cstring>

namespace zifarion {

namespace {
int FrameBytes(const SDL_AudioSpec& format)
{
    return SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
}
} // namespace

std::optional<WaveSamples> DecodeWave(const QByteArray& wave)
{
    SetSdlHints();
    SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
    if (source == nullptr)
        return std::nullopt;
    WaveSamples sound;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands the source to SDL, which closes it on failure too, so it is not closed here.
    if (SDL_LoadWAV_RW(source, 1, &sound.format, &buffer, &length) == nullptr)
        return std::nullopt;
    sound.frameBytes = FrameBytes(sound.format);
    // A frame size of 0 would make the remainder divide by zero. With 4-byte frames, 1003 bytes
    // are cut to 1000.
    if (sound.frameBytes > 0)
        sound.bytes.assign(buffer, buffer + length - length % sound.frameBytes);
    SDL_FreeWAV(buffer);
    if (sound.bytes.empty())
        return std::nullopt;
    return sound;
}

std::optional<WaveSamples> ConvertWave(const WaveSamples& sound, const SDL_AudioSpec& format)
{
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, sound.format.format, sound.format.channels, sound.format.freq,
                          format.format, format.channels, format.freq);
    if (built < 0)
        return std::nullopt;
    WaveSamples converted;
    converted.format = format;
    converted.frameBytes = FrameBytes(format);
    // 0 means no conversion is needed, so the bytes are copied as they are.
    if (built == 0) {
        converted.bytes = sound.bytes;
        return converted;
    }
    cvt.len = static_cast<int>(sound.bytes.size());
    // SDL converts in place and may need more room on the way than the source takes, hence
    // len_mult times its size.
    converted.bytes.resize(sound.bytes.size() * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(converted.bytes.data(), sound.bytes.data(), sound.bytes.size());
    cvt.buf = converted.bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    converted.bytes.resize(
        static_cast<std::size_t>(cvt.len_cvt - cvt.len_cvt % converted.frameBytes));
    if (converted.bytes.empty())
        return std::nullopt;
    return converted;
}

} // namespace zifarion
