#include "MusicPlayer.h"

#include "WaveSamples.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace zifarion {

// What the player and its thread share. The thread fills `sound` before the
// state leaves Preparing and never changes it afterwards; the output's
// callback moves `offset` through it.
struct MusicPlayer::Shared {
    std::unique_ptr<AudioOutput> output;
    std::atomic<State> state = State::Preparing;
    std::atomic<qint64> waveFrames = 0;
    WaveSamples sound;
    std::atomic<std::size_t> offset = 0;

    std::mutex mutex;
    std::condition_variable changed;
    bool wantPlaying = false;
    quint64 playRequests = 0;
    bool quit = false;
    bool finished = false; // the thread has closed the output and is about to end
};

namespace {
using Shared = MusicPlayer::Shared;

void Feed(void* userdata, Uint8* stream, int length)
{
    auto* shared = static_cast<Shared*>(userdata);
    const std::vector<Uint8>& samples = shared->sound.bytes;
    std::size_t offset = shared->offset.load(std::memory_order_relaxed);
    auto wanted = static_cast<std::size_t>(length);
    while (wanted > 0) {
        const std::size_t chunk = std::min(wanted, samples.size() - offset);
        std::memcpy(stream, samples.data() + offset, chunk);
        stream += chunk;
        wanted -= chunk;
        offset = (offset + chunk) % samples.size();
    }
    shared->offset.store(offset, std::memory_order_relaxed);
}

// Decodes the sound and opens the output in the format it offers. Either may
// take long; a sound server that never answers keeps the thread here for good.
bool Prepare(Shared& shared, const QByteArray& wave)
{
    std::optional<WaveSamples> sound = DecodeWave(wave);
    if (!sound)
        return false;
    shared.waveFrames = sound->frames();
    SDL_AudioSpec wanted = sound->format;
    wanted.callback = &Feed;
    wanted.userdata = &shared;
    const std::optional<SDL_AudioSpec> obtained = shared.output->open(wanted);
    if (!obtained)
        return false;
    // The output is still paused, so its callback cannot see the samples while they change.
    sound = ConvertWave(*sound, *obtained);
    if (!sound)
        return false;
    shared.sound = std::move(*sound);
    return true;
}

// Carries out play() and stop() in the order they came until the player ends.
void FollowRequests(Shared& shared)
{
    quint64 playsDone = 0;
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.changed.wait(lock, [&] {
            return shared.quit || shared.playRequests != playsDone ||
                   shared.wantPlaying != (shared.state == MusicPlayer::State::Playing);
        });
        if (shared.quit)
            return;
        const bool restart = shared.playRequests != playsDone;
        const bool playing = shared.wantPlaying;
        playsDone = shared.playRequests;
        lock.unlock();
        if (restart) {
            shared.output->lock();
            shared.offset = 0;
            shared.output->unlock();
        }
        shared.output->setRunning(playing);
        shared.state = playing ? MusicPlayer::State::Playing : MusicPlayer::State::Stopped;
        lock.lock();
    }
}

void Play(Shared& shared, QByteArray wave)
{
    const bool prepared = Prepare(shared, wave);
    wave = QByteArray();
    if (!prepared) {
        shared.state = MusicPlayer::State::Silent;
        shared.output->close();
        return;
    }
    shared.state = MusicPlayer::State::Stopped;
    FollowRequests(shared);
    shared.output->setRunning(false);
    shared.output->close();
}

void Run(const std::shared_ptr<Shared>& shared, QByteArray wave)
{
    Play(*shared, std::move(wave));
    {
        const std::lock_guard guard(shared->mutex);
        shared->finished = true;
    }
    shared->changed.notify_all();
}
} // namespace

MusicPlayer::MusicPlayer(QByteArray wave, std::unique_ptr<AudioOutput> output)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->output = std::move(output);
    m_worker = std::thread(&Run, m_shared, std::move(wave));
}

// The thread closes the output and ends, and the player waits for it, but
// only a short time: a sound server that never answers must not hold the end
// of the program. A thread left behind keeps what it uses alive by itself.
MusicPlayer::~MusicPlayer()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    m_shared->changed.notify_all();
    const bool finished = m_shared->changed.wait_for(lock, kLongestWaitAtTheEnd,
                                                     [this] { return m_shared->finished; });
    lock.unlock();
    if (finished)
        m_worker.join();
    else
        m_worker.detach();
}

void MusicPlayer::play()
{
    {
        const std::lock_guard guard(m_shared->mutex);
        m_shared->wantPlaying = true;
        ++m_shared->playRequests;
    }
    m_shared->changed.notify_all();
}

void MusicPlayer::stop()
{
    {
        const std::lock_guard guard(m_shared->mutex);
        m_shared->wantPlaying = false;
    }
    m_shared->changed.notify_all();
}

MusicPlayer::State MusicPlayer::state() const
{
    return m_shared->state;
}

qint64 MusicPlayer::decodedSampleCount() const
{
    return m_shared->waveFrames;
}

qint64 MusicPlayer::position() const
{
    const State state = m_shared->state;
    if (state != State::Stopped && state != State::Playing)
        return 0;
    const WaveSamples& sound = m_shared->sound;
    const auto frame = static_cast<qint64>(m_shared->offset / sound.frameBytes);
    // After a rate conversion the output counts in its own frames; report the wave's.
    return frame * m_shared->waveFrames / sound.frames();
}

} // namespace zifarion
