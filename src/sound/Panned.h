#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>

#include "core/Sound.h"
#include "sound/WavCache.h"

namespace pairlet {

// The highest sample a panned sound is given: -0.5 dBFS.
constexpr double kPannedCeiling = 32768 * 0.94406087628592338;  // 10^(-0.5/20)
// How far ahead the limiter looks, and how fast it lets go.
constexpr std::size_t kLimiterLookAhead = kPlayRate * 3 / 1000;  // 3 ms
constexpr double kLimiterReleaseSeconds = 0.05;
// Passes at most to make up what the limiter took, and how close is close
// enough (in power).
constexpr int kLimiterPasses = 4;
constexpr double kLimiterMakeUpWithinDb = 0.1;

// A mono sound heard from `pan`: left and right interleaved at the pan's
// gains. An outer column's louder side is 2.8 dB over the mono, so a sound
// that peaks near full scale would clip there: only where a sample would
// pass kPannedCeiling (and its mono sample) does a look-ahead limiter lower
// both sides together, so the place stays; what it takes is made up over the
// whole sound, so the loudness stays (the game's sounds at every column of
// both boards: 0.10 LU at worst, PannedLoudnessTest; a tone held near full
// scale cannot be made up and loses what the ceiling takes, 2.3 dB at the
// outer columns). A sound that needs none is the mono at the gains, rounded.
WavCache::Samples panned(const WavCache::Samples& mono, Pan pan);

// The panned sounds played lately, each made once: a button clicked again
// plays the same samples again without making them. Kept by the mono
// samples they came from (a set's sound put in place of a file is another)
// and the place; the least lately played go first beyond `bytes`.
// Any thread may ask. Measured (-O2, a busy machine): making one takes
// 0.4 ms, 1.9 ms where it is limited; a kept one is found in 0.05 µs.
class PannedCache {
public:
    static constexpr std::size_t kBytes = std::size_t(16) << 20;  // a whole game's worth
    explicit PannedCache(std::size_t bytes = kBytes) : bytes_(bytes) {}
    std::shared_ptr<const WavCache::Samples> of(const std::shared_ptr<const WavCache::Samples>& mono, Pan pan);

private:
    struct Entry {
        std::shared_ptr<const WavCache::Samples> mono;  // held: its address is not reused while kept
        double position;
        std::shared_ptr<const WavCache::Samples> stereo;
    };
    const std::size_t bytes_;
    std::mutex mutex_;
    std::list<Entry> entries_;  // the last played first
    std::size_t held_ = 0;      // bytes of the stereo samples kept
};

}  // namespace pairlet
