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

    // Buttons are numbered down the columns: 4 x 3 or 8 x 6.
    void dealt(int buttons) override {
        rows_ = buttons <= 12 ? 3 : 6;
        columns_ = buttons / rows_;
    }
    void picked(int index, const std::string& sound) override {
        std::string path = dir_ + sound;
        if (!clips_.empty()) {
            const long n = std::strtol(sound.c_str(), nullptr, 10);
            if (n < 1 || static_cast<size_t>(n) > clips_.size()) return;
            path = clips_[static_cast<size_t>(n - 1)];
        }
        if (positions_) player_.startAt(path, Pan::ofColumn(index / rows_, columns_));
        else player_.start(path);
    }
    // Each board button heard from its column's place (stereo); the other
    // sounds stay in the middle.
    void setPositions(bool on) {
        positions_ = on;
        player_.setStereo(on);
    }
    bool positions() const { return positions_; }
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
    bool positions_ = false;
    int rows_ = 6;
    int columns_ = 8;
};

}  // namespace pairlet
