#include "sound/SoundQueue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "sound/SoundTiming.h"

namespace pairlet {

using sound_timing::heardBy;

SoundQueue::~SoundQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

// Started with the first request, not before: a hold asked for by then is
// seen by it. One that ended on an exception is replaced (it has let go of
// the lock and ends at once).
void SoundQueue::startWorker() {
    if (quit_) return;
    if (worker_.joinable() && workerDone_) {
        worker_.join();
        workerDone_ = false;
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

void SoundQueue::hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
}

void SoundQueue::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        startWorker();
    }
    wake_.notify_all();
}

// The worker has nothing of its own to do.
bool SoundQueue::idle() const { return !hasRequest_ && !busy_ && !quit_ && !channelsToTell_; }

bool SoundQueue::workerIdle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return idle();
}

void SoundQueue::setStereo(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int channels = on ? 2 : 1;
        if (channels == channels_) return;
        channels_ = channels;
        channelsToTell_ = true;
    }
    // A worker not started yet tells the output as it starts.
    wake_.notify_all();
}

// The last request is taken up now.
void SoundQueue::takeUp() {
    taken_ = requests_;
    takenAt_ = Clock::now();
    late_ = false;
}

void SoundQueue::endsAt(Clock::time_point end) {
    heardUntil_ = end;
    ending_ = true;
}

// Played on the caller's thread: one thread fewer between a click and its
// sound, each a wait for a CPU on a busy machine.
bool SoundQueue::playAtOnce(const std::string& path, Pan pan) {
    if (!output_.canPlayAtOnce()) return false;
    std::shared_ptr<const WavCache::Samples> samples = cache_.samplesOf(path);
    std::unique_lock<std::mutex> lock(mutex_);
    const int channels = channels_;
    if (channels == 2) {
        lock.unlock();
        samples = panned_.of(samples, pan);
        lock.lock();
        if (channels_ != channels) return false;
    }
    const std::size_t length = samples->size() / std::size_t(channels);
    if (!idle() || !output_.playAtOnce(samples)) return false;
    ++requests_;
    takeUp();
    sounding_ = true;
    endsAt(heardBy(takenAt_, length));
    // It times the sound's end.
    wake_.notify_all();
    return true;
}

bool SoundQueue::stopAtOnce() {
    if (!output_.canPlayAtOnce()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!idle() || !output_.stopAtOnce()) return false;
    ++requests_;
    takeUp();
    sounding_ = false;
    ending_ = false;
    quiet_.notify_all();
    return true;
}

void SoundQueue::ask(std::optional<std::string> path, Pan pan) {
    const bool silence = !path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++requests_;
        hasRequest_ = true;
        request_ = std::move(path);
        pan_ = pan;
        sounding_ = !silence;
        startWorker();
    }
    wake_.notify_all();
    if (silence) quiet_.notify_all();
}

// What the caller's thread meets on the way (memory run out) is left to the
// worker, which goes on after it: a click never ends the game.
void SoundQueue::start(const std::string& path, Pan pan) {
    try {
        if (playAtOnce(path, pan)) return;
    } catch (...) {
    }
    try {
        ask(path, pan);
    } catch (...) {
        // No worker to be had: nothing plays, and waiters keep to the
        // sound's length.
    }
}

void SoundQueue::stop() {
    try {
        if (stopAtOnce()) return;
    } catch (...) {
    }
    try {
        ask(std::nullopt, {});
    } catch (...) {
    }
}

bool SoundQueue::playing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sounding_;
}

void SoundQueue::waitUntilQuiet() {
    std::unique_lock<std::mutex> lock(mutex_);
    quiet_.wait(lock, [this] { return !sounding_; });
}

