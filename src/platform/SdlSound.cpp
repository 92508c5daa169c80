/*
 * Decodes WAV files with SDL and plays them through one shared, queue-fed output. Both players
 * hand a path to AudioOutput, which decodes it to 22050 Hz mono, drops what is queued and queues
 * the new samples. The end of a sound is told by the queue running empty: SdlSoundPlayer waits for
 * that in a sleep loop, SdlWavePlayer asks on a timer. loadWav uses the same decoder but keeps the
 * file's own rate and channels.
 */
#include "platform/SdlSound.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <thread>

namespace pairlet {

namespace {

constexpr int kRate = 22050;

// Decodes a WAV file and converts it to the given format; false if unreadable.
bool decode(const std::string& path, SDL_AudioSpec& fileFormat, std::vector<std::int16_t>& out,
            int targetRate, int targetChannels) {
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &fileFormat, &buf, &len)) return false;
    int rate = targetRate ? targetRate : fileFormat.freq;
    int channels = targetChannels ? targetChannels : fileFormat.channels;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), rate) < 0) {
        SDL_FreeWAV(buf);
        return false;
    }
    // SDL converts in place, so the buffer must hold len_mult times the file's data.
    std::vector<Uint8> work(static_cast<size_t>(len) * cvt.len_mult);
    std::copy(buf, buf + len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // len_cvt is set by the conversion alone; without one the loaded length counts.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    out.assign(bytes / 2, 0);
    std::memcpy(out.data(), work.data(), out.size() * 2);
    return true;
}

// The short tone played when a sound file is missing or unreadable.
std::vector<std::int16_t> defaultSound() {
    // 22050 / 6 gives 3675 samples, a sixth of a second, fading in a straight line from 9000
    // towards zero.
    std::vector<std::int16_t> s(kRate / 6);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        double fade = 1.0 - double(i) / s.size();
        s[i] = static_cast<std::int16_t>(9000 * fade * std::sin(2 * M_PI * 880 * t));
    }
    return s;
}

bool initAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    // No sound hardware: play on the dummy driver, silently but with the same timing.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

std::optional<WavSound> loadWav(const std::string& path) {
    if (!initAudio()) return std::nullopt;
    SDL_AudioSpec format{};
    WavSound sound;
    if (!decode(path, format, sound.samples, 0, 0)) return std::nullopt;
    sound.sampleRate = format.freq;
    sound.channels = format.channels;
    // Depth of the data as loaded; the samples themselves are 16-bit by now.
    sound.bitsPerSample = SDL_AUDIO_BITSIZE(format.format);
    return sound;
}

AudioOutput& AudioOutput::instance() {
    static AudioOutput out;
    return out;
}

AudioOutput::AudioOutput() {
    if (!initAudio()) return;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 256;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        // The driver is chosen when the subsystem starts, so it must be shut down before the dummy
        // hint can work.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    // SDL opens devices paused; queued sound would never drain without this.
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void AudioOutput::start(const std::string& path) {
    if (!device_) return;
    SDL_AudioSpec format{};
    std::vector<std::int16_t> samples;
    if (!decode(path, format, samples, kRate, 1) || samples.empty()) samples = defaultSound();
    SDL_LockAudioDevice(device_);
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * 2));
    SDL_UnlockAudioDevice(device_);
}

void AudioOutput::stop() {
    if (device_) SDL_ClearQueuedAudio(device_);
}

// Without a device this is false at once, so neither player waits for a sound that cannot play.
bool AudioOutput::playing() const { return device_ && SDL_GetQueuedAudioSize(device_) > 0; }

void SdlSoundPlayer::playSoundFile(const std::string& path, int flags) {
    AudioOutput& out = AudioOutput::instance();
    out.start(path);
    // Otherwise block until the queue is empty, plus 256 * 1000 / 22050 + 5 = 16 ms for the tail.
    if (flags != 0) return;
    while (out.playing()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The last buffer is still in the device after the queue empties.
    std::this_thread::sleep_for(std::chrono::milliseconds(256 * 1000 / kRate + 5));
}

SdlWavePlayer::SdlWavePlayer() {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &SdlWavePlayer::poll);
}

void SdlWavePlayer::open(const std::string& path) { path_ = path; }

void SdlWavePlayer::play() {
    AudioOutput::instance().start(path_);
    timer_.start();
}

void SdlWavePlayer::stop() {
    timer_.stop();
    AudioOutput::instance().stop();
}

// Stopping the timer also keeps the finished callback from firing; sound already queued plays on.
void SdlWavePlayer::close() {
    timer_.stop();
    path_.clear();
}

void SdlWavePlayer::setOnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }

void SdlWavePlayer::poll() {
    if (AudioOutput::instance().playing()) return;
    // Stop first: the callback may call play(), which starts the timer again.
    timer_.stop();
    if (onFinished_) onFinished_();
}

}  // namespace pairlet
