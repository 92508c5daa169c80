#include "core/Pause.h"

#include <cerrno>
#include <ctime>
#include <thread>

#include <poll.h>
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

SleepPauser::SleepPauser(int wakeFd) : wakeFd_(wakeFd) {
    // Frames pause 10 ms; the default 50 us timer slack makes every one late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void SleepPauser::pause(float seconds) {
    if (!(seconds > 0)) return;
    const PauseTimeline::Clock::time_point deadline = timeline_.deadline(seconds, PauseTimeline::Clock::now());
    if (wakeFd_ < 0) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    // ppoll's timeout is on the monotonic clock, as steady_clock is.
    pollfd wake{wakeFd_, POLLIN, 0};
    for (;;) {
        const auto left = deadline - PauseTimeline::Clock::now();
        if (left <= PauseTimeline::Clock::duration::zero()) return;
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(s.count()),
                               static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - s).count())};
        const int n = ::ppoll(&wake, 1, &timeout, nullptr);
        if (n > 0) return;  // woken: the rest of the pause is not waited for
        if (n < 0 && errno != EINTR) {
            std::this_thread::sleep_until(deadline);
            return;
        }
    }
}

void SleepPauser::beginTimeline() { timeline_.begin(PauseTimeline::Clock::now()); }

void SleepPauser::endTimeline() { timeline_.end(); }

}  // namespace pairlet
