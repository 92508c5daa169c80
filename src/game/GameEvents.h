#pragma once
#include <string>

namespace pairlet {

enum class Player { One, Two };
// How a two-player game ended: by the guess, or by more matches.
enum class Winner { Player1, Player2, Tie };

// What happens in a game, told to whoever listens: the window, the sound,
// the champions table, the screen reader. Listeners hear each event in the
// order they were added, and an event returns once all have heard it, so a
// sound played to its end holds the game as long as it plays.
class GameListener {
public:
    virtual ~GameListener() = default;

    // A new board, every button face down and every count at zero.
    virtual void dealt(int buttons) { (void)buttons; }
    // A two-player board was dealt and this player starts: the last game's
    // winner, else player 1.
    virtual void firstToPlay(Player player) { (void)player; }
    // How much of the hidden picture (e.g. "05lib256") shows: none after a
    // deal, more with each pair found, all of it after a right guess.
    virtual void pictureUncovered(const std::string& picture, int pairsFound, int pairs) {
        (void)picture, (void)pairsFound, (void)pairs;
    }
    // A button was picked and turns face up; sound is its file on the board.
    virtual void picked(int index, const std::string& sound) { (void)index, (void)sound; }
    // A one-player game counted a click.
    virtual void clicksCounted(int clicks) { (void)clicks; }
    // Both buttons of a pair vanished.
    virtual void matched(int first, int second, int pairsFound, int pairsLeft) {
        (void)first, (void)second, (void)pairsFound, (void)pairsLeft;
    }
    // Two buttons did not match; the first turns back.
    virtual void mismatched(int first, int second) { (void)first, (void)second; }
    // A two-player match scored for that player.
    virtual void scored(Player player, int matches) { (void)player, (void)matches; }
    virtual void turnPassed(Player toPlay) { (void)toPlay; }
    // A one-player game was won; lastRow is the board's tenth champion row.
    virtual void won(int clicks, int lastRow) { (void)clicks, (void)lastRow; }
    // A two-player guess was judged.
    virtual void guessed(Player guesser, bool right) { (void)guesser, (void)right; }
    // The two-player game is over: the board is cleared or the picture guessed.
    virtual void competitionOver(Winner winner) { (void)winner; }
    // Two-player mode was switched on or off; a new board follows.
    virtual void modeChanged(bool twoPlayer) { (void)twoPlayer; }
    // A won game took a place in the champions table (1 to 10).
    virtual void championFiled(int place, int clicks) { (void)place, (void)clicks; }
};

}  // namespace pairlet
