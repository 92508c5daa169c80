#pragma once
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "game/Clues.h"
#include "game/GameEvents.h"

namespace pairlet {

// What a screen reader says as a game goes on: one short sentence for each
// event, heard from the game itself (never read off the window), in the
// order the events come. Never the answer to the picture; in a two-player
// game, each clue as the uncovered share makes it readable.
class GameNarrator final : public GameListener {
public:
    // Where a game stands, as the review key tells it.
    struct Standing {
        bool twoPlayer = false;
        int pairs = 0;  // on the board
        // One player.
        int clicks = 0;
        int pairsFound = 0;
        // Two players.
        Player turn = Player::One;
        int matches1 = 0;
        int matches2 = 0;
        bool over = false;
        std::vector<std::string> clues;  // those readable so far, vague first
    };
    // One sentence: "12 clicks, 3 pairs found, 3 left."; two players: whose
    // turn, both players' pairs and the clues so far.
    static QString review(const Standing& s);

    using Say = std::function<void(const QString&)>;
    GameNarrator(Say say, const PictureClues& clues) : say_(std::move(say)), clues_(clues) {}

    void dealt(int buttons) override;
    void firstToPlay(Player player) override;
    void picked(int index, const std::string& sound) override;
    void clicksCounted(int clicks) override;
    void matched(int first, int second, int pairsFound, int pairsLeft) override;
    void mismatched(int first, int second) override;
    void scored(Player player, int matches) override;
    void turnPassed(Player toPlay) override;
    void won(int clicks, int lastRow) override;
    void guessed(Player guesser, bool right) override;
    void competitionOver(Winner winner) override;
    void modeChanged(bool twoPlayer) override;
    void championFiled(int place, int clicks) override;
    void pictureUncovered(const std::string& picture, int pairsFound, int pairs) override;

private:
    void sayClicks();

    Say say_;
    const PictureClues& clues_;
    bool twoPlayer_ = false;
    bool open_ = false;  // a first pick waits for its second
    int cluesTold_ = 0;
    QString clicks_;  // the count waits for what the click did
};

}  // namespace pairlet
