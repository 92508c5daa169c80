#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pairlet {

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
