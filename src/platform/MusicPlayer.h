#pragma once

#include "AudioOutput.h"

#include <QByteArray>

#include <memory>
#include <thread>

namespace zifarion {

// Plays one wave sound in an endless loop. Decoding the sound and opening the
// output happen on a thread of the player's own, and play() and stop() only
// leave word for it, so neither the windows nor the end of the program ever
// wait for the sound system. Without an output the player stays silent.
class MusicPlayer {
public:
    enum class State { Preparing, Silent, Stopped, Playing };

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
