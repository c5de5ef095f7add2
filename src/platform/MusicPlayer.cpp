#include "MusicPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zifarion {

struct MusicPlayer::Private {
    QByteArray wave;
    SDL_AudioSpec waveSpec{};
    qint64 waveFrames = 0;

    // What the device is fed: the decoded samples, or their conversion to the device's format.
    std::vector<Uint8> samples;
    int frameBytes = 0;
    std::size_t offset = 0;

    bool audioStarted = false;
    bool audioFailed = false;
    SDL_AudioDeviceID device = 0;

    void decode();
    bool openDevice();
    bool convertTo(const SDL_AudioSpec& obtained);
    static void feed(void* userdata, Uint8* stream, int length);
};

namespace {
int FrameBytes(const SDL_AudioSpec& format)
{
    return SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
}
} // namespace

void MusicPlayer::Private::decode()
{
    // Without this SDL trusts the data chunk, whose last ADPCM block is padded past the sound's
    // end; the padding would be heard as a short gap at every turn of the loop.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
    if (source == nullptr)
        return;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &waveSpec, &buffer, &length) == nullptr)
        return;
    frameBytes = FrameBytes(waveSpec);
    if (frameBytes > 0) {
        samples.assign(buffer, buffer + length);
        waveFrames = length / frameBytes;
    }
    SDL_FreeWAV(buffer);
    // The decoded samples are all that is needed from here on.
    wave = QByteArray();
}

bool MusicPlayer::Private::convertTo(const SDL_AudioSpec& obtained)
{
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, waveSpec.format, waveSpec.channels, waveSpec.freq,
                                        obtained.format, obtained.channels, obtained.freq);
    if (built < 0)
        return false;
    frameBytes = FrameBytes(obtained);
    if (built == 0)
        return true;
    cvt.len = static_cast<int>(samples.size());
    std::vector<Uint8> converted(samples.size() * cvt.len_mult);
    std::memcpy(converted.data(), samples.data(), samples.size());
    cvt.buf = converted.data();
    if (SDL_ConvertAudio(&cvt) != 0)
        return false;
    converted.resize(cvt.len_cvt - cvt.len_cvt % frameBytes);
    samples = std::move(converted);
    return !samples.empty();
}

bool MusicPlayer::Private::openDevice()
{
    if (audioFailed)
        return false;
    // SDL would otherwise take over SIGINT and SIGTERM and turn them into events nobody reads,
    // so the program could no longer be interrupted or ended by the session.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audioFailed = true;
        return false;
    }
    audioStarted = true;
    SDL_AudioSpec desired = waveSpec;
    desired.callback = &Private::feed;
    desired.userdata = this;
    SDL_AudioSpec obtained;
    device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    const bool sameFormat = obtained.format == waveSpec.format &&
                            obtained.channels == waveSpec.channels &&
                            obtained.freq == waveSpec.freq;
    // The device is still paused, so the callback cannot see the samples while they change.
    if (device == 0 || (!sameFormat && !convertTo(obtained))) {
        if (device != 0)
            SDL_CloseAudioDevice(device);
        device = 0;
        audioFailed = true;
        return false;
    }
    return true;
}

void MusicPlayer::Private::feed(void* userdata, Uint8* stream, int length)
{
    auto* self = static_cast<Private*>(userdata);
    const std::size_t total = self->samples.size();
    auto wanted = static_cast<std::size_t>(length);
    while (wanted > 0) {
        const std::size_t chunk = std::min(wanted, total - self->offset);
        std::memcpy(stream, self->samples.data() + self->offset, chunk);
        stream += chunk;
        wanted -= chunk;
        self->offset += chunk;
        if (self->offset == total)
            self->offset = 0;
    }
}

MusicPlayer::MusicPlayer(QByteArray wave) : d(std::make_unique<Private>())
{
    d->wave = std::move(wave);
    d->decode();
}

MusicPlayer::~MusicPlayer()
{
    if (d->device != 0)
        SDL_CloseAudioDevice(d->device);
    if (d->audioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MusicPlayer::play()
{
    if (d->waveFrames == 0)
        return false;
    // The device is opened on the first play() so that a missing sound server cannot slow the
    // program's start.
    if (d->device == 0 && !d->openDevice())
        return false;
    SDL_LockAudioDevice(d->device);
    d->offset = 0;
    SDL_UnlockAudioDevice(d->device);
    SDL_PauseAudioDevice(d->device, 0);
    return true;
}

void MusicPlayer::stop()
{
    if (d->device != 0)
        SDL_PauseAudioDevice(d->device, 1);
}

bool MusicPlayer::isPlaying() const
{
    return d->device != 0 && SDL_GetAudioDeviceStatus(d->device) == SDL_AUDIO_PLAYING;
}

qint64 MusicPlayer::decodedSampleCount() const
{
    return d->waveFrames;
}

qint64 MusicPlayer::position() const
{
    if (d->device == 0)
        return 0;
    SDL_LockAudioDevice(d->device);
    const auto frame = static_cast<qint64>(d->offset / d->frameBytes);
    const auto deviceFrames = static_cast<qint64>(d->samples.size() / d->frameBytes);
    SDL_UnlockAudioDevice(d->device);
    // After a rate conversion the device counts in its own frames; report the wave's.
    return deviceFrames == d->waveFrames ? frame : frame * d->waveFrames / deviceFrames;
}

} // namespace zifarion
