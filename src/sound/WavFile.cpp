#include "sound/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace pairlet {
namespace {

using namespace wav_limits;

// Plain stdio: C++ streams would set up their locale, which costs more
// memory than a game's sounds.
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
File openFile(const std::string& path) { return File(std::fopen(path.c_str(), "rb"), &std::fclose); }
bool readExactly(std::FILE* in, void* to, std::size_t bytes) { return std::fread(to, 1, bytes, in) == bytes; }
bool seekTo(std::FILE* in, std::uint64_t at) {
    return at <= std::uint64_t(INT64_MAX) && fseeko(in, static_cast<off_t>(at), SEEK_SET) == 0;
}

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

std::int16_t clampToInt16(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

// One sample of `bytes` bytes in the given encoding, as 16 bit.
std::int16_t sampleAt(const unsigned char* p, std::uint16_t format, unsigned bytes) {
    if (format == kFloat) {
        double v = 0;
        if (bytes == 4) {
            float f;
            std::uint32_t bits = le32(p);
            std::memcpy(&f, &bits, 4);
            v = f;
        } else {
            std::uint64_t bits = le32(p) | std::uint64_t(le32(p + 4)) << 32;
            std::memcpy(&v, &bits, 8);
        }
        return std::isfinite(v) ? clampToInt16(v * 32768.0) : 0;
    }
    switch (bytes) {
    case 1: return static_cast<std::int16_t>((int(p[0]) - 128) << 8);  // 8 bit is unsigned
    case 2: return static_cast<std::int16_t>(le16(p));
    default: return static_cast<std::int16_t>(le16(p + bytes - 2));   // the top 16 bits
    }
}

// What the header says, every number judged.
struct Layout {
    std::uint16_t format = 0;  // kPcm or kFloat
    unsigned channels = 0;
    std::uint32_t rate = 0;
    unsigned bits = 0;
    unsigned blockAlign = 0;
    std::uint64_t dataAt = 0;
    std::uint64_t frames = 0;  // whole frames in the file, no more than the header claims
};

std::string str(std::uint64_t n) { return std::to_string(n); }

// The format's numbers against what a sound may be; empty when they pass.
std::string judgeFormat(std::uint16_t format, unsigned channels, std::uint32_t rate, unsigned bits, unsigned blockAlign) {
    if (format != kPcm && format != kFloat)
        return "it is compressed or of an unknown kind (format " + str(format) + "); only plain PCM and float sounds are played";
    if (channels < 1 || channels > kMostChannels)
        return "it says it has " + str(channels) + " channels; a sound has 1 to " + str(kMostChannels);
    if (rate < kLowestRate || rate > kHighestRate)
        return "it says it plays at " + str(rate) + " Hz; a sound plays at " + str(kLowestRate) + " to " + str(kHighestRate) + " Hz";
    const bool sizeKnown = format == kPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!sizeKnown)
        return "it says its samples are " + str(bits) + " bits; a sound's are 8, 16, 24 or 32 bits (float: 32 or 64)";
    if (blockAlign != channels * (bits / 8))
        return "it says a frame is " + str(blockAlign) + " bytes where " + str(channels) + " channels of " + str(bits) +
               " bits make " + str(channels * (bits / 8));
    return {};
}

// Walks the chunks to the data, judging the format on the way: the layout,
// or why the file is not read (in `why`).
std::optional<Layout> judge(std::FILE* in, std::uint64_t fileSize, std::string& why) {
    unsigned char head[12];
    if (fileSize < sizeof head || !seekTo(in, 0) || !readExactly(in, head, sizeof head) ||
        std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
        why = "it is not a WAV file";
        return std::nullopt;
    }
    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    std::uint64_t at = sizeof head;
    for (int chunk = 0; chunk < kMostChunks && at + 8 <= fileSize; ++chunk) {
        unsigned char header[8];
        if (!seekTo(in, at) || !readExactly(in, header, sizeof header)) break;
        const std::uint64_t size = le32(header + 4);
        const std::uint64_t left = fileSize - at - 8;
        if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) {
                why = "it has no format before its sound data";
                return std::nullopt;
            }
            why = judgeFormat(format, channels, rate, bits, blockAlign);
            if (!why.empty()) return std::nullopt;
            // Judged from what the header claims, in 64 bits: a claim past the
            // longest sound is refused even where the file holds less.
            const std::uint64_t claimed = size / blockAlign;
            if (claimed > std::uint64_t(kLongestSeconds) * rate) {
                why = "it says it lasts " + str(claimed / rate) + " s; a sound lasts " + str(kLongestSeconds) + " s at most";
                return std::nullopt;
            }
            if (claimed * channels > kMostSamples) {
                why = "it holds more samples than a sound may (" + str(claimed) + " frames of " + str(channels) +
                      " channels at " + str(rate) + " Hz)";
                return std::nullopt;
            }
            // A data chunk cut short (a file copied in part) plays what is there.
            Layout layout;
            layout.format = format;
            layout.channels = channels;
            layout.rate = rate;
            layout.bits = bits;
            layout.blockAlign = blockAlign;
            layout.dataAt = at + 8;
            layout.frames = std::min(size, left) / blockAlign;
            return layout;
        }
        if (size > left) {
            why = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(header, "fmt ", 4) == 0 && !haveFormat) {
            unsigned char fmt[26] = {};
            if (size < 16) {
                why = "its format chunk is too short";
                return std::nullopt;
            }
            if (!readExactly(in, fmt, std::size_t(std::min<std::uint64_t>(size, sizeof fmt)))) break;
            format = le16(fmt);
            channels = le16(fmt + 2);
            rate = le32(fmt + 4);
            blockAlign = le16(fmt + 12);
            bits = le16(fmt + 14);
            if (format == kExtensible && size >= 26) format = le16(fmt + 24);  // the sub-format's first two bytes
            haveFormat = true;
        }
        // Chunks are padded to an even size.
        at += 8 + size + (size & 1);
    }
    why = haveFormat ? "it has no sound data" : "it has no format chunk";
    return std::nullopt;
}

