#pragma once

#include "platform/AudioOutput.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace zifarion {

// Lets the threads held by a hung output go at the end of a test.
class Gate {
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        // A safety net far beyond any test's time limits, so no thread outlives the run.
        m_opened.wait_for(lock, std::chrono::minutes(10), [this] { return m_open; });
    }
    void open()
    {
        {
            const std::lock_guard guard(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// The output of a sound server that never answers: opening it does not return
// until the test opens the gate, and then finds no device.
class HungAudioOutput final : public AudioOutput {
public:
    explicit HungAudioOutput(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}

    std::optional<SDL_AudioSpec> open(const SDL_AudioSpec&) override
    {
        m_gate->wait();
        return std::nullopt;
    }
    void setRunning(bool) override {}
    void lock() override {}
    void unlock() override {}
    void close() override {}

private:
    std::shared_ptr<Gate> m_gate;
};

} // namespace zifarion
