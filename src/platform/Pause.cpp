#include "platform/Pause.h"

#include <chrono>
#include <thread>

#include <sys/prctl.h>

namespace pairlet {

SleepPauser::SleepPauser() {
    // Frames pause 10 ms; the default 50 us timer slack makes every one late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

void SleepPauser::pause(float seconds) {
    if (!(seconds > 0)) return;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::this_thread::sleep_until(end);
}

}  // namespace pairlet
