#pragma once
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

    // A set's sounds: the board's sound n ("07.wav" is 7) plays clips[n - 1],
    // a key the player knows; empty: the game's own files.
    void useClips(std::vector<std::string> clips) { clips_ = std::move(clips); }

    void picked(int, const std::string& sound) override {
        if (clips_.empty()) {
            player_.start(dir_ + sound);
            return;
        }
        const long n = std::strtol(sound.c_str(), nullptr, 10);
        if (n >= 1 && static_cast<size_t>(n) <= clips_.size()) player_.start(clips_[static_cast<size_t>(n - 1)]);
    }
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
    std::vector<std::string> clips_;
};

}  // namespace pairlet
