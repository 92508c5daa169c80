#pragma once
#include <QObject>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/Sound.h"
#include "sound/WavFile.h"

namespace pairlet {

class PulseOutput;

// The one audio channel both players share: 22050 Hz, 16-bit mono.
// Every sound gets a fresh stream with the sound queued before it runs, so
// its first sample is at the head of the stream rather than behind what the
// server already holds of an earlier sound or silence; the earlier stream is
// closed, which cuts its sound off. A stream is closed once its sound has
// played, so nothing wakes while nothing plays.
// With a PulseAudio (or PipeWire) server the streams are the server's own
// (PulseOutput), and each sound is handed over whole; otherwise they are SDL
// devices. SDL decodes the files either way.
// A worker thread does all the opening, decoding and closing; callers only
// hand it requests, so a click or the intro never waits on the sound
// server. Files are decoded once and kept.
class AudioOutput {
public:
    static AudioOutput& instance();
    // Replaces whatever is playing with the given file (or the default sound).
    void start(const std::string& path);
    void stop();
    // A sound is asked for or still sounding.
    bool playing() const;
    // Returns when nothing plays any more.
    void waitUntilQuiet();
    // Until release() (or a second after the first request at most), sounds
    // are asked for but nothing is loaded or connected: the program's first
    // window is shown first.
    void hold();
    void release();
    // Through SDL: samples SDL hands the device at a time: a new device may send one
    // such buffer of silence before the sound, so it is kept short.
    static constexpr int kBufferSamples = 256;
    // Through SDL: what a sound server may hold ahead, so a loaded machine does not run
    // the stream dry; also the most of a cut-off sound that may still play
    // under the start of the next.
    static constexpr int kServerAheadMs = 50;

private:
    using Clock = std::chrono::steady_clock;
    using Samples = std::vector<std::int16_t>;
    AudioOutput();
    ~AudioOutput();
    void startWorker();  // under mutex_
    void work();
    std::shared_ptr<const Samples> samplesOf(const std::string& path);
    unsigned open(unsigned& replaced);
    bool playOnNewDevice(const Samples& samples);
    void retire(unsigned device);
    void waitRetiredClosed();
    void closeRetired();

    // A sound server is played to directly, where SDL would be asked for it.
    const bool server_;
    std::unique_ptr<PulseOutput> pulse_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // the worker: a request or the end of a sound
    std::condition_variable quiet_;  // callers waiting for the end
    bool hasRequest_ = false;
    std::optional<std::string> request_;  // the file to start; none: stop
    bool sounding_ = false;          // guarded by mutex_: asked for and not yet played out
    bool quit_ = false;
    bool held_ = false;
    // The worker's own.
    unsigned device_ = 0;
    bool ending_ = false;            // guarded by mutex_: the last sound's end is still to come
    Clock::time_point heardUntil_{}; // when the last sound has been heard to its end
    Clock::time_point closeAt_{};    // when its device may be closed, or looked at again
    bool drained_ = false;           // SDL has handed the server all of the last sound
    std::map<std::string, std::shared_ptr<const Samples>> cache_;
    std::thread worker_;  // under mutex_
    // Devices no longer played on, closed by a thread of their own.
    std::mutex closeMutex_;
    std::condition_variable closeWake_;
    std::vector<unsigned> retired_;
    bool closing_ = false;
    bool closerQuit_ = false;
    std::thread closer_;
};

// Holds the sound back until the program's first window is being shown:
// loading SDL and reaching the sound server would otherwise compete with
// building it. The intro's first sound still starts as it opens.
class SoundAfterFirstWindow final : public QObject {
public:
    SoundAfterFirstWindow();
    ~SoundAfterFirstWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class OutputSoundPlayer final : public SoundPlayer {
public:
    void start(const std::string& path) override;
    void playToEnd(const std::string& path) override;
};

// Plays without blocking; a timer on the UI thread notices the end of play.
class OutputWavePlayer final : public QObject, public WavePlayer {
    Q_OBJECT
public:
    OutputWavePlayer();
    void open(const std::string& path) override;
    void play() override;
    void stop() override;
    void close() override;
    void setOnFinished(std::function<void()> callback) override;

private:
    void poll();
    std::string path_;
    std::function<void()> onFinished_;
    QTimer timer_;
};

}  // namespace pairlet
