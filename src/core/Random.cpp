#include "core/Random.h"

#include <chrono>

namespace pairlet {

ClockRandom::ClockRandom() { reseed(); }

void ClockRandom::reseed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

float ClockRandom::next() {
    // 24 random bits keep the value strictly below 1 in single precision.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

}  // namespace pairlet
