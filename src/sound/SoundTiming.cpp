#include "sound/SoundTiming.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "sound/WavCache.h"
#include "sound/WavFile.h"

namespace pairlet::sound_timing {

namespace {

// The lengths of sounds put in a cache by key (a set's), which have no file.
struct Known {
    std::mutex mutex;
    std::map<std::string, double> seconds;
};
Known& known() {
    static Known k;
    return k;
}

}  // namespace

void knowSeconds(const std::string& key, double seconds) {
    std::lock_guard<std::mutex> lock(known().mutex);
    known().seconds[key] = seconds;
}

double secondsOf(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(known().mutex);
        auto it = known().seconds.find(path);
        if (it != known().seconds.end()) return it->second;
    }
    if (std::optional<double> seconds = WavSeconds(path)) return *seconds;
    return double(kDefaultSoundSamples) / kPlayRate;
}

Clock::duration lengthOf(double seconds) {
    // A length comes from a judged header (wav_limits::kLongestSeconds at
    // most); anything else, not a number included, is kept within a day, where
    // the clock's 64 bits cannot overflow.
    if (!(seconds > 0)) return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::min(seconds, 86400.0)));
}

Clock::time_point heardBy(Clock::time_point start, std::size_t samples) {
    if (!samples) return start;
    return start + std::chrono::microseconds((samples + kBufferSamples) * 1000000LL / kPlayRate) +
           std::chrono::milliseconds(20);
}

SoundEnd::SoundEnd(Clock::time_point askedAt, double seconds, bool lateBefore)
    : takeBy_(askedAt + (lateBefore ? Clock::duration::zero() : Clock::duration(kStartAllowance))),
      length_(lengthOf(seconds)) {}

Clock::time_point SoundEnd::by(std::optional<Clock::time_point> takenAt) const {
    return (takenAt ? *takenAt : takeBy_) + length_ + kEndMargin;
}

}  // namespace pairlet::sound_timing
