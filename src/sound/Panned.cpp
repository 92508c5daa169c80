#include "sound/Panned.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pairlet {

using Samples = WavCache::Samples;

namespace {

struct Limiter {
    std::vector<double> most, lowest, gain;
    std::vector<std::size_t> window;  // falling indices, rising values, from head on
};

// Into limiter.gain; the buffers are kept from pass to pass.
void limiterGains(const Samples& mono, double louder, double pre, Limiter& limiter) {
    const std::size_t n = mono.size();
    const std::size_t span = kLimiterLookAhead;
    std::vector<double>& most = limiter.most;
    std::vector<double>& lowest = limiter.lowest;
    std::vector<double>& gain = limiter.gain;
    std::vector<std::size_t>& window = limiter.window;
    most.resize(n);
    lowest.resize(n);
    gain.resize(n);
    window.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double level = std::abs(double(mono[i]));
        const double peak = level * pre * louder;
        const double ceiling = std::max(kPannedCeiling, level);
        most[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // The lowest over [i, i + span], from the end back.
    std::size_t head = 0, tail = 0;
    for (std::size_t i = n; i-- > 0;) {
        while (tail > head && most[window[tail - 1]] >= most[i]) --tail;
        window[tail++] = i;
        if (window[head] > i + span) ++head;
        lowest[i] = most[window[head]];
    }
    // The mean over [i - span, i]; before the start, as at the start (every
    // one of them covers frame i, so the mean is no higher than most[i]).
    double sum = n == 0 ? 0 : lowest[0] * double(span + 1);
    const double release = 1 - std::exp(-1.0 / (kLimiterReleaseSeconds * kPlayRate));
    double last = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += lowest[i] - (i >= span + 1 ? lowest[i - span - 1] : lowest[0]);
        const double ramp = std::min(1.0, sum / double(span + 1));
        last = std::min(ramp, last + (1 - last) * release);
        gain[i] = std::min(last, most[i]);  // the sum's rounding never lets one through
    }
}

}  // namespace

Samples panned(const Samples& mono, Pan pan) {
    const double left = pan.left(), right = pan.right();
    const double louder = std::max(left, right);
    Samples stereo(mono.size() * 2);
    const bool over = std::any_of(mono.begin(), mono.end(), [&](std::int16_t s) {
        const double level = std::abs(double(s));
        return level * louder > std::max(kPannedCeiling, level);
    });
    if (!over) {
        for (std::size_t i = 0; i < mono.size(); ++i) {
            stereo[2 * i] = std::int16_t(std::lround(mono[i] * left));
            stereo[2 * i + 1] = std::int16_t(std::lround(mono[i] * right));
        }
        return stereo;
    }
    // What the limiter takes is made up: the sound goes in louder, by what
    // the last pass lost, until it is as loud as the law's, unlimited (its
    // power; the filter EBU R128 weighs it with changes both alike).
    double wanted = 0;
    for (const std::int16_t s : mono) wanted += 2.0 * s * s;
    const double close = std::pow(10.0, kLimiterMakeUpWithinDb / 10);
    double pre = 1, madeUp = 0;
    Limiter limiter;
    limiterGains(mono, louder, pre, limiter);
    const std::vector<double>& gain = limiter.gain;
    for (int pass = 1; pass < kLimiterPasses; ++pass) {
        double got = 0;
        for (std::size_t i = 0; i < mono.size(); ++i) {
            const double s = mono[i] * pre * gain[i];
            got += 2 * s * s;
        }
        // A sound that stays near its peak (a held tone) cannot be made up:
        // going in louder only brings the limiter down further.
        if (got <= 0 || wanted / got < close || got < madeUp * close) break;
        madeUp = got;
        pre *= std::sqrt(wanted / got);
        limiterGains(mono, louder, pre, limiter);
    }
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double s = mono[i] * pre * gain[i];
        stereo[2 * i] = std::int16_t(std::clamp(std::lround(s * left), -32768L, 32767L));
        stereo[2 * i + 1] = std::int16_t(std::clamp(std::lround(s * right), -32768L, 32767L));
    }
    return stereo;
}

std::shared_ptr<const Samples> PannedCache::of(const std::shared_ptr<const Samples>& mono, Pan pan) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->mono == mono && it->position == pan.position) {
                entries_.splice(entries_.begin(), entries_, it);
                return it->stereo;
            }
        }
    }
    // Made without the lock: another thread may play a kept one meanwhile.
    auto stereo = std::make_shared<const Samples>(panned(*mono, pan));
    const std::size_t size = stereo->size() * sizeof(std::int16_t);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry& e : entries_)
        if (e.mono == mono && e.position == pan.position) return e.stereo;  // made twice at once
    entries_.push_front({mono, pan.position, stereo});
    held_ += size;
    while (held_ > bytes_ && entries_.size() > 1) {
        held_ -= entries_.back().stereo->size() * sizeof(std::int16_t);
        entries_.pop_back();
    }
    return stereo;
}

}  // namespace pairlet
