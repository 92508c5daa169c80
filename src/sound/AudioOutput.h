#pragma once
#include <QObject>
#include <QTimer>

#include <atomic>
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
// devices. The files are read here (WavFile), once each, and kept.
// A worker thread does the connecting, opening and closing; callers hand it
// requests, so a click or the intro never waits on the sound server. Once
// the server is connected and the worker idle, a caller hands the sound to
// the server itself: only writing it, never waiting for an answer. The
// threads that carry a sound are raised above the programs beside them
// (Priority.h).
// A sound server is given a second to answer; one that does not counts as
// none (SDL without it, else silence), and so does one that goes away. It is
// looked for again now and then as sounds are asked for, so sound comes back
// when the server does. Whoever waits for a sound's end knows that end by
// itself (the file's length and a margin): nothing the worker waits on, a
// hung server or a stuck driver, can hold the game.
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
    using Clock = std::chrono::steady_clock;
    // The same for the sound just asked for, `seconds` long, but whatever
    // holds the worker up: by the sound's length and kEndMargin after the
    // worker took it up, and that no more than kStartAllowance after the call.
    // Returns soon after *interrupted turns true. True when it is quiet.
    bool waitUntilQuiet(double seconds, const std::atomic<bool>* interrupted = nullptr);
    // How long the file plays: its length, or that of the default sound.
    static double secondsOf(const std::string& path);
    // What a sound's end may come after its length: the worker's start, a
    // device buffer and the server's latency.
    static constexpr std::chrono::milliseconds kEndMargin{150};
    // How long the sound server has to answer a connection.
    static constexpr std::chrono::milliseconds kConnectWait{1000};
    // How long the worker may take to take up a request: the first window's
    // hold, then the first connection, each a second at most, and loading SDL.
    static constexpr std::chrono::milliseconds kStartAllowance{2500};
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
    using Samples = std::vector<std::int16_t>;
    friend struct AudioOutputEnd;
    AudioOutput();
    ~AudioOutput();
    // At the program's end: stops the threads, waiting no longer than
    // `wait`; false (and nothing freed) when one is still held somewhere.
    bool finish(std::chrono::milliseconds wait);
    bool reachServer();
    bool serverBack();
    void startWorker();  // under mutex_
    void work();
    std::shared_ptr<const Samples> samplesOf(const std::string& path);
    bool startDirect(const std::string& path);
    bool stopDirect();
    bool directNow() const;
    static Clock::time_point heardBy(Clock::time_point start, std::size_t length);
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
    bool workerDone_ = false;        // guarded by mutex_
    bool busy_ = false;              // guarded by mutex_: the worker is taking up a request
    std::atomic<bool> direct_{false};  // set under mutex_: the server is connected
    unsigned requests_ = 0;          // guarded by mutex_: requests made
    unsigned taken_ = 0;             // guarded by mutex_: requests the worker took up
    Clock::time_point takenAt_{};    // guarded by mutex_: when it took up the last
    bool late_ = false;              // guarded by mutex_: it took too long for one
    std::condition_variable done_;   // the threads have ended
    // The worker's own: the last attempt to reach the server, and whether the
    // first took the connection without answering.
    Clock::time_point lastReach_{};
    bool unanswered_ = false;
    // The worker's own.
    unsigned device_ = 0;
    bool ending_ = false;            // guarded by mutex_: the last sound's end is still to come
    Clock::time_point heardUntil_{}; // guarded by mutex_: when the last sound has been heard to its end
    Clock::time_point closeAt_{};    // when its device may be closed, or looked at again
    bool drained_ = false;           // SDL has handed the server all of the last sound
    std::mutex cacheMutex_;
    std::map<std::string, std::shared_ptr<const Samples>> cache_;
    std::thread worker_;  // under mutex_
    // Devices no longer played on, closed by a thread of their own.
    std::mutex closeMutex_;
    std::condition_variable closeWake_;
    std::vector<unsigned> retired_;
    bool closing_ = false;
    bool closerQuit_ = false;
    bool closerDone_ = false;
    std::thread closer_;
};

// Holds the sound back until the program's first window is on screen:
// loading the sound server's library and reaching it would otherwise
// compete with building and showing it. The intro's first sound
// still starts as it opens.
class SoundAfterFirstWindow final : public QObject {
public:
    SoundAfterFirstWindow();
    ~SoundAfterFirstWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class OutputSoundPlayer final : public SoundPlayer {
public:
    // A synchronous sound returns early once *interrupted turns true (the
    // program is asked to end).
    explicit OutputSoundPlayer(const std::atomic<bool>* interrupted = nullptr) : interrupted_(interrupted) {}
    void start(const std::string& path) override;
    void playToEnd(const std::string& path) override;

private:
    const std::atomic<bool>* interrupted_;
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
    static constexpr int kPollMs = 20;  // how often the end is asked for once due
    QTimer timer_;
    AudioOutput::Clock::time_point endBy_{};  // the sound's end, whatever the worker says
};

}  // namespace pairlet
