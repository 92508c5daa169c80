#pragma once
#include <functional>

#include "core/Pause.h"

namespace pairlet::test {

// Pauses at once, adding up what was asked; onPause runs in each pause.
class NoPause : public Pauser {
public:
    void pause(float seconds) override {
        total += seconds;
        if (onPause) onPause();
    }
    double total = 0;
    std::function<void()> onPause;
};

}  // namespace pairlet::test
