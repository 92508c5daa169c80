/*
 * Turns pause lengths into absolute wake-up times, so that on a timeline the drawing between two
 * pauses is not added to them.
 */
#include "core/Pause.h"

#include <thread>

#include <sys/prctl.h>

namespace pairlet {

PauseTimeline::Clock::time_point PauseTimeline::deadline(double seconds, Clock::time_point now) {
    const auto length = std::chrono::round<Clock::duration>(std::chrono::duration<double>(seconds));
    if (!on_) return now + length;
    if (now - next_ > kMaxLag) next_ = now;
    // Counts from the previous deadline, not from now: with 10 ms pauses begun at 0, one asked for
    // at 14 ms ends at 20 ms.
    next_ += length;
    return next_;
}

SleepPauser::SleepPauser() {
    // Frames pause 10 ms; the default 50 us timer slack makes every one late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void SleepPauser::pause(float seconds) {
    // Written this way round so that NaN returns too.
    if (!(seconds > 0)) return;
    std::this_thread::sleep_until(timeline_.deadline(seconds, PauseTimeline::Clock::now()));
}

void SleepPauser::beginTimeline() { timeline_.begin(PauseTimeline::Clock::now()); }

void SleepPauser::endTimeline() { timeline_.end(); }

}  // namespace pairlet
