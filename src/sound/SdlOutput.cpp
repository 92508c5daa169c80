#include "sound/SdlOutput.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "sound/DynamicLibrary.h"
#include "sound/ServerOutput.h"
#include "sound/SoundTiming.h"
#include "sound/WavCache.h"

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

// ALSA's default device leads to a sound server: PulseAudio's plugin (which
// its hook makes the default while the server runs) or PipeWire's. Read from
// ALSA's own configuration, the one SDL's ALSA driver reads next, through
// the library SDL loads too.
struct snd_config_t;
bool alsaLeadsToServer() {
    const DynamicLibrary alsa("libasound.so.2");
    int (*update)() = nullptr;
    snd_config_t** top = nullptr;
    int (*searchDefinition)(snd_config_t*, const char*, const char*, snd_config_t**) = nullptr;
    int (*search)(snd_config_t*, const char*, snd_config_t**) = nullptr;
    int (*getString)(const snd_config_t*, const char**) = nullptr;
    int (*remove)(snd_config_t*) = nullptr;
    if (!alsa.bind(update, "snd_config_update") || !alsa.bind(top, "snd_config") ||
        !alsa.bind(searchDefinition, "snd_config_search_definition") || !alsa.bind(search, "snd_config_search") ||
        !alsa.bind(getString, "snd_config_get_string") || !alsa.bind(remove, "snd_config_delete"))
        return false;
    if (update() < 0 || !*top) return false;
    snd_config_t* device = nullptr;
    if (searchDefinition(*top, "pcm", "default", &device) < 0 || !device) return false;
    snd_config_t* type = nullptr;
    const char* name = nullptr;
    const bool server = search(device, "type", &type) >= 0 && getString(type, &name) >= 0 && name &&
                        (std::strcmp(name, "pulse") == 0 || std::strcmp(name, "pipewire") == 0);
    remove(device);
    return server;
}

// Where the program plays to the sound server itself (ServerOutput), SDL's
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
        // ALSA's default device leads to the same server, as another client
        // (sndio plays through ALSA's default device here too): SDL would
        // write to it and, once the server went away mid-sound, say so on
        // stderr for every device; sndio's ALSA backend says what it could
        // not open.
        const bool alsaToServer = !unanswered && alsaLeadsToServer();
        std::string others;
        for (int i = 0; i < sdl().SDL_GetNumAudioDrivers(); ++i) {
            const std::string name = sdl().SDL_GetAudioDriver(i);
            if (name == "pulseaudio" || name == "disk" || name == "dummy") continue;
            if ((unanswered || alsaToServer) && (name == "alsa" || name == "sndio")) continue;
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

}  // namespace

SdlOutput::SdlOutput(const ServerOutput* server) : server_(server) {
    // Through SDL a sound server would be asked to hold no more than one short
    // buffer ahead; it is told to hold more (unless the user chose otherwise).
    if (!server_) setenv("PULSE_LATENCY_MSEC", std::to_string(kServerAheadMs).c_str(), 0);
    // SDL's PipeWire driver, tried where no other plays, has libpipewire log
    // to stderr what it could not do (a config not found, no daemon), while
    // SDL goes on to the next driver as it should. Its log is off for this
    // process, unless the user asked for it.
    setenv("PIPEWIRE_DEBUG", "0", 0);
}

SdlOutput::~SdlOutput() {
    {
        std::lock_guard<std::mutex> lock(closeMutex_);
        closerQuit_ = true;
    }
    closeWake_.notify_all();
    if (closer_.joinable()) closer_.join();
}

void SdlOutput::setUp() {
    ready_ = initAudio(server_ != nullptr, server_ && server_->unanswered());
    // As urgent as the device threads it starts, from now on.
    if (ready_) sdl().SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
}

