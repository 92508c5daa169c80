#pragma once

namespace pairlet {

// Waits without handling window events; effects pace their frames with it.
class Pauser {
public:
    virtual ~Pauser() = default;
    virtual void pause(float seconds) = 0;
};

// Sleeps on a monotonic clock, so a pause across midnight still ends on time.
class SleepPauser final : public Pauser {
public:
    SleepPauser();
    void pause(float seconds) override;
};

}  // namespace pairlet
