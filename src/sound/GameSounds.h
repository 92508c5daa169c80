#pragma once
#include <string>

#include "core/Sound.h"
#include "game/GameEvents.h"

namespace pairlet {

// The sounds of a game, asked for by what happened: a picked button starts
// its own sound, a won game or a right guess plays the fanfare and a wrong
// guess the buzzer, each to its end before the game goes on.
class GameSounds final : public GameListener {
public:
    // dataDir ends in '/'.
    GameSounds(std::string dataDir, SoundPlayer& player) : dir_(std::move(dataDir)), player_(player) {}

    void picked(int, const std::string& sound) override { player_.start(dir_ + sound); }
    void won(int, int) override { player_.playToEnd(dir_ + kFanfare); }
    void competitionOver(Winner) override { player_.playToEnd(dir_ + kFanfare); }
    void guessed(Player, bool right) override {
        if (!right) player_.playToEnd(dir_ + kBuzzer);
    }
    // Leaving the game by its Goodbye button.
    void goodbye() { player_.playToEnd(dir_ + "goodbye.wav"); }

    static constexpr const char* kFanfare = "19.wav";
    static constexpr const char* kBuzzer = "01.wav";

private:
    std::string dir_;
    SoundPlayer& player_;
};

}  // namespace pairlet
