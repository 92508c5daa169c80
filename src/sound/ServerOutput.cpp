#include "sound/ServerOutput.h"

#include <cstdlib>
#include <cstring>

#include "sound/Priority.h"
#include "sound/WavCache.h"

namespace pairlet {

bool ServerOutput::wanted() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool wanted =
        !driver || !*driver || std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pulse") == 0;
    // A server on another machine, or one found no other way, is SDL's to reach.
    return wanted && !PulseOutput::serverSocket().empty();
}

void ServerOutput::setUp() {
    lastReach_ = Clock::now();
    const PulseOutput::Reached reached = pulse_.connect(kConnectWait);
    unanswered_ = reached == PulseOutput::Reached::Unanswered;
    if (reached == PulseOutput::Reached::Ready) {
        pulse_.prepare(kPlayRate, channels_);
        prepared_ = true;
        reached_ = true;
    }
}

bool ServerOutput::ready() {
    if (pulse_.connected()) {
        if (!prepared_) pulse_.prepare(kPlayRate, channels_);
        prepared_ = true;
        reached_ = true;
        return true;
    }
    prepared_ = false;
    // An attempt left waiting on a server that does not answer yet may still
    // succeed; one that failed is made again now and then.
    const auto now = Clock::now();
    if (now >= lastReach_ + kRetryEvery) {
        lastReach_ = now;
        pulse_.reconnect();
    }
    return false;
}

void ServerOutput::setChannels(int channels) {
    channels_ = channels;
    if (prepared_) pulse_.prepare(kPlayRate, channels);
}

bool ServerOutput::play(std::shared_ptr<const Samples> samples) {
    if (pulse_.play(std::move(samples), kPlayRate, channels_)) return true;
    // Gone since: it is looked for again at once.
    pulse_.reconnect();
    return false;
}

bool ServerOutput::playAtOnce(std::shared_ptr<const Samples>& samples) {
    return pulse_.play(std::move(samples), kPlayRate, channels_);
}

bool ServerOutput::stopAtOnce() {
    pulse_.stop();
    return true;
}

bool ServerOutput::raise() {
    if (!pulse_.connected()) return false;
    pulse_.raiseCarrier();
    raiseThread(currentThread());
    return true;
}

}  // namespace pairlet
