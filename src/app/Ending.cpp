#include "app/Ending.h"

namespace pairlet {

void Ending::leaveGame() {
    if (ended_) return;
    steps_.stopTimers();
    steps_.save();
    ended_ = true;
    steps_.closeWindow();
    steps_.leave();
}

void Ending::fromOutside() {
    if (started_) {
        if (!ended_) steps_.fileTypedName(true);
        leaveGame();
        return;
    }
    // A start-up message is up; the file was not read, so it is not written.
    ended_ = true;
    steps_.leave();
}

void Ending::forSession() {
    if (started_ && !ended_) {
        steps_.fileTypedName(true);
        steps_.save();
    }
}

void Ending::atExit() {
    if (started_ && !ended_) {
        steps_.fileTypedName(false);
        steps_.saveQuietly();
        ended_ = true;
    }
}

void Ending::windowClosing() {
    if (!ended_) {
        steps_.save();
        ended_ = true;
    }
}

}  // namespace pairlet
