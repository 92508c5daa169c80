#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pairlet {

// flags 1: start and return at once; flags 0: return when the sound has ended.
// One channel: a new sound cuts off the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playSoundFile(const std::string& path, int flags) = 0;
};

// Plays one wave file without blocking and reports its end through the
// callback, on the user-interface thread.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    virtual void open(const std::string& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual void setOnFinished(std::function<void()> callback) = 0;
};

// A WAV file decoded to signed 16-bit mono or interleaved samples.
struct WavSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // converted to 16 bit
    double seconds() const {
        return sampleRate && channels ? double(samples.size()) / channels / sampleRate : 0.0;
    }
};

// Loads a WAV file the way the program plays it; nullopt when unreadable.
std::optional<WavSound> loadWav(const std::string& path);

}  // namespace pairlet
