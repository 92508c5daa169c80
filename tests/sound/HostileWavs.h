/*
 * Builds small WAV files in memory, sound and broken ones, each with the result a reader should
 * give. Numbers are packed into chunks, chunks are wrapped in a RIFF header, and the table at the
 * end combines them into whole files. A chunk's claimed size is separate from its body, so a file
 * of a few kilobytes can claim gigabytes. Nothing here reads a WAV; a test has to compare the
 * reader's result with the table.
 */
#pragma once
// WAV files as a hostile sound set could hold them: headers whose numbers
// would size an allocation or a timer, chunks out of order, data cut short.
#include <cstdint>
#include <string>
#include <vector>

namespace pairlet::test {

// Low byte first, as RIFF stores numbers: 22050 is 0x5622 and becomes 22 56.
inline std::string u16(std::uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
inline std::string u32(std::uint32_t v) { return u16(std::uint16_t(v & 0xFFFF)) + u16(std::uint16_t(v >> 16)); }

// A chunk of any claimed size; odd bodies padded unless told not to.
inline std::string chunk(const char* id, std::uint32_t size, const std::string& body, bool pad = true) {
    // The size is written as claimed, while padding follows the real body. The id must have four
    // characters, so "fmt " needs its space.
    return std::string(id, 4) + u32(size) + body + (pad && (body.size() & 1) ? std::string(1, '\0') : std::string());
}
inline std::string chunk(const char* id, const std::string& body) { return chunk(id, std::uint32_t(body.size()), body); }

// The defaults are plain 16-bit mono PCM. Field order matters, because the compressed row fills
// this from a braced list.
struct Format {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    int blockAlign = -1;  // -1: what the others make
};
inline std::string fmtChunk(const Format& f) {
    // Only a negative value is derived, so 0 can be written as a fault of its own. The division
    // drops remainders: 7 bits gives a frame of 0 bytes, yet that row expects "7 bits", so a
    // reader must check the bits before the frame size.
    const std::uint16_t block = f.blockAlign >= 0 ? std::uint16_t(f.blockAlign) : std::uint16_t(f.channels * (f.bits / 8));
    return chunk("fmt ", u16(f.format) + u16(f.channels) + u32(f.rate) + u32(f.rate * block) + u16(block) + u16(f.bits));
}
// The RIFF size counts "WAVE" and the chunks but not the eight bytes before them.
inline std::string riff(const std::string& chunks) { return "RIFF" + u32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks; }
inline std::string silence(std::size_t bytes) { return std::string(bytes, '\0'); }

// One file: what it is, and either the words its refusal contains or how
// long it plays as read (what is there of it).
struct HostileWav {
    const char* what;
    std::string bytes;
    // Part of the message is enough, so a row gives just the words that tell its fault from
    // others.
    const char* refusal;  // nullptr: read
    double seconds = 0;
};

// Each call builds a new table, so a caller may move entries out of it.
inline std::vector<HostileWav> hostileWavs() {
    const std::string fmt = fmtChunk({});
    const std::string tenth = silence(4410);  // 0.1 s of 16-bit mono at 22050 Hz
    auto with = [](Format f) { return f; };
    // These helpers change one field and leave the rest plain, so a refusal points to that number.
    auto rated = [&](std::uint32_t rate) { Format f; f.rate = rate; return f; };
    auto channels = [&](std::uint16_t n) { Format f; f.channels = n; return f; };
    auto bits = [&](std::uint16_t n) { Format f; f.bits = n; return f; };
    auto aligned = [&](int n) { Format f; f.blockAlign = n; return f; };
    // One 8-bit mono sample a second is one byte a second, so the claimed size is also the length
    // in seconds.
    Format byteASecond;
    byteASecond.rate = 1;
    byteASecond.bits = 8;
    // A frame is 8 * 4 = 32 bytes. The row claims 10 s, within the 30 s limit, but that is
    // 15,360,000 samples, so the sample count is what refuses it.
    Format widest;
    widest.rate = 192000;
    widest.channels = 8;
    widest.bits = 32;
    // Length is judged by the claim: 0xFFFFFFFF bytes at 44100 a second is 97391 s, rounded down,
    // though 0.1 s is there. A data chunk cut short within the limits plays what exists, but
    // another chunk running past the end is refused. The wrapping size is 0xFFFFFFFF because
    // adding its padding byte in 32 bits gives 0.
    return {
        {"a plain file", riff(fmt + chunk("data", tenth)), nullptr, 0.1},
        {"1 Hz", riff(fmtChunk(rated(1)) + chunk("data", silence(64))), "1 Hz"},
        {"4 GiB at 1 byte a second", riff(fmtChunk(byteASecond) + chunk("data", 0xFFFFFFFFu, silence(64))), "1 Hz"},
        {"4 GiB at 22050 Hz", riff(fmt + chunk("data", 0xFFFFFFFFu, tenth)), "lasts 97391 s"},
        {"a 30-minute claim", riff(fmt + chunk("data", 30 * 60 * 44100, tenth)), "lasts 1800 s"},
        {"just past the longest", riff(fmt + chunk("data", silence(44100 * 30 + 2))), "lasts 30 s"},  // 30 s and a frame
        {"the longest", riff(fmt + chunk("data", silence(44100 * 30))), nullptr, 30.0},
        {"every channel at the highest rate", riff(fmtChunk(widest) + chunk("data", 192000 * 32 * 10, tenth)), "more samples"},
        {"7999 Hz", riff(fmtChunk(rated(7999)) + chunk("data", tenth)), "7999 Hz"},
        {"8000 Hz", riff(fmtChunk(rated(8000)) + chunk("data", silence(1600))), nullptr, 0.1},
        {"192000 Hz", riff(fmtChunk(rated(192000)) + chunk("data", silence(38400))), nullptr, 0.1},
        {"192001 Hz", riff(fmtChunk(rated(192001)) + chunk("data", tenth)), "192001 Hz"},
        {"0 channels", riff(fmtChunk(channels(0)) + chunk("data", tenth)), "0 channels"},
        {"64 channels", riff(fmtChunk(channels(64)) + chunk("data", silence(64 * 2 * 10))), "64 channels"},
        {"8 channels", riff(fmtChunk(channels(8)) + chunk("data", silence(8 * 2 * 2205))), nullptr, 0.1},
        {"truncated data plays what is there", riff(fmt + chunk("data", 44100, tenth)), nullptr, 0.1},
        {"truncated mid-frame", riff(fmt + chunk("data", 44100, tenth + "x", false)), nullptr, 0.1},
        {"0 bits", riff(fmtChunk(with(bits(0))) + chunk("data", tenth)), "0 bits"},
        {"7 bits", riff(fmtChunk(bits(7)) + chunk("data", tenth)), "7 bits"},
        {"64-bit integers", riff(fmtChunk(bits(64)) + chunk("data", tenth)), "64 bits"},
        {"block align 0", riff(fmtChunk(aligned(0)) + chunk("data", tenth)), "a frame is 0 bytes"},
        {"block align too large", riff(fmtChunk(aligned(3)) + chunk("data", tenth)), "a frame is 3 bytes"},
        {"a data chunk before fmt", riff(chunk("data", tenth) + fmt), "no format before its sound data"},
        {"no fmt", riff(chunk("LIST", "INFO") + chunk("data", tenth)), "no format before its sound data"},
        {"no fmt and no data", riff(chunk("LIST", "INFO")), "no format chunk"},
        {"no data", riff(fmt + chunk("LIST", "INFO")), "no sound data"},
        {"a format chunk too short", riff(chunk("fmt ", u16(1) + u16(1) + u32(22050)) + chunk("data", tenth)), "too short"},
        {"an odd chunk, padded", riff(chunk("LIST", "INFOx") + fmt + chunk("data", tenth)), nullptr, 0.1},
        {"an odd data size keeps whole frames", riff(fmt + chunk("data", tenth + "x")), nullptr, 0.1},
        {"an odd chunk claiming past the end", riff(chunk("LIST", 0x7FFFFFFFu, "INFO") + fmt + chunk("data", tenth)),
         "runs past the end"},
        {"a chunk size that wraps", riff(chunk("LIST", 0xFFFFFFFFu, "INFO") + fmt + chunk("data", tenth)), "runs past the end"},
        {"compressed", riff(fmtChunk(with({2, 1, 22050, 4, 512})) + chunk("data", tenth)), "compressed"},
        {"not a WAV file", "RIFX" + silence(40), "not a WAV file"},
        {"empty", "", "not a WAV file"},
    };
}

}  // namespace pairlet::test
