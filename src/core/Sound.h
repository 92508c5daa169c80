#pragma once
#include <cmath>
#include <functional>
#include <string>

namespace pairlet {

// Where a sound is heard from in the stereo field: -1 far left, 0 the
// middle, +1 far right. Constant power at the level the sound server plays a
// mono sound to both speakers: left = √2·cos θ, right = √2·sin θ with
// θ = (1 + position)·π/4, so left² + right² = 2 wherever it is and the
// middle is the mono sound itself on each side, as heard with the places
// off. Written as √(1 ∓ sin(position·π/2)), the same gains, exactly 1 in
// the middle.
struct Pan {
    double position = 0;
    double left() const { return std::sqrt(1 - std::sin(position * 2 * std::atan(1.0))); }
    double right() const { return std::sqrt(1 + std::sin(position * 2 * std::atan(1.0))); }
    // A board column's place, the first at -kWidest and the last at
    // +kWidest: the outer columns stay well inside either side.
    static constexpr double kWidest = 0.7;
    static Pan ofColumn(int column, int columns) {
        if (columns < 2) return {};
        return {-kWidest + 2 * kWidest * double(column) / double(columns - 1)};
    }
};

// One channel: a new sound cuts off the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file and returns at once.
    virtual void start(const std::string& path) = 0;
    // The same, heard from `pan` while sounds go out in stereo (setStereo);
    // otherwise as start().
    virtual void startAt(const std::string& path, Pan pan) {
        (void)pan;
        start(path);
    }
    // Sounds go out in two channels from now on, each from its place; off:
    // one channel, as ever.
    virtual void setStereo(bool on) { (void)on; }
    // Returns once the file has been heard to its end.
    virtual void playToEnd(const std::string& path) = 0;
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

}  // namespace pairlet
