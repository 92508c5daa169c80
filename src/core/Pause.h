#pragma once
#include <chrono>

namespace pairlet {

// Waits without handling window events; effects pace their frames with it.
class Pauser {
public:
    virtual ~Pauser() = default;
    virtual void pause(float seconds) = 0;
    // Between these two, pauses keep to one timeline: each ends at the start
    // plus the sum of the pauses so far, so drawing between them takes no
    // time from the effect. Pausers that do not sleep need neither.
    virtual void beginTimeline() {}
    virtual void endTimeline() {}
};

// The deadlines of a run of pauses on one timeline.
class PauseTimeline {
public:
    using Clock = std::chrono::steady_clock;
    // A pause that starts behind (drawing or the machine stalled) is shortened
    // to catch up; past this much behind, the timeline starts afresh rather
    // than showing a long run of missed frames in a burst.
    static constexpr std::chrono::milliseconds kMaxLag{250};

    void begin(Clock::time_point now) {
        next_ = now;
        on_ = true;
    }
    void end() { on_ = false; }
    bool on() const { return on_; }
    // When a pause of `seconds` asked for at `now` ends.
    Clock::time_point deadline(double seconds, Clock::time_point now);

private:
    Clock::time_point next_{};
    bool on_ = false;
};

// Sleeps on a monotonic clock, so a pause across midnight still ends on time.
// wakeFd, when given, ends every pause at once from the moment it is
// readable (the program's ending from outside: an effect then runs out
// without its waits); it is only polled, never read.
class SleepPauser final : public Pauser {
public:
    explicit SleepPauser(int wakeFd = -1);
    void pause(float seconds) override;
    void beginTimeline() override;
    void endTimeline() override;

private:
    PauseTimeline timeline_;
    int wakeFd_ = -1;
};

}  // namespace pairlet
