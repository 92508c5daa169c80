#include "sound/SoundPlayers.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace pairlet {

SoundAfterFirstWindow::SoundAfterFirstWindow(SoundQueue& queue) : queue_(queue) {
    queue_.hold();
    qApp->installEventFilter(this);
}

SoundAfterFirstWindow::~SoundAfterFirstWindow() { queue_.release(); }

bool SoundAfterFirstWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first window is on screen (exposed, about to be painted): loading
    // the sound server's library from now on neither holds up nor weighs on
    // its first showing, and the sound that goes with it is not held longer.
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        qApp->removeEventFilter(this);
        queue_.release();
    }
    return false;
}

void OutputSoundPlayer::start(const std::string& path) { queue_.start(path); }

void OutputSoundPlayer::startAt(const std::string& path, Pan pan) { queue_.start(path, pan); }

void OutputSoundPlayer::setStereo(bool on) { queue_.setStereo(on); }

void OutputSoundPlayer::playToEnd(const std::string& path) {
    const double seconds = sound_timing::secondsOf(path);
    queue_.start(path);
    queue_.waitUntilQuiet(seconds, interrupted_);
}

OutputWavePlayer::OutputWavePlayer(SoundQueue& queue) : queue_(queue) {
    connect(&timer_, &QTimer::timeout, this, &OutputWavePlayer::poll);
}

void OutputWavePlayer::open(const std::string& path) { path_ = path; }

void OutputWavePlayer::play() {
    const double seconds = sound_timing::secondsOf(path_);
    endBy_ = sound_timing::SoundEnd(sound_timing::Clock::now(), seconds, false).by(std::nullopt);
    queue_.start(path_);
    // Nothing to ask before the sound's length has passed; from then on,
    // often, until it is heard out.
    // In 64 bits, then within what a timer takes.
    const std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(sound_timing::lengthOf(seconds)).count();
    timer_.start(int(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max())));
}

void OutputWavePlayer::stop() {
    timer_.stop();
    queue_.stop();
}

void OutputWavePlayer::close() {
    timer_.stop();
    path_.clear();
}

void OutputWavePlayer::setOnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }

void OutputWavePlayer::poll() {
    if (queue_.playing() && sound_timing::Clock::now() < endBy_) {
        timer_.start(kPollMs);
        return;
    }
    timer_.stop();
    if (onFinished_) onFinished_();
}

}  // namespace pairlet
