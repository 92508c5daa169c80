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

// What a sound file must be to be read at all. The player may bring sound
// sets of their own, so every number in a header is judged before anything
// is sized from it.
namespace wav_limits {
// From telephone quality to the highest rate recorders write.
inline constexpr std::uint32_t kLowestRate = 8000;
inline constexpr std::uint32_t kHighestRate = 192000;
// 7.1 surround, the most channels any common layout has.
inline constexpr unsigned kMostChannels = 8;
// The game's own sounds last two seconds at most. A file that says it lasts
// longer than this is refused rather than cut short: it is not a game sound
// (a wrong file in the set), and a synchronous sound holds the game for its
// whole length, so even its first 30 s would stall it.
inline constexpr unsigned kLongestSeconds = 30;
// Samples held at once while a file is read (before it is mixed to one
// channel at the play rate): 30 s of 8 channels at 48 kHz, 23 MB. A file at
// the highest rate with every channel is refused past a shorter length.
inline constexpr std::uint64_t kMostSamples = std::uint64_t(kLongestSeconds) * 48000 * kMostChannels;
// Chunks looked through for the format and the data.
inline constexpr int kMostChunks = 1000;
}  // namespace wav_limits

// A file read, or why it is not: `refusal` says so in a few words (for a
// message naming the file); it is empty where no file is there at all.
struct WavRead {
    std::optional<WavSound> sound;
    std::string refusal;
};
WavRead readWav(const std::string& path);

// The same, without the reason.
std::optional<WavSound> loadWav(const std::string& path);

// The sound as one channel at this rate, as the program plays it.
std::vector<std::int16_t> monoAt(const WavSound& sound, int rate);

// How long a WAV file plays, from its header alone, judged as readWav judges
// it (a data chunk cut short lasts what is there); nullopt when it is not
// read. Cheap enough for the thread that waits on a sound to know its end by
// itself.
std::optional<double> WavSeconds(const std::string& path);

}  // namespace pairlet
