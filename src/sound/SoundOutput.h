#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pairlet {

// Where the sound queue's sounds go: the sound server, SDL, or nowhere.
// Chosen at start-up and handed to the queue (SoundQueue). The calls come
// from the queue's worker thread, one at a time, but for those made from the
// caller's thread (canPlayAtOnce, holds, playAtOnce, stopAtOnce: the last
// three while the worker is idle, under the queue's lock) and finish (at
// the program's end, once the worker has ended).
class SoundOutput {
public:
    using Samples = std::vector<std::int16_t>;
    using Clock = std::chrono::steady_clock;
    virtual ~SoundOutput() = default;

    // Loads or reaches what it plays through, once sound is no longer held
    // back (SoundAfterFirstWindow).
    virtual void setUp() = 0;
    // A sound asked for now would play here. May start looking for the
    // device again, without waiting.
    virtual bool ready() = 0;
    // Sounds from now on come in this many channels (1, or 2 interleaved
    // left and right); what is made ahead for the next sound is remade so.
    virtual void setChannels(int channels) { (void)channels; }
    // Replaces what plays (16-bit at kPlayRate, mono unless setChannels(2));
    // false when it did not play here.
    virtual bool play(std::shared_ptr<const Samples> samples) = 0;
    // Silent at once.
    virtual void stop() = 0;
    // Silent at once, and lets go of what it played on: another output plays
    // from now on.
    virtual void close() { stop(); }
    // It still holds a device the worker has to let go of.
    virtual bool holds() const { return false; }

    // Sounds may be handed over on the caller's thread (a cheap look: it is
    // on every click's way).
    virtual bool canPlayAtOnce() const { return false; }
    // On the caller's thread: plays it only if that needs no waiting (only a
    // write), else false and the worker takes it up.
    virtual bool playAtOnce(std::shared_ptr<const Samples>&) { return false; }
    virtual bool stopAtOnce() { return false; }

    // Raises the threads that carry its sound, once the first is on its way
    // (blocks for a few round trips on the system bus); false until there is
    // something to raise.
    virtual bool raise() { return true; }
    // Its own housekeeping (a device to close once played out); when it is
    // to be called again, if ever.
    virtual std::optional<Clock::time_point> tidy(Clock::time_point) { return std::nullopt; }
    // At the program's end, once the worker has ended: ends its own
    // threads by `until`; false when one is still held.
    virtual bool finish(Clock::time_point) { return true; }
};

// Plays nothing, for as long as each sound lasts: the game keeps its pace
// where nothing plays to a person.
class SilentOutput final : public SoundOutput {
public:
    void setUp() override {}
    bool ready() override { return true; }
    bool play(std::shared_ptr<const Samples>) override { return true; }
    void stop() override {}
};

// Plays to the first output while it can, else to the second, which is set
// up only when first needed. Back to the first, what the second still plays
// is cut off.
class FallbackOutput final : public SoundOutput {
public:
    FallbackOutput(SoundOutput& first, SoundOutput& second) : first_(first), second_(second) {}
    void setUp() override;
    bool ready() override;
    void setChannels(int channels) override;
    bool play(std::shared_ptr<const Samples> samples) override;
    void stop() override;
    void close() override;
    bool holds() const override { return first_.holds() || second_.holds(); }
    bool canPlayAtOnce() const override { return first_.canPlayAtOnce(); }
    bool playAtOnce(std::shared_ptr<const Samples>& samples) override;
    bool stopAtOnce() override;
    bool raise() override { return first_.raise(); }
    std::optional<Clock::time_point> tidy(Clock::time_point now) override;
    bool finish(Clock::time_point until) override;

private:
    void setUpSecond();
    SoundOutput& first_;
    SoundOutput& second_;
    bool secondUp_ = false;
};

}  // namespace pairlet