// The file's size, or why it cannot be read.
std::optional<std::uint64_t> sizeOf(std::FILE* in, std::string& why) {
    struct stat st {};
    if (::fstat(fileno(in), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "it is not a file";
        return std::nullopt;
    }
    return std::uint64_t(st.st_size);
}

// Reads the judged data, a block at a time: only the samples are held.
std::optional<WavSound> decode(std::FILE* in, const Layout& layout, std::string& why) {
    WavSound sound;
    sound.sampleRate = static_cast<int>(layout.rate);
    sound.channels = static_cast<int>(layout.channels);
    sound.bitsPerSample = static_cast<int>(layout.bits);
    // Both bounded by the judging: frames by kLongestSeconds, samples by kMostSamples.
    sound.samples.resize(static_cast<std::size_t>(layout.frames * layout.channels));
    const unsigned bytes = layout.bits / 8;
    constexpr std::uint64_t kBlockFrames = 4096;
    std::vector<unsigned char> block(static_cast<std::size_t>(kBlockFrames * layout.blockAlign));
    if (!seekTo(in, layout.dataAt)) {
        why = "it could not be read";
        return std::nullopt;
    }
    std::size_t out = 0;
    for (std::uint64_t f = 0; f < layout.frames;) {
        const std::uint64_t n = std::min(kBlockFrames, layout.frames - f);
        if (!readExactly(in, block.data(), static_cast<std::size_t>(n * layout.blockAlign))) {
            why = "it could not be read";
            return std::nullopt;
        }
        for (std::uint64_t i = 0; i < n; ++i)
            for (unsigned c = 0; c < layout.channels; ++c)
                sound.samples[out++] = sampleAt(block.data() + i * layout.blockAlign + c * bytes, layout.format, bytes);
        f += n;
    }
    return sound;
}

}  // namespace

// Uncompressed WAV only (integer PCM of 8 to 32 bits, or float): what every
// sound the game ships is, and what any editor writes by default.
WavRead readWav(const std::string& path) {
    WavRead read;
    errno = 0;
    File in = openFile(path);
    if (!in) {
        // A file that is not there plays the default sound, as it always has.
        if (errno != ENOENT && errno != ENOTDIR) read.refusal = std::string("it could not be opened (") + std::strerror(errno) + ")";
        return read;
    }
    const std::optional<std::uint64_t> size = sizeOf(in.get(), read.refusal);
    if (!size) return read;
    const std::optional<Layout> layout = judge(in.get(), *size, read.refusal);
    if (!layout) return read;
    read.sound = decode(in.get(), *layout, read.refusal);
    return read;
}

std::optional<WavSound> loadWav(const std::string& path) { return readWav(path).sound; }

std::vector<std::int16_t> monoAt(const WavSound& sound, int rate) {
    const std::size_t channels = static_cast<std::size_t>(std::max(sound.channels, 1));
    const std::size_t frames = sound.samples.size() / channels;
    std::vector<std::int16_t> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += sound.samples[f * channels + c];
        mono[f] = static_cast<std::int16_t>(sum / int(channels));
    }
    if (sound.sampleRate == rate || sound.sampleRate <= 0 || rate <= 0 || frames == 0) return mono;
    // Straight lines between samples: enough for short game sounds. The count
    // in 64 bits, from the samples there are (never from a header).
    const double step = double(sound.sampleRate) / rate;
    const auto count = static_cast<std::size_t>(std::uint64_t(frames) * std::uint64_t(rate) / std::uint64_t(sound.sampleRate));
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = double(i) * step;
        const auto k = std::min(static_cast<std::size_t>(at), frames - 1);
        const double next = k + 1 < frames ? mono[k + 1] : mono[k];
        out[i] = clampToInt16(mono[k] + (next - mono[k]) * (at - double(k)));
    }
    return out;
}

std::optional<double> WavSeconds(const std::string& path) {
    File in = openFile(path);
    if (!in) return std::nullopt;
    std::string why;
    const std::optional<std::uint64_t> size = sizeOf(in.get(), why);
    if (!size) return std::nullopt;
    const std::optional<Layout> layout = judge(in.get(), *size, why);
    if (!layout) return std::nullopt;
    return double(layout->frames) / layout->rate;
}

}  // namespace pairlet
