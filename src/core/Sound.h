#pragma once
#include <functional>
#include <string>

namespace pairlet {

// One channel: a new sound cuts off the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file and returns at once.
    virtual void start(const std::string& path) = 0;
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
