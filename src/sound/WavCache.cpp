#include "sound/WavCache.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>

#include "sound/SoundTiming.h"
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

namespace {

// Made once: handed out where a file does not decode, without another
// allocation (one may just have failed).
const std::shared_ptr<const WavCache::Samples>& theDefaultSound() {
    static const std::shared_ptr<const WavCache::Samples> tone = std::make_shared<const WavCache::Samples>(defaultSound());
    return tone;
}

}  // namespace

WavCache::WavCache() : WavCache([](const std::string& line) { std::fputs(line.c_str(), stderr); }) {}

WavCache::WavCache(Report report) : report_(std::move(report)) { theDefaultSound(); }

std::string WavCache::refusalLine(const std::string& path, const std::string& why) {
    // The name as the file system has it, but no control characters: a
    // file's name cannot move the terminal's cursor or start a line.
    std::string name;
    for (unsigned char c : path) name += c < 0x20 || c == 0x7f ? '?' : char(c);
    return "Pairlet: the sound file " + name + " is not played: " + why + ". The default tone plays instead.\n";
}

void WavCache::refuse(const std::string& path, const std::string& why) {
    if (why.empty() || !refused_.insert(path).second || !report_) return;
    report_(refusalLine(path, why));
}

std::shared_ptr<const WavCache::Samples> WavCache::load(const std::string& path) {
    WavRead read;
    try {
        read = readWav(path);
        if (read.sound) {
            auto samples = std::make_shared<const Samples>(monoAt(*read.sound, kPlayRate));
            read.sound.reset();
            if (!samples->empty()) {
                cache_.emplace(path, samples);
                return samples;
            }
        }
    } catch (const std::exception& e) {
        // Out of memory, most likely: this sound is the default tone, the
        // game goes on.
        read.refusal = std::string("it could not be read (") + e.what() + ")";
    }
    // A missing file may turn up later, a refused one be put right: only what
    // decoded is kept.
    refuse(path, read.refusal);
    return theDefaultSound();
}

void WavCache::put(const std::string& key, std::shared_ptr<const Samples> samples) {
    if (!samples || samples->empty()) return;
    // Whoever waits for its end knows its length without a file to read.
    sound_timing::knowSeconds(key, double(samples->size()) / kPlayRate);
    std::lock_guard<std::mutex> lock(mutex_);
    cache_[key] = std::move(samples);
}

std::shared_ptr<const WavCache::Samples> WavCache::samplesOf(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    return load(path);
}

}  // namespace pairlet
