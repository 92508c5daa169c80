#pragma once
#include <cstdint>
#include <random>

namespace pairlet {

// The one program-wide random source; r is uniform in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual void reseed() = 0;   // seed again from the clock
    virtual float next() = 0;    // r in [0, 1), single precision
};

class ClockRandom final : public Random {
public:
    ClockRandom();
    void reseed() override;
    float next() override;

private:
    std::mt19937 engine_;
};

}  // namespace pairlet
