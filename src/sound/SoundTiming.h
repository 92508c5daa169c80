#pragma once
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace pairlet {

// When a sound is heard out, known without asking anything that can hang:
// whoever waits for a sound's end (a synchronous sound, the intro's player)
// knows it from the file's length and a margin, so neither a hung server
// nor a stuck driver can hold the game.
namespace sound_timing {

using Clock = std::chrono::steady_clock;

// What a sound's end may come after its length: the worker's start, a
// device buffer and the server's latency.
inline constexpr std::chrono::milliseconds kEndMargin{150};
// How long the worker may take to take up a request: the first window's
// hold, then the first connection, each a second at most, and loading SDL.
inline constexpr std::chrono::milliseconds kStartAllowance{2500};
// Samples a device is handed at a time (SDL's buffer): a new device may send
// one such buffer of silence before the sound, so it is kept short.
inline constexpr int kBufferSamples = 256;

// How long the file plays: its length from its header, or that of the
// default sound.
double secondsOf(const std::string& path);
// Tells secondsOf the length of a sound that has no file (a set's, put in
// the cache under key).
void knowSeconds(const std::string& key, double seconds);
Clock::duration lengthOf(double seconds);

// The server plays what it holds as it comes: a sound of `samples` started
// at `start` is heard to its end after its own length and a device buffer.
// Nothing played (0 samples) is over at once.
Clock::time_point heardBy(Clock::time_point start, std::size_t samples);

// The latest a sound asked for at `askedAt` can still be heard to its end,
// whatever holds the worker up: by its length and kEndMargin after the
// worker took it up, and that no more than kStartAllowance after it was
// asked for (none when the worker was late for the sound before).
class SoundEnd {
public:
    SoundEnd(Clock::time_point askedAt, double seconds, bool lateBefore);
    // By when the worker must take it up; after that it counts as late.
    Clock::time_point takeBy() const { return takeBy_; }
    // Its end, once taken up at `takenAt` (none: not yet).
    Clock::time_point by(std::optional<Clock::time_point> takenAt) const;

private:
    Clock::time_point takeBy_;
    Clock::duration length_;
};

}  // namespace sound_timing
}  // namespace pairlet
