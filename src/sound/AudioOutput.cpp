#include "sound/AudioOutput.h"

#include "sound/DynamicLibrary.h"
#include "sound/Priority.h"
#include "sound/PulseOutput.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>

namespace pairlet {

namespace {

// SDL is loaded only where there is no sound server to play to, on the
// sound thread: it brings some thirty libraries the program does not need
// otherwise.
#define PAIRLET_SDL_FUNCTIONS(X)                                                                         \
    X(SDL_WasInit) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_SetHint) X(SDL_SetHintWithPriority) X(SDL_OpenAudioDevice)     \
    X(SDL_GetCurrentAudioDriver) X(SDL_QueueAudio) X(SDL_PauseAudioDevice) X(SDL_ClearQueuedAudio)     \
    X(SDL_CloseAudioDevice) X(SDL_GetQueuedAudioSize) X(SDL_SetThreadPriority) X(SDL_LockAudioDevice)      \
    X(SDL_UnlockAudioDevice) X(SDL_GetNumAudioDrivers) X(SDL_GetAudioDriver)

PAIRLET_FUNCTION_TABLE(Sdl, PAIRLET_SDL_FUNCTIONS)

const Sdl& sdl() {
    static const Sdl loaded = [] {
        Sdl s;
        s.bindAll(DynamicLibrary("libSDL2-2.0.so.0"));
        // The program's signals are its own; SDL would turn them into events
        // nobody reads. Set before SDL starts, and stronger than the environment.
        if (s.ok) s.SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        return s;
    }();
    return loaded;
}

constexpr int kRate = 22050;

// The short tone played when a sound file is missing or unreadable.
std::vector<std::int16_t> defaultSound() {
    std::vector<std::int16_t> s(kRate / 6);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        double fade = 1.0 - double(i) / s.size();
        s[i] = static_cast<std::int16_t>(9000 * fade * std::sin(2 * M_PI * 880 * t));
    }
    return s;
}

// SDL would choose a PulseAudio server itself, unless told to use another output.
bool serverWanted() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool wanted =
        !driver || !*driver || std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pulse") == 0;
    // A server on another machine, or one found no other way, is SDL's to reach.
    return wanted && !PulseOutput::serverSocket().empty();
}

// With no sound card, libasound prints its failed lookups to stderr as SDL
// tries ALSA; SDL then plays silently, as it should, and nothing is wrong. Its
// messages are dropped unless ALSA was asked for by name. The library is the
// one SDL loads later, so the handler stays set (it is never unloaded).
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    [[maybe_unused]] static const bool once = [] {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (driver && std::strcmp(driver, "alsa") == 0) return false;
        int (*setHandler)(decltype(&dropAlsaMessage)) = nullptr;
        if (!DynamicLibrary("libasound.so.2").bind(setHandler, "snd_lib_error_set_handler")) return false;
        setHandler(&dropAlsaMessage);
        return true;
    }();
}

// Where the program plays to the sound server itself (PulseOutput), SDL's
// own way there is left out: SDL would only reach the same server, as another
// client. unanswered: the server took the connection and did not answer;
// ALSA's default device leads there too (also under sndio) and would wait on
// it as long. SDL tries its other drivers that play to a person.
bool initAudio(bool serverIsOurs, bool unanswered) {
    if (!sdl().ok) return false;
    if (sdl().SDL_WasInit(SDL_INIT_AUDIO)) return true;
    quietAlsa();
    bool tryDrivers = true;
    if (serverIsOurs) {
        std::string others;
        for (int i = 0; i < sdl().SDL_GetNumAudioDrivers(); ++i) {
            const std::string name = sdl().SDL_GetAudioDriver(i);
            if (name == "pulseaudio" || name == "disk" || name == "dummy") continue;
            if (unanswered && (name == "alsa" || name == "sndio")) continue;
            others += (others.empty() ? "" : ",") + name;
        }
        tryDrivers = !others.empty();
        if (tryDrivers) sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, others.c_str(), SDL_HINT_OVERRIDE);
    }
    if (tryDrivers && sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    // No sound hardware: play on the dummy driver, silently but with the same timing.
    sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// A sound server that is not there is looked for again this often, as
// sounds are asked for.
constexpr std::chrono::seconds kRetryEvery{2};
// At the program's end the sound threads get this long to stop.
constexpr std::chrono::milliseconds kExitWait{200};

}  // namespace

