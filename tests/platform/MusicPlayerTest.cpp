#include "HungAudioOutput.h"

#include "QtPrinters.h"
#include "platform/MusicPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zifarion {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kMusicSamples = 868119;

QByteArray MusicFile()
{
    QFile file(QStringLiteral(ZIFARION_MUSIC_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 16-bit mono PCM: SDL decodes it too, and it is short enough to loop many times in a test.
QByteArray PcmWave(const std::vector<qint16>& samples, int rate)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray wave;
    auto put32 = [&wave](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&le), 4);
    };
    auto put16 = [&wave](quint16 value) {
        const quint16 le = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&le), 2);
    };
    wave.append("RIFF");
    put32(36 + dataBytes);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(dataBytes);
    for (const qint16 sample : samples)
        put16(static_cast<quint16>(sample));
    return wave;
}

bool WaitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Runs `action` once `delay` has passed, unless it is destroyed first: a
// test then asserts that what it waited for came before.
class Watchdog {
public:
    Watchdog(std::chrono::seconds delay, std::function<void()> action)
        : m_thread([this, delay, action = std::move(action)] {
              std::unique_lock lock(m_mutex);
              if (!m_stopped.wait_for(lock, delay, [this] { return m_stop; })) {
                  m_fired = true;
                  action();
              }
          })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard guard(m_mutex);
            m_stop = true;
        }
        m_stopped.notify_all();
        m_thread.join();
    }
    bool fired()
    {
        const std::lock_guard guard(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stop = false;
    bool m_fired = false;
    std::thread m_thread;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

class MusicPlayerTest : public ::testing::Test {
protected:
    // CTest sets it already; this covers running the binary by hand.
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

using State = MusicPlayer::State;

TEST_F(MusicPlayerTest, MusicDecodesToTheLengthItsFactChunkGives)
{
    const QByteArray music = MusicFile();
    ASSERT_FALSE(music.isEmpty()) << ZIFARION_MUSIC_FILE;
    MusicPlayer player(music);
    ASSERT_TRUE(WaitFor([&] { return player.state() != State::Preparing; }));
    EXPECT_EQ(player.state(), State::Stopped);
    EXPECT_EQ(player.decodedSampleCount(), kMusicSamples);
}

TEST_F(MusicPlayerTest, PlayAdvancesStopHoldsAndPlayStartsOver)
{
    MusicPlayer player(MusicFile());
    player.play();
    ASSERT_TRUE(WaitFor([&] { return player.state() == State::Playing; }));
    // The dummy device takes one buffer of the wave's 4096 samples every quarter second.
    ASSERT_TRUE(WaitFor([&] { return player.position() >= 8192; }));

    player.stop();
    ASSERT_TRUE(WaitFor([&] { return player.state() == State::Stopped; }));
    const qint64 stoppedAt = player.position();
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(player.position(), stoppedAt);
    player.stop();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.position(), stoppedAt);

    player.play();
    ASSERT_TRUE(WaitFor([&] { return player.state() == State::Playing; }));
    EXPECT_LT(player.position(), stoppedAt);
    ASSERT_TRUE(WaitFor([&] { return player.position() >= 8192; }));
    // A play() while playing starts over as well.
    player.play();
    EXPECT_TRUE(WaitFor([&] { return player.position() < 8192; }));
}

// An output that plays nothing and notes each call made to it.
class NotingAudioOutput final : public AudioOutput {
public:
    explicit NotingAudioOutput(std::shared_ptr<std::vector<std::string>> calls)
        : m_calls(std::move(calls))
    {}
    ~NotingAudioOutput() override { note("destroyed"); }

    std::optional<SDL_AudioSpec> open(const SDL_AudioSpec& wanted) override
    {
        note("open");
        return wanted;
    }
    void setRunning(bool running) override { note(running ? "run" : "pause"); }
    void lock() override {}
    void unlock() override {}
    void close() override { note("close"); }

private:
    void note(const char* call)
    {
        const std::lock_guard guard(m_mutex);
        m_calls->push_back(call);
    }
    static inline std::mutex m_mutex;
    std::shared_ptr<std::vector<std::string>> m_calls;
};

// The end of the player waits for its thread to pause and close the output;
// nothing of the player is used after it (ThreadSanitizer checks this test).
TEST_F(MusicPlayerTest, EndsWithTheOutputClosedAndItsThreadGone)
{
    const auto calls = std::make_shared<std::vector<std::string>>();
    {
        MusicPlayer player(PcmWave(std::vector<qint16>(4096, 100), 22050),
                           std::make_unique<NotingAudioOutput>(calls));
        player.play();
        ASSERT_TRUE(WaitFor([&] { return player.state() == State::Playing; }));
    }
    EXPECT_EQ(*calls, (std::vector<std::string>{"open", "run", "pause", "close", "destroyed"}));
}

// A sound server that never answers holds up only the player's own thread:
// the end of the player gives up waiting for it, and the gate is still shut
// when the test goes on past the player.
TEST_F(MusicPlayerTest, AHungOutputLeavesTheCallerFreeAndSilent)
{
    const auto gate = std::make_shared<Gate>();
    {
        // A player that waited for the hung output would return only once
        // this opens the gate.
        Watchdog release(30s, [gate] { gate->open(); });
        {
            MusicPlayer player(MusicFile(), std::make_unique<HungAudioOutput>(gate));
            player.play();
            player.stop();
            player.play();
            // Decoded, then held in opening the output.
            ASSERT_TRUE(WaitFor([&] { return player.decodedSampleCount() == kMusicSamples; }));
            EXPECT_EQ(player.state(), State::Preparing);
            EXPECT_EQ(player.position(), 0);
        }
        EXPECT_FALSE(release.fired()) << "the player waited for the hung output";
    }
    gate->open();
}

TEST_F(MusicPlayerTest, LoopsWithoutGapFromTheFirstSample)
{
    // The disk driver writes what the device is given to a file, so the loop can be checked.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("out.raw"));
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    const ScopedEnv delay("SDL_DISKAUDIODELAY", "10");

    // No sample is zero, so the device's silence before play() and after stop() stands apart.
    std::vector<qint16> ramp(1001);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<qint16>(i * 61 % 30000 + 1);
    {
        MusicPlayer player(PcmWave(ramp, 8000));
        player.play();
        ASSERT_TRUE(WaitFor([&] { return player.position() != 0; }));
        ASSERT_EQ(player.decodedSampleCount(), static_cast<qint64>(ramp.size()));
        EXPECT_LT(player.position(), static_cast<qint64>(ramp.size()));
        player.stop();
        ASSERT_TRUE(WaitFor([&] { return player.state() == State::Stopped; }));
        // What the device still takes after stop() is silence.
        std::this_thread::sleep_for(100ms);
    }

    QFile raw(output);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    std::vector<qint16> written(bytes.size() / 2);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);

    std::size_t i = 0;
    while (i < written.size() && written[i] == 0)
        ++i;
    const std::size_t start = i;
    for (; i < written.size() && written[i] != 0; ++i)
        ASSERT_EQ(written[i], ramp[(i - start) % ramp.size()]) << "at output sample " << i;
    EXPECT_GE(i - start, 2 * ramp.size()) << "the sound did not wrap twice";
    for (; i < written.size(); ++i)
        ASSERT_EQ(written[i], 0) << "sound after stop() at output sample " << i;
}

TEST_F(MusicPlayerTest, BytesThatAreNoWaveStaySilent)
{
    const QByteArray music = MusicFile();
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a wave at all"),
        music.left(40),
        QByteArray(music).replace(8, 4, "AVI "),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(16).toHex().toStdString());
        MusicPlayer player(bytes);
        player.play();
        ASSERT_TRUE(WaitFor([&] { return player.state() != State::Preparing; }));
        EXPECT_EQ(player.state(), State::Silent);
        EXPECT_EQ(player.decodedSampleCount(), 0);
        EXPECT_EQ(player.position(), 0);
        player.stop();
    }
}

} // namespace
} // namespace zifarion
