#include "sound/WavFile.h"

#include <cstring>
#include <fstream>

namespace pairlet {
namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

}  // namespace

std::optional<double> WavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    // Chunks follow one another, each padded to an even size; a few are enough.
    for (int chunk = 0; chunk < 64; ++chunk) {
        unsigned char header[8];
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
        const std::uint32_t size = le32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < sizeof format || !in.read(reinterpret_cast<char*>(format), sizeof format)) return std::nullopt;
            bytesPerSecond = le32(format + 8);
            in.seekg(std::streamoff(size - sizeof format + (size & 1)), std::ios::cur);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (bytesPerSecond == 0) return std::nullopt;
            return double(size) / bytesPerSecond;
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace pairlet
