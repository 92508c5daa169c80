/*
 * Sends sound to the first output whenever it is ready and otherwise to the second, which setUp,
 * ready or play brings up through setUpSecond once the first proves unable.
 */
#include "sound/SoundOutput.h"

#include <algorithm>

namespace pairlet {

void FallbackOutput::setUp() {
    first_.setUp();
    if (!first_.ready()) setUpSecond();
}

void FallbackOutput::setUpSecond() {
    if (secondUp_) return;
    secondUp_ = true;
    second_.setUp();
}

bool FallbackOutput::ready() {
    if (first_.ready()) return true;
    setUpSecond();
    return second_.ready();
}

void FallbackOutput::setChannels(int channels) {
    first_.setChannels(channels);
    second_.setChannels(channels);
}

bool FallbackOutput::play(std::shared_ptr<const Samples> samples) {
    if (first_.ready()) {
        // Lets go of the second before the first plays; while it holds a device, playAtOnce and
        // stopAtOnce refuse.
        second_.close();
        // Passed as a copy, since the second still needs the samples if this fails.
        if (first_.play(samples)) return true;
    }
    setUpSecond();
    return second_.play(std::move(samples));
}

void FallbackOutput::stop() {
    second_.stop();
    first_.stop();
}

void FallbackOutput::close() {
    second_.close();
    first_.close();
}

// Only while the second holds nothing: what it plays is cut off by the worker.
bool FallbackOutput::playAtOnce(std::shared_ptr<const Samples>& samples) {
    return !second_.holds() && first_.playAtOnce(samples);
}

bool FallbackOutput::stopAtOnce() { return !second_.holds() && first_.stopAtOnce(); }

std::optional<SoundOutput::Clock::time_point> FallbackOutput::tidy(Clock::time_point now) {
    const std::optional<Clock::time_point> a = first_.tidy(now);
    const std::optional<Clock::time_point> b = second_.tidy(now);
    // The earlier time serves both: due in 40 ms and 15 ms, it returns the 15.
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

bool FallbackOutput::finish(Clock::time_point until) {
    const bool first = first_.finish(until);
    // Called before the && so that a false from the first cannot skip it.
    return second_.finish(until) && first;
}

}  // namespace pairlet