// At the program's end the sound stops and its threads end, unless one is
// held by a server or driver that does not answer: then all is left as it
// is, for the process's end to take, rather than hold the program's end.
struct AudioOutputEnd {
    AudioOutput* out;
    ~AudioOutputEnd() {
        if (out->finish(kExitWait)) delete out;
    }
};

AudioOutput& AudioOutput::instance() {
    static AudioOutput* out = new AudioOutput;
    static AudioOutputEnd end{out};
    return *out;
}

double AudioOutput::secondsOf(const std::string& path) {
    if (std::optional<double> seconds = WavSeconds(path)) return *seconds;
    return double(defaultSound().size()) / kRate;
}

AudioOutput::AudioOutput() : server_(serverWanted()), pulse_(std::make_unique<PulseOutput>()) {
    // Through SDL a sound server would be asked to hold no more than one short
    // buffer ahead; it is told to hold more (unless the user chose otherwise).
    // Set here, before any other thread of ours reads the environment.
    if (!server_) setenv("PULSE_LATENCY_MSEC", std::to_string(kServerAheadMs).c_str(), 0);
}

AudioOutput::~AudioOutput() {
    if (worker_.joinable()) worker_.join();
    if (closer_.joinable()) closer_.join();
}

bool AudioOutput::finish(std::chrono::milliseconds wait) {
    const auto until = Clock::now() + wait;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    {
        std::lock_guard<std::mutex> lock(closeMutex_);
        closerQuit_ = true;
    }
    closeWake_.notify_all();
    bool done = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done = done_.wait_until(lock, until, [this] { return workerDone_ || !worker_.joinable(); });
    }
    if (done) {
        std::unique_lock<std::mutex> lock(closeMutex_);
        done = closeWake_.wait_until(lock, until, [this] { return closerDone_ || !closer_.joinable(); });
    }
    if (done) return true;
    if (worker_.joinable()) worker_.detach();
    if (closer_.joinable()) closer_.detach();
    return false;
}

// Closing a device waits for its stream's next turn with the server, some
// 25 ms: long enough to hold up a click's sound if the worker did it.
void AudioOutput::retire(unsigned device) {
    {
        std::lock_guard<std::mutex> lock(closeMutex_);
        retired_.push_back(device);
        // Only SDL's devices need it: started with the first.
        if (!closer_.joinable() && !closerQuit_) closer_ = std::thread([this] { closeRetired(); });
    }
    closeWake_.notify_all();
}

void AudioOutput::waitRetiredClosed() {
    std::unique_lock<std::mutex> lock(closeMutex_);
    closeWake_.wait(lock, [this] { return retired_.empty() && !closing_; });
}

void AudioOutput::closeRetired() {
    std::unique_lock<std::mutex> lock(closeMutex_);
    for (;;) {
        closeWake_.wait(lock, [this] { return closerQuit_ || !retired_.empty(); });
        if (retired_.empty()) {
            closerDone_ = true;
            closeWake_.notify_all();
            return;
        }
        const unsigned device = retired_.front();
        retired_.erase(retired_.begin());
        closing_ = true;
        lock.unlock();
        sdl().SDL_CloseAudioDevice(device);
        lock.lock();
        closing_ = false;
        closeWake_.notify_all();
    }
}

std::shared_ptr<const AudioOutput::Samples> AudioOutput::samplesOf(const std::string& path) {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    auto samples = std::make_shared<Samples>();
    if (std::optional<WavSound> sound = loadWav(path)) *samples = monoAt(*sound, kRate);
    if (samples->empty()) {
        // A missing file may turn up later: only what decoded is kept.
        *samples = defaultSound();
        return samples;
    }
    cache_.emplace(path, samples);
    return samples;
}

