#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/Sound.h"
#include "sound/Panned.h"
#include "sound/SoundOutput.h"
#include "sound/WavCache.h"

namespace pairlet {

// The one channel both players share: what to play next, what plays now and
// when it is heard out, over the output chosen at start-up. A new sound
// replaces whatever plays.
// A worker thread does the setting up, playing and housekeeping; callers
// hand it requests, so a click or the intro never waits on a sound server.
// Where the output can take a sound without waiting (the sound server,
// connected) and the worker is idle, the caller hands the sound over itself
// (playAtOnce): only writing it, never waiting for an answer.
// The worker sleeps without timers while nothing plays. Whoever waits for a
// sound's end knows that end by itself (sound_timing::SoundEnd): nothing the
// worker waits on can hold the game.
class SoundQueue {
public:
    using Clock = std::chrono::steady_clock;
    SoundQueue(SoundOutput& output, WavCache& cache) : output_(output), cache_(cache) {}
    ~SoundQueue();
    SoundQueue(const SoundQueue&) = delete;
    SoundQueue& operator=(const SoundQueue&) = delete;

    // Replaces whatever is playing with the given file (or the default sound),
    // heard from `pan` while in stereo.
    void start(const std::string& path, Pan pan = {});
    // Sounds go out in two channels (each one's mono samples panned), or in
    // one as read; the output is told before the next sound.
    void setStereo(bool on);
    void stop();
    // A sound is asked for or still sounding.
    bool playing() const;
    // The worker has nothing of its own to do (no sound, no change of
    // channels under way): a sound asked for now goes out on the caller's
    // thread where the output allows.
    bool workerIdle() const;
    // Returns when nothing plays any more.
    void waitUntilQuiet();
    // The same for the sound just asked for, `seconds` long, but no later
    // than sound_timing::SoundEnd allows, whatever holds the worker up.
    // Returns soon after *interrupted turns true. True when it is quiet.
    bool waitUntilQuiet(double seconds, const std::atomic<bool>* interrupted = nullptr);
    // Until release() (or a second after the first request at most), sounds
    // are asked for but nothing is loaded or connected: the program's first
    // window is shown first.
    void hold();
    void release();
    // At the program's end: stops the worker and then the output's threads,
    // waiting no later than `until`; false when one is still held somewhere
    // (then nothing may be freed).
    bool finish(Clock::time_point until);

private:
    void startWorker();  // under mutex_
    bool idle() const;   // under mutex_
    void takeUp();       // under mutex_
    void endsAt(Clock::time_point end);  // under mutex_
    void ask(std::optional<std::string> path, Pan pan);
    bool playAtOnce(const std::string& path, Pan pan);
    bool stopAtOnce();
    void work();
    void serve();

    SoundOutput& output_;
    WavCache& cache_;
    PannedCache panned_;  // each sound at each place, made once
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // the worker: a request or the end of a sound
    std::condition_variable quiet_;  // callers waiting for the end
    std::condition_variable done_;   // the worker has ended
    // What to play next.
    bool hasRequest_ = false;
    std::optional<std::string> request_;  // the file to start; none: stop
    Pan pan_;                             // where it is heard from, in stereo
    int channels_ = 1;                    // what sounds go out in
    bool channelsToTell_ = false;         // the output is still to hear of it
    bool busy_ = false;                   // the worker is taking up a request
    // What plays now.
    bool sounding_ = false;               // asked for and not yet played out
    bool ending_ = false;                 // the last sound's end is still to come
    Clock::time_point heardUntil_{};      // when the last sound has been heard to its end
    // For those who wait for the end.
    unsigned requests_ = 0;               // requests made
    unsigned taken_ = 0;                  // requests taken up
    Clock::time_point takenAt_{};         // when the last was
    bool late_ = false;                   // the worker took too long for one
    bool held_ = false;
    bool quit_ = false;
    bool workerDone_ = false;
    std::thread worker_;
};

}  // namespace pairlet
