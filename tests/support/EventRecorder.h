/*
 * Turns the game events it overrides into short text lines in one log, so a test can compare a
 * whole run, order included, with a list of strings.
 */
#pragma once
#include <string>

#include "game/GameEvents.h"
#include "support/Fakes.h"

namespace pairlet::test {

// Writes the events a screen reader listens to, in the order heard.
class EventRecorder : public GameListener {
public:
    // Grows until the test clears it; nothing here does.
    Log log;
    void dealt(int buttons) override { log.push_back("dealt " + std::to_string(buttons)); }
    void firstToPlay(Player p) override { log.push_back(p == Player::One ? "first 1" : "first 2"); }
    void pictureUncovered(const std::string& picture, int found, int pairs) override {
        log.push_back("uncovered " + picture + " " + std::to_string(found) + "/" + std::to_string(pairs));
    }
    // The first two arguments are dropped: found 3 with 5 left gives "matched 3 5".
    void matched(int, int, int found, int left) override {
        log.push_back("matched " + std::to_string(found) + " " + std::to_string(left));
    }
    void scored(Player p, int n) override { log.push_back((p == Player::One ? "scored 1 " : "scored 2 ") + std::to_string(n)); }
    void won(int clicks, int) override { log.push_back("won " + std::to_string(clicks)); }
    // The player is not logged, so either one's right guess reads the same.
    void guessed(Player, bool right) override { log.push_back(right ? "right" : "wrong"); }
    void competitionOver(Winner) override { log.push_back("over"); }
    void modeChanged(bool two) override { log.push_back(two ? "mode 2" : "mode 1"); }
};

}  // namespace pairlet::test