bool SoundQueue::waitUntilQuiet(double seconds, const std::atomic<bool>* interrupted) {
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned mine = requests_;
    // The worker takes a request at once, but for the first window's hold and
    // the first connection; one that did not take the last in time is held up
    // somewhere, and is waited for no more.
    const sound_timing::SoundEnd end(Clock::now(), seconds, late_);
    // A signal handler can only set the flag: it is looked at every few ms.
    const auto step = std::chrono::milliseconds(interrupted ? 10 : 1000);
    while (sounding_) {
        const auto now = Clock::now();
        if (interrupted && interrupted->load()) return false;
        const bool taken = taken_ >= mine;
        if (!taken && now >= end.takeBy()) late_ = true;
        const auto by = end.by(taken ? std::optional<Clock::time_point>(takenAt_) : std::nullopt);
        if (now >= by) return false;
        quiet_.wait_until(lock, std::min(by, now + step));
    }
    return true;
}

bool SoundQueue::finish(Clock::time_point until) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    bool done = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done = done_.wait_until(lock, until, [this] { return workerDone_ || !worker_.joinable(); });
    }
    if (!done) {
        worker_.detach();
        return false;
    }
    return output_.finish(until);
}

// Nothing thrown on the way ends the program: what escapes the worker's
// loop (a setting up or tidying that ran out of memory) ends only the
// worker, and whoever waits for a sound stops waiting.
void SoundQueue::work() {
    bool failed = false;
    try {
        serve();
    } catch (...) {
        failed = true;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (failed) {
        sounding_ = false;
        ending_ = false;
        hasRequest_ = false;
        busy_ = false;
        quiet_.notify_all();
    }
    workerDone_ = true;
    done_.notify_all();
}

// Takes up what is asked for, lets the output tidy up after a sound, and
// otherwise sleeps without waking.
void SoundQueue::serve() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_for(lock, std::chrono::seconds(1), [this] { return !held_ || quit_; });
    }
    // Loading SDL and reaching the sound server is not urgent: it must not
    // take a core from showing the first window.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (channelsToTell_) output_.setChannels(channels_);
        channelsToTell_ = false;
    }
    output_.setUp();
    bool raised = false;  // the threads that carry sound
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        if (channelsToTell_) {
            // Not idle meanwhile: no sound is handed over at once.
            const int channels = channels_;
            busy_ = true;
            lock.unlock();
            output_.setChannels(channels);
            lock.lock();
            busy_ = false;
            if (channels_ == channels) channelsToTell_ = false;
            continue;
        }
        if (hasRequest_) {
            const std::optional<std::string> path = request_;
            const Pan pan = pan_;
            const int channels = channels_;
            hasRequest_ = false;
            busy_ = true;
            takeUp();
            lock.unlock();
            std::size_t length = 0;
            try {
                if (!path) {
                    output_.stop();
                } else {
                    std::shared_ptr<const WavCache::Samples> samples = cache_.samplesOf(*path);
                    if (channels == 2) samples = panned_.of(samples, pan);
                    const std::size_t frames = samples->size() / std::size_t(channels);
                    if (output_.play(std::move(samples))) length = frames;
                }
            } catch (...) {
                // Nothing heard: over at once, and the worker goes on with
                // the next sound.
                length = 0;
            }
            const auto end = heardBy(Clock::now(), length);
            lock.lock();
            endsAt(end);
            busy_ = false;
            continue;
        }
        const auto now = Clock::now();
        if (ending_ && now >= heardUntil_) {
            ending_ = false;
            if (!hasRequest_) {
                sounding_ = false;
                quiet_.notify_all();
            }
        }
        const std::optional<Clock::time_point> tidyAt = output_.tidy(now);
        if (!raised) {
            // Once the first sound is on its way, not before it: asking takes a
            // few round trips on the system bus.
            lock.unlock();
            raised = output_.raise();
            lock.lock();
            if (raised || hasRequest_ || quit_) continue;
        }
        if (ending_ || tidyAt) {
            const auto next = ending_ && tidyAt ? std::min(heardUntil_, *tidyAt) : ending_ ? heardUntil_ : *tidyAt;
            wake_.wait_until(lock, std::max(next, now + std::chrono::milliseconds(5)));
        } else {
            wake_.wait(lock);
        }
    }
}

}  // namespace pairlet
