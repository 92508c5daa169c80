#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/SoundOutput.h"

namespace pairlet {

class ServerOutput;

// Plays through SDL, loaded (with its thirty libraries) only when set up:
// where no sound server plays. Every sound gets a fresh device with the
// sound queued before it runs, so its first sample is at the head of the
// stream rather than behind what the server already holds of an earlier
// sound or silence; the earlier device is closed, which cuts its sound off.
// A device is closed once its sound has played, so nothing wakes while
// nothing plays; closing waits on the server, so a thread of its own does it
// (started with the first device closed).
class SdlOutput final : public SoundOutput {
public:
    // server: the sound server the program plays to itself, if any; SDL then
    // keeps off its own ways there. Without one, the server SDL may reach is
    // told to hold more ahead (PULSE_LATENCY_MSEC, unless the user chose):
    // set here, before SDL is loaded and before any thread of ours reads the
    // environment.
    explicit SdlOutput(const ServerOutput* server);
    ~SdlOutput() override;

    // What a sound server may hold ahead, so a loaded machine does not run
    // the stream dry; also the most of a cut-off sound that may still play
    // under the start of the next.
    static constexpr int kServerAheadMs = 50;

    void setUp() override;
    bool ready() override { return ready_; }
    // Every sound has a device of its own, opened with these.
    void setChannels(int channels) override { channels_ = channels; }
    bool play(std::shared_ptr<const Samples> samples) override;
    void stop() override;
    void close() override;
    bool holds() const override { return device_.load() != 0; }
    std::optional<Clock::time_point> tidy(Clock::time_point now) override;
    bool finish(Clock::time_point until) override;

private:
    unsigned open(unsigned& replaced);
    void retire(unsigned device);
    bool closerBusy();
    void waitRetiredClosed();
    void closeRetired();

    const ServerOutput* server_;
    bool ready_ = false;
    // The worker's own.
    int channels_ = 1;
    std::atomic<unsigned> device_{0};
    Clock::time_point closeAt_{};  // when the device may be closed, or looked at again
    bool drained_ = false;         // SDL has handed the server all of the last sound
    // Devices no longer played on, closed by the closer.
    std::mutex closeMutex_;
    std::condition_variable closeWake_;
    std::vector<unsigned> retired_;
    bool closing_ = false;
    bool closerQuit_ = false;
    bool closerDone_ = false;
    std::thread closer_;
};

}  // namespace pairlet
