#pragma once
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <string>

#include "core/Sound.h"
#include "sound/SoundQueue.h"
#include "sound/SoundTiming.h"

namespace pairlet {

// Holds the sound back until the program's first window is on screen:
// loading the sound server's library and reaching it would otherwise
// compete with building and showing it. The intro's first sound
// still starts as it opens.
class SoundAfterFirstWindow final : public QObject {
public:
    explicit SoundAfterFirstWindow(SoundQueue& queue);
    ~SoundAfterFirstWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SoundQueue& queue_;
};

class OutputSoundPlayer final : public SoundPlayer {
public:
    // A synchronous sound returns early once *interrupted turns true (the
    // program is asked to end).
    explicit OutputSoundPlayer(SoundQueue& queue, const std::atomic<bool>* interrupted = nullptr)
        : queue_(queue), interrupted_(interrupted) {}
    void start(const std::string& path) override;
    void startAt(const std::string& path, Pan pan) override;
    void setStereo(bool on) override;
    void playToEnd(const std::string& path) override;

private:
    SoundQueue& queue_;
    const std::atomic<bool>* interrupted_;
};

// Plays without blocking; a timer on the UI thread notices the end of play.
class OutputWavePlayer final : public QObject, public WavePlayer {
    Q_OBJECT
public:
    explicit OutputWavePlayer(SoundQueue& queue);
    void open(const std::string& path) override;
    void play() override;
    void stop() override;
    void close() override;
    void setOnFinished(std::function<void()> callback) override;

private:
    void poll();
    SoundQueue& queue_;
    std::string path_;
    std::function<void()> onFinished_;
    static constexpr int kPollMs = 20;  // how often the end is asked for once due
    QTimer timer_;
    sound_timing::Clock::time_point endBy_{};  // the sound's end, whatever the worker says
};

}  // namespace pairlet