// A new device, paused; 0 if there is none to be had. The one it replaces is
// closed first if the driver allows only one at a time (the silent one does).
unsigned AudioOutput::open(unsigned& replaced) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferSamples;
    unsigned device = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0 && replaced) {
        retire(replaced);
        replaced = 0;
        waitRetiredClosed();
        device = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    const char* driver = sdl().SDL_GetCurrentAudioDriver();
    if (device == 0 && !(driver && std::strcmp(driver, "dummy") == 0)) {
        // No sound hardware: play on the dummy driver, silently but with the same timing.
        // Restarting SDL closes every device, so none may be closing meanwhile.
        waitRetiredClosed();
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    return device;
}

// Plays on a fresh SDL device; false if none opens.
bool AudioOutput::playOnNewDevice(const Samples& samples) {
    // Every sound gets a stream of its own: on the old one it would wait behind
    // what the server holds of the last sound, or of the silence after it.
    unsigned old = device_;
    if (old) {
        sdl().SDL_PauseAudioDevice(old, 1);
        sdl().SDL_ClearQueuedAudio(old);
    }
    if ((device_ = open(old))) {
        // A new device's thread sends silence for as long as it is paused, and
        // it runs at once, on the other core: taking its lock straight away
        // keeps that to the buffer it may already be sending, rather than
        // as much as the server will take.
        sdl().SDL_LockAudioDevice(device_);
        sdl().SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * 2));
        sdl().SDL_PauseAudioDevice(device_, 0);
        sdl().SDL_UnlockAudioDevice(device_);
    }
    // Closed once the new one runs, and not by this thread: closing waits
    // for the old stream's next turn with the server.
    if (old) retire(old);
    return device_ != 0;
}

// Started with the first request, not before: a hold asked for by then is
// seen by it.
void AudioOutput::startWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

void AudioOutput::hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
}

void AudioOutput::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        startWorker();
    }
    wake_.notify_all();
}

// The server plays what it holds as it comes: a sound is heard to its end
// after its own length and a device buffer.
AudioOutput::Clock::time_point AudioOutput::heardBy(Clock::time_point start, std::size_t length) {
    if (!length) return start;
    return start + std::chrono::microseconds((length + kBufferSamples) * 1000000LL / kRate) +
           std::chrono::milliseconds(20);
}

// With the server connected and the worker idle, the sound goes to the
// server from the caller's thread: one thread fewer between a click and
// its sound, each a wait for a CPU on a busy machine.
bool AudioOutput::startDirect(const std::string& path) {
    if (!direct_.load()) return false;
    std::shared_ptr<const Samples> samples = samplesOf(path);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!directNow()) return false;
    const std::size_t length = samples->size();
    if (!pulse_->play(std::move(samples), kRate)) {
        // The worker finds out again, and looks for the server.
        direct_ = false;
        return false;
    }
    ++requests_;
    taken_ = requests_;
    takenAt_ = Clock::now();
    late_ = false;
    sounding_ = true;
    heardUntil_ = heardBy(takenAt_, length);
    ending_ = true;
    // It times the sound's end.
    wake_.notify_all();
    return true;
}

// Under mutex_: the server is there and the worker has nothing of its own to do.
bool AudioOutput::directNow() const { return direct_.load() && !hasRequest_ && !busy_ && !quit_; }

bool AudioOutput::stopDirect() {
    if (!direct_.load()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!directNow()) return false;
    pulse_->stop();
    ++requests_;
    taken_ = requests_;
    takenAt_ = Clock::now();
    sounding_ = false;
    ending_ = false;
    quiet_.notify_all();
    return true;
}

void AudioOutput::start(const std::string& path) {
    if (startDirect(path)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++requests_;
        hasRequest_ = true;
        request_ = path;
        sounding_ = true;
        startWorker();
    }
    wake_.notify_all();
}

void AudioOutput::stop() {
    if (stopDirect()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++requests_;
        hasRequest_ = true;
        request_.reset();
        sounding_ = false;
        startWorker();
    }
    wake_.notify_all();
    quiet_.notify_all();
}

bool AudioOutput::playing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sounding_;
}

