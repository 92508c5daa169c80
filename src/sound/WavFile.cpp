#include "sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace pairlet {
namespace {

// Plain stdio: C++ streams would set up their locale, which costs more
// memory than a game's sounds.
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
File openFile(const std::string& path) { return File(std::fopen(path.c_str(), "rb"), &std::fclose); }
bool readExactly(std::FILE* in, void* to, std::size_t bytes) { return std::fread(to, 1, bytes, in) == bytes; }

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
// Larger than any sound a game plays for a second or two: a file that says
// more is not read whole into memory.
constexpr std::size_t kMostBytes = 64u << 20;

std::int16_t clampToInt16(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

// One sample of `bytes` bytes in the given encoding, as 16 bit.
std::int16_t sampleAt(const unsigned char* p, std::uint16_t format, int bytes) {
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

}  // namespace

// Uncompressed WAV only (integer PCM of 8 to 32 bits, or float): what every
// sound the game ships is, and what any editor writes by default.
std::optional<WavSound> loadWav(const std::string& path) {
    File in = openFile(path);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long length = std::ftell(in.get());
    if (length < 12 || std::size_t(length) > kMostBytes || std::fseek(in.get(), 0, SEEK_SET) != 0) return std::nullopt;
    std::vector<unsigned char> file(static_cast<std::size_t>(length));
    if (!readExactly(in.get(), file.data(), file.size())) return std::nullopt;
    if (std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const unsigned char* chunk = file.data() + at;
        const std::size_t size = le32(chunk + 4);
        const std::size_t left = file.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > left) return std::nullopt;
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            blockAlign = le16(chunk + 20);
            bits = le16(chunk + 22);
            if (format == kExtensible && size >= 26) format = le16(chunk + 32);  // the sub-format's first two bytes
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const int bytes = (bits + 7) / 8;
            const bool known = (format == kPcm && bytes >= 1 && bytes <= 4) || (format == kFloat && (bytes == 4 || bytes == 8));
            if (!known || channels == 0 || rate == 0 || rate > 384000 || blockAlign < bytes * channels) return std::nullopt;
            // A data chunk cut short (a file copied in part) plays what is there.
            const std::size_t frames = std::min(size, left) / blockAlign;
            WavSound sound;
            sound.sampleRate = static_cast<int>(rate);
            sound.channels = channels;
            sound.bitsPerSample = bits;
            sound.samples.resize(frames * channels);
            for (std::size_t f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c)
                    sound.samples[f * channels + c] = sampleAt(chunk + 8 + f * blockAlign + c * bytes, format, bytes);
            return sound;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::vector<std::int16_t> monoAt(const WavSound& sound, int rate) {
    const std::size_t channels = static_cast<std::size_t>(std::max(sound.channels, 1));
    const std::size_t frames = sound.samples.size() / channels;
    std::vector<std::int16_t> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += sound.samples[f * channels + c];
        mono[f] = static_cast<std::int16_t>(sum / int(channels));
    }
    if (sound.sampleRate == rate || sound.sampleRate <= 0 || frames == 0) return mono;
    // Straight lines between samples: enough for short game sounds.
    const double step = double(sound.sampleRate) / rate;
    const auto count = static_cast<std::size_t>(double(frames) / step);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = double(i) * step;
        const auto k = static_cast<std::size_t>(at);
        const double next = k + 1 < frames ? mono[k + 1] : mono[k];
        out[i] = clampToInt16(mono[k] + (next - mono[k]) * (at - double(k)));
    }
    return out;
}

std::optional<double> WavSeconds(const std::string& path) {
    File in = openFile(path);
    unsigned char head[12];
    if (!in || !readExactly(in.get(), head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    // Chunks follow one another, each padded to an even size; a few are enough.
    for (int chunk = 0; chunk < 64; ++chunk) {
        unsigned char header[8];
        if (!readExactly(in.get(), header, sizeof header)) return std::nullopt;
        const std::uint32_t size = le32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < sizeof format || !readExactly(in.get(), format, sizeof format)) return std::nullopt;
            bytesPerSecond = le32(format + 8);
            if (std::fseek(in.get(), long(size - sizeof format + (size & 1)), SEEK_CUR) != 0) return std::nullopt;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            return double(size) / bytesPerSecond;
        } else {
            if (std::fseek(in.get(), long(size) + long(size & 1), SEEK_CUR) != 0) return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace pairlet
