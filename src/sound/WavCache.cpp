#include "sound/WavCache.h"

#include <cmath>
#include <optional>

#include "sound/WavFile.h"

namespace pairlet {

std::vector<std::int16_t> defaultSound() {
    std::vector<std::int16_t> s(kDefaultSoundSamples);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kPlayRate;
        double fade = 1.0 - double(i) / s.size();
        s[i] = static_cast<std::int16_t>(9000 * fade * std::sin(2 * M_PI * 880 * t));
    }
    return s;
}

std::shared_ptr<const WavCache::Samples> WavCache::samplesOf(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    auto samples = std::make_shared<Samples>();
    if (std::optional<WavSound> sound = loadWav(path)) *samples = monoAt(*sound, kPlayRate);
    if (samples->empty()) {
        // A missing file may turn up later: only what decoded is kept.
        *samples = defaultSound();
        return samples;
    }
    cache_.emplace(path, samples);
    return samples;
}

}  // namespace pairlet