void AudioOutput::waitUntilQuiet() {
    std::unique_lock<std::mutex> lock(mutex_);
    quiet_.wait(lock, [this] { return !sounding_; });
}

bool AudioOutput::waitUntilQuiet(double seconds, const std::atomic<bool>* interrupted) {
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned mine = requests_;
    // The worker takes a request at once, but for the first window's hold and
    // the first connection; one that did not take the last in that time is
    // held up somewhere, and is waited for no more.
    const auto takeBy = Clock::now() + (late_ ? Clock::duration::zero() : kStartAllowance);
    // A signal handler can only set the flag: it is looked at every few ms.
    const auto step = std::chrono::milliseconds(interrupted ? 10 : 1000);
    while (sounding_) {
        const auto now = Clock::now();
        if (interrupted && interrupted->load()) return false;
        const bool taken = taken_ >= mine;
        if (!taken && now >= takeBy) late_ = true;
        const auto end = (taken ? takenAt_ : takeBy) + length + kEndMargin;
        if (now >= end) return false;
        quiet_.wait_until(lock, std::min(end, now + step));
    }
    return true;
}

bool AudioOutput::reachServer() {
    lastReach_ = Clock::now();
    const PulseOutput::Reached reached = pulse_->connect(kConnectWait);
    unanswered_ = reached == PulseOutput::Reached::Unanswered;
    return reached == PulseOutput::Reached::Ready;
}

bool AudioOutput::serverBack() {
    if (!server_) return false;
    if (pulse_->connected()) return true;
    // An attempt left waiting on a server that does not answer yet may still
    // succeed; one that failed is made again now and then.
    const auto now = Clock::now();
    if (now >= lastReach_ + kRetryEvery) {
        lastReach_ = now;
        pulse_->reconnect();
    }
    return false;
}

// Starts what is asked for, closes devices whose sound has played out, and
// otherwise sleeps without waking.
void AudioOutput::work() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_for(lock, std::chrono::seconds(1), [this] { return !held_ || quit_; });
    }
    // Loading SDL and reaching the sound server is not urgent: it must not
    // take a core from showing the first window. A sound server takes each
    // sound whole; anything else is played through SDL.
    bool direct = server_ && reachServer();
    if (direct) pulse_->prepare(kRate);
    bool sdlTried = !direct;
    bool sdlReady = sdlTried && initAudio(server_, unanswered_);
    // As urgent as the device threads it starts, from now on.
    if (sdlReady) sdl().SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
    bool raised = false;  // the threads that carry sound to the server
    std::unique_lock<std::mutex> lock(mutex_);
    direct_ = direct;
    while (!quit_) {
        if (hasRequest_) {
            const std::optional<std::string> path = request_;
            hasRequest_ = false;
            busy_ = true;
            taken_ = requests_;
            takenAt_ = Clock::now();
            late_ = false;
            lock.unlock();
            std::size_t length = 0;
            if (!path) {
                // Silent at once; the device is closed a little later, like after a sound.
                if (device_) {
                    sdl().SDL_PauseAudioDevice(device_, 1);
                    sdl().SDL_ClearQueuedAudio(device_);
                }
                if (direct) pulse_->stop();
            } else {
                std::shared_ptr<const Samples> samples = samplesOf(*path);
                bool played = false;
                // The server went, or was not there: it is looked for again
                // now and then, without waiting, so sound comes back when it does.
                if (!direct) {
                    direct = serverBack();
                    if (direct) pulse_->prepare(kRate);
                }
                if (direct) {
                    // Back from SDL to the server: what SDL still plays is cut off.
                    if (device_) {
                        sdl().SDL_PauseAudioDevice(device_, 1);
                        sdl().SDL_ClearQueuedAudio(device_);
                        retire(device_);
                        device_ = 0;
                    }
                    played = pulse_->play(samples, kRate);
                    if (!played) {
                        direct = false;
                        pulse_->reconnect();
                    }
                }
                if (!played && !sdlTried) {
                    sdlTried = true;
                    sdlReady = initAudio(server_, unanswered_);
                }
                if (!played && sdlReady) played = playOnNewDevice(*samples);
                if (played) length = samples->size();
            }
            const auto end = heardBy(Clock::now(), length);
            lock.lock();
            heardUntil_ = end;
            closeAt_ = end;
            drained_ = false;
            ending_ = true;
            busy_ = false;
            direct_ = direct && pulse_->connected();
            continue;
        }
        const auto now = Clock::now();
        if (ending_ && now >= heardUntil_) {
            ending_ = false;
            if (!hasRequest_) {
                sounding_ = false;
                quiet_.notify_all();
            }
        }
        if (device_ && now >= closeAt_) {
            // Once SDL has handed the server all of the sound, the server still
            // holds at most kServerAheadMs of it, behind one device buffer. A start
            // held up on a loaded machine thus still plays out.
            if (!drained_) {
                if (sdl().SDL_GetQueuedAudioSize(device_) == 0) {
                    drained_ = true;
                    closeAt_ = now + std::chrono::milliseconds(kServerAheadMs) +
                               std::chrono::microseconds(kBufferSamples * 1000000LL / kRate);
                } else {
                    closeAt_ = now + std::chrono::milliseconds(5);
                }
                continue;
            }
            retire(device_);
            device_ = 0;
            continue;
        }
        if (!raised && direct) {
            // Once the first sound is on its way, not before it: asking takes a
            // few round trips on the system bus.
            raised = true;
            lock.unlock();
            pulse_->raiseCarrier();
            raiseThread(currentThread());
            lock.lock();
            continue;
        }
        if (ending_ || device_)
            wake_.wait_until(lock, std::max(ending_ ? heardUntil_ : closeAt_, now + std::chrono::milliseconds(5)));
        else
            wake_.wait(lock);
    }
    lock.unlock();
    if (device_) retire(device_);
    lock.lock();
    workerDone_ = true;
    done_.notify_all();
}

