#pragma once
// Waiting on a condition with a deadline, and plain samples to play, for the
// tests of the sound client.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace pairlet::test {

constexpr int kSampleRate = 22050;

// True once check is; false when it is not within the time given.
inline bool Eventually(const std::function<bool()>& check, std::chrono::milliseconds within,
                       std::chrono::milliseconds step = std::chrono::milliseconds(10)) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (!check()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}

// A sawtooth from -15000 to 15000, `period` samples long, at kSampleRate.
inline std::shared_ptr<const std::vector<std::int16_t>> Sawtooth(double seconds, int period) {
    auto samples = std::make_shared<std::vector<std::int16_t>>(std::size_t(kSampleRate * seconds));
    const int step = 30000 / period;
    for (std::size_t i = 0; i < samples->size(); ++i)
        (*samples)[i] = std::int16_t(int(i % std::size_t(period)) * step - 15000);
    return samples;
}

}  // namespace pairlet::test
