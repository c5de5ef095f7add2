#pragma once

#include "AudioOutput.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <thread>

namespace zifarion {

// Plays one wave sound in an endless loop. Decoding the sound and opening the
// output happen on a thread of the player's own, and play() and stop() only
// leave word for it, so the windows never wait for the sound system. At its
// end the player waits for the thread to close the output, at most
// kLongestWaitAtTheEnd. Without an output the player stays silent.
class MusicPlayer {
public:
    enum class State { Preparing, Silent, Stopped, Playing };

    static constexpr std::chrono::milliseconds kLongestWaitAtTheEnd{500};

    explicit MusicPlayer(QByteArray wave,
                         std::unique_ptr<AudioOutput> output = MakeSdlAudioOutput());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts the sound from its first sample, also when it was playing.
    void play();
    void stop();

    // Preparing until the sound is decoded and the output open; Silent if either failed.
    State state() const;
    // Samples (per channel) that the decoded sound holds; 0 until it is decoded.
    qint64 decodedSampleCount() const;
    // The next sample of the sound the output will be given.
    qint64 position() const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};

} // namespace zifarion
