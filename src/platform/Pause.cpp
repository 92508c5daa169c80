#include "platform/Pause.h"

#include <chrono>
#include <thread>

namespace pairlet {

void SleepPauser::pause(float seconds) {
    if (!(seconds > 0)) return;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::this_thread::sleep_until(end);
}

}  // namespace pairlet
