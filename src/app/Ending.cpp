#include "app/Ending.h"

namespace pairlet {

void Ending::leaveGame() {
    if (ended_) return;
    if (saving_) {
        // The ending's save is telling the player it failed: the program
        // leaves now, and the message goes with it rather than wait.
        ended_ = true;
        steps_.closeWindow();
        steps_.leave();
        return;
    }
    steps_.stopTimers();
    save();
    if (ended_) return;  // left while the save's message was up
    ended_ = true;
    steps_.closeWindow();
    steps_.leave();
}

void Ending::save() {
    saving_ = true;
    steps_.save();
    saving_ = false;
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
    if (started_ && !ended_ && !saving_) {
        steps_.fileTypedName(true);
        save();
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
    if (ended_ || saving_) return;
    save();
    ended_ = true;
}

}  // namespace pairlet
