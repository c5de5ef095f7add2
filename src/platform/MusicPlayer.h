#pragma once

#include <QByteArray>

#include <memory>

namespace zifarion {

// Plays one wave sound in an endless loop through SDL2. Without an audio
// device it stays silent: play() reports false and nothing else happens.
class MusicPlayer {
public:
    explicit MusicPlayer(QByteArray wave);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts the sound from its first sample, also when it was playing.
    bool play();
    void stop();

    bool isPlaying() const;
    // Samples (per channel) that the decoded sound holds; 0 if it did not decode.
    qint64 decodedSampleCount() const;
    // The next sample the device will be given.
    qint64 position() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zifarion