// A new device, paused; 0 if there is none to be had. The one it replaces,
// and any still being closed, are closed first if the driver allows only one
// at a time (the silent one does).
unsigned SdlOutput::open(unsigned& replaced) {
    SDL_AudioSpec want{};
    want.freq = kPlayRate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels_);
    want.samples = sound_timing::kBufferSamples;
    unsigned device = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0 && (replaced || closerBusy())) {
        if (replaced) retire(replaced);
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

// On a fresh device; false if none opens.
bool SdlOutput::play(std::shared_ptr<const Samples> samples) {
    if (!ready_) return false;
    // Every sound gets a stream of its own: on the old one it would wait behind
    // what the server holds of the last sound, or of the silence after it.
    unsigned old = device_;
    if (old) {
        sdl().SDL_PauseAudioDevice(old, 1);
        sdl().SDL_ClearQueuedAudio(old);
    }
    const unsigned device = open(old);
    device_ = device;
    if (device) {
        // A new device's thread sends silence for as long as it is paused, and
        // it runs at once, on the other core: taking its lock straight away
        // keeps that to the buffer it may already be sending, rather than
        // as much as the server will take.
        sdl().SDL_LockAudioDevice(device);
        sdl().SDL_QueueAudio(device, samples->data(), static_cast<Uint32>(samples->size() * 2));
        sdl().SDL_PauseAudioDevice(device, 0);
        sdl().SDL_UnlockAudioDevice(device);
    }
    // Closed once the new one runs, and not by this thread: closing waits
    // for the old stream's next turn with the server.
    if (old) retire(old);
    closeAt_ = sound_timing::heardBy(Clock::now(), device ? samples->size() / std::size_t(channels_) : 0);
    drained_ = false;
    return device != 0;
}

// Silent at once; the device is closed a little later, like after a sound.
void SdlOutput::stop() {
    if (const unsigned device = device_) {
        sdl().SDL_PauseAudioDevice(device, 1);
        sdl().SDL_ClearQueuedAudio(device);
    }
    closeAt_ = Clock::now();
    drained_ = false;
}

void SdlOutput::close() {
    if (const unsigned device = device_) {
        sdl().SDL_PauseAudioDevice(device, 1);
        sdl().SDL_ClearQueuedAudio(device);
        retire(device);
        device_ = 0;
    }
}

std::optional<SoundOutput::Clock::time_point> SdlOutput::tidy(Clock::time_point now) {
    const unsigned device = device_;
    if (!device) return std::nullopt;
    if (now < closeAt_) return closeAt_;
    // Once SDL has handed the server all of the sound, the server still
    // holds at most kServerAheadMs of it, behind one device buffer. A start
    // held up on a loaded machine thus still plays out.
    if (!drained_) {
        if (sdl().SDL_GetQueuedAudioSize(device) == 0) {
            drained_ = true;
            closeAt_ = now + std::chrono::milliseconds(kServerAheadMs) +
                       std::chrono::microseconds(sound_timing::kBufferSamples * 1000000LL / kPlayRate);
        } else {
            closeAt_ = now + std::chrono::milliseconds(5);
        }
        return closeAt_;
    }
    retire(device);
    device_ = 0;
    return std::nullopt;
}

bool SdlOutput::finish(Clock::time_point until) {
    {
        std::lock_guard<std::mutex> lock(closeMutex_);
        closerQuit_ = true;
    }
    closeWake_.notify_all();
    // Closed by the closer on its way out, if it runs.
    if (const unsigned device = device_) {
        retire(device);
        device_ = 0;
    }
    std::unique_lock<std::mutex> lock(closeMutex_);
    if (closeWake_.wait_until(lock, until, [this] { return closerDone_ || !closer_.joinable(); })) return true;
    closer_.detach();
    return false;
}

// Closing a device waits for its stream's next turn with the server, some
// 25 ms: long enough to hold up a click's sound if the worker did it.
void SdlOutput::retire(unsigned device) {
    {
        std::lock_guard<std::mutex> lock(closeMutex_);
        retired_.push_back(device);
        // Only SDL's devices need it: started with the first.
        if (!closer_.joinable() && !closerQuit_) closer_ = std::thread([this] { closeRetired(); });
    }
    closeWake_.notify_all();
}

bool SdlOutput::closerBusy() {
    std::lock_guard<std::mutex> lock(closeMutex_);
    return !retired_.empty() || closing_;
}

void SdlOutput::waitRetiredClosed() {
    std::unique_lock<std::mutex> lock(closeMutex_);
    closeWake_.wait(lock, [this] { return retired_.empty() && !closing_; });
}

void SdlOutput::closeRetired() {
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

}  // namespace pairlet
