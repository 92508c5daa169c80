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

// Loads a WAV file as it is (any rate and channels, converted to 16 bit);
// nullopt when unreadable or compressed.
std::optional<WavSound> loadWav(const std::string& path);

// The sound as one channel at this rate, as the program plays it.
std::vector<std::int16_t> monoAt(const WavSound& sound, int rate);

// How long a WAV file plays, from its header alone (the data chunk's size over
// the format's bytes a second); nullopt when the header cannot be read. Cheap
// enough for the thread that waits on a sound to know its end by itself.
std::optional<double> WavSeconds(const std::string& path);

}  // namespace pairlet