SoundAfterFirstWindow::SoundAfterFirstWindow() {
    AudioOutput::instance().hold();
    qApp->installEventFilter(this);
}

SoundAfterFirstWindow::~SoundAfterFirstWindow() { AudioOutput::instance().release(); }

bool SoundAfterFirstWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first window is on screen (exposed, about to be painted): loading
    // the sound server's library from now on neither holds up nor weighs on
    // its first showing, and the sound that goes with it is not held longer.
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        qApp->removeEventFilter(this);
        AudioOutput::instance().release();
    }
    return false;
}

void OutputSoundPlayer::start(const std::string& path) { AudioOutput::instance().start(path); }

void OutputSoundPlayer::playToEnd(const std::string& path) {
    AudioOutput& out = AudioOutput::instance();
    const double seconds = AudioOutput::secondsOf(path);
    out.start(path);
    out.waitUntilQuiet(seconds, interrupted_);
}

OutputWavePlayer::OutputWavePlayer() {
    connect(&timer_, &QTimer::timeout, this, &OutputWavePlayer::poll);
}

void OutputWavePlayer::open(const std::string& path) { path_ = path; }

void OutputWavePlayer::play() {
    const auto length = std::chrono::duration_cast<AudioOutput::Clock::duration>(
        std::chrono::duration<double>(AudioOutput::secondsOf(path_)));
    endBy_ = AudioOutput::Clock::now() + AudioOutput::kStartAllowance + length + AudioOutput::kEndMargin;
    AudioOutput::instance().start(path_);
    // Nothing to ask before the sound's length has passed; from then on,
    // often, until it is heard out.
    timer_.start(int(std::chrono::duration_cast<std::chrono::milliseconds>(length).count()));
}

void OutputWavePlayer::stop() {
    timer_.stop();
    AudioOutput::instance().stop();
}

void OutputWavePlayer::close() {
    timer_.stop();
    path_.clear();
}

void OutputWavePlayer::setOnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }

void OutputWavePlayer::poll() {
    if (AudioOutput::instance().playing() && AudioOutput::Clock::now() < endBy_) {
        timer_.start(kPollMs);
        return;
    }
    timer_.stop();
    if (onFinished_) onFinished_();
}

}  // namespace pairlet
