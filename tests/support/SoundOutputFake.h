#pragma once
// A sound output that records what the sound queue asks of it, and on which
// thread; what it answers is the test's to set.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/SoundOutput.h"

namespace pairlet::test {

class RecordingOutput : public SoundOutput {
public:
    struct Call {
        std::string what;  // setUp, setChannels, play, stop, close, playAtOnce, stopAtOnce, raise, finish
        std::size_t samples = 0;  // setChannels: the channels
        int channels = 1;         // what sounds came in then
        std::shared_ptr<const Samples> played;  // play, playAtOnce
        std::thread::id thread;
    };

    // What it answers.
    std::atomic<bool> isReady{true};
    std::atomic<bool> plays{true};
    std::atomic<bool> atOnce{false};          // canPlayAtOnce
    std::atomic<bool> takesAtOnce{true};      // playAtOnce and stopAtOnce, once asked
    std::atomic<bool> holding{false};         // holds
    std::atomic<bool> raises{true};
    // setUp waits until letSetUpGo(), as a hung server would hold it.
    void holdSetUp() {
        std::lock_guard<std::mutex> lock(m_);
        setUpHeld_ = true;
    }
    void letSetUpGo() {
        {
            std::lock_guard<std::mutex> lock(m_);
            setUpHeld_ = false;
        }
        changed_.notify_all();
    }
    std::atomic<int> tidies{0};

    std::vector<Call> calls() const {
        std::lock_guard<std::mutex> lock(m_);
        return calls_;
    }
    int count(const std::string& what) const {
        std::lock_guard<std::mutex> lock(m_);
        return int(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.what == what; }));
    }
    // The last call of that kind, once there are n of them.
    bool waitFor(const std::string& what, int n = 1, std::chrono::milliseconds within = std::chrono::seconds(3)) {
        std::unique_lock<std::mutex> lock(m_);
        return changed_.wait_for(lock, within, [&] {
            return std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.what == what; }) >= n;
        });
    }
    Call last(const std::string& what) const {
        std::lock_guard<std::mutex> lock(m_);
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
            if (it->what == what) return *it;
        return {};
    }

    void setUp() override {
        note("setUp");
        std::unique_lock<std::mutex> lock(m_);
        changed_.wait(lock, [this] { return !setUpHeld_; });
    }
    bool ready() override { return isReady; }
    void setChannels(int channels) override {
        channels_ = channels;
        note("setChannels", std::size_t(channels));
    }
    bool play(std::shared_ptr<const Samples> samples) override {
        note("play", samples->size(), samples);
        return plays;
    }
    void stop() override { note("stop"); }
    void close() override { note("close"); }
    bool holds() const override { return holding; }
    bool canPlayAtOnce() const override { return atOnce; }
    bool playAtOnce(std::shared_ptr<const Samples>& samples) override {
        note("playAtOnce", samples->size(), samples);
        return takesAtOnce;
    }
    bool stopAtOnce() override {
        note("stopAtOnce");
        return takesAtOnce;
    }
    bool raise() override {
        note("raise");
        return raises;
    }
    std::optional<Clock::time_point> tidy(Clock::time_point) override {
        ++tidies;
        return std::nullopt;
    }
    bool finish(Clock::time_point) override {
        note("finish");
        return true;
    }

private:
    void note(const char* what, std::size_t samples = 0, std::shared_ptr<const Samples> played = {}) {
        {
            std::lock_guard<std::mutex> lock(m_);
            calls_.push_back({what, samples, channels_.load(), std::move(played), std::this_thread::get_id()});
        }
        changed_.notify_all();
    }
    mutable std::mutex m_;
    std::condition_variable changed_;
    std::vector<Call> calls_;
    bool setUpHeld_ = false;
    std::atomic<int> channels_{1};
};

}  // namespace pairlet::test
