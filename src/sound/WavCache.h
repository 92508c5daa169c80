#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pairlet {

// The one rate every sound is played at: 16-bit mono.
constexpr int kPlayRate = 22050;
// The short tone played when a sound file is missing or unreadable.
constexpr std::size_t kDefaultSoundSamples = kPlayRate / 6;
std::vector<std::int16_t> defaultSound();

// The sound files, each read once and kept as the program plays it (one
// channel at kPlayRate): every stream is handed a share of the same
// samples rather than a copy. Any thread may ask.
class WavCache {
public:
    using Samples = std::vector<std::int16_t>;
    // Told a line (ending in a newline) for each file refused, once per file.
    using Report = std::function<void(const std::string& line)>;
    // Refusals go to stderr.
    WavCache();
    explicit WavCache(Report report);
    // The file's samples, or the default sound's where it does not decode.
    std::shared_ptr<const Samples> samplesOf(const std::string& path);
    // Plays samples (one channel at kPlayRate) wherever key is asked for
    // from now on, in place of any file of that name: a set's sound.
    void put(const std::string& key, std::shared_ptr<const Samples> samples);

    // The line a refused file is reported with.
    static std::string refusalLine(const std::string& path, const std::string& why);

private:
    std::shared_ptr<const Samples> load(const std::string& path);  // under mutex_
    void refuse(const std::string& path, const std::string& why);   // under mutex_

    Report report_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Samples>> cache_;
    std::set<std::string> refused_;  // reported already
};

}  // namespace pairlet
