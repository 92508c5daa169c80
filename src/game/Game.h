#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "game/BoardView.h"
#include "game/GameEvents.h"
#include "game/TableLayout.h"

namespace pairlet {

// Program-wide state shared by the main window and the modal windows.
struct ProgramState {
    std::string appDir;          // executable folder with a trailing '/'
    std::string pictureLibrary;  // "lib16", "lib256" or "liball"
    std::string boardSize;       // "beginner" = 12 buttons, anything else 48
    std::int16_t clickCount = 0; // clicks, or player 1's matches
    bool newChampion = false;
    std::string champName;
    std::string pictureName;     // e.g. "05lib256"
    std::string guessWinner;     // "PLAYER 1", "PLAYER 2" or empty
};

// The files a deal shows: both button faces and every picture.
std::vector<std::string> BoardDataFiles();

constexpr int kNoPick = 99;
constexpr int kAllButtons = 48;

// The game table's rules: deal, picks, options and the two-player
// competition. They own the game's state (board, turn, mode, picture
// library, counts, game over), tell the window what to show through
// BoardView and tell listeners what happened.
class Game {
public:
    Game(ProgramState& state, BoardView& view, Random& random);

    // Listeners hear events in the order they were added.
    void addListener(GameListener& listener) { listeners_.push_back(&listener); }

    // One row per button: sound file name, effect number as text.
    using Board = std::vector<std::pair<std::string, std::string>>;
    const Board& board() const { return board_; }
    int firstPick() const { return firstPick_; }
    const std::string& firstSound() const { return firstSound_; }
    std::int16_t matchCount() const { return matchCount_; }
    bool twoPlayerMode() const { return twoPlayerMode_; }
    bool blinkPhase() const { return blinkPhase_; }
    Player turn() const { return turn_; }
    // The two-player game is over and its winner blinks.
    bool over() const { return over_; }
    bool cartoonsChecked() const;
    bool photographsChecked() const;

    // Start-up: the one-player layout of the top buttons and panels.
    void layOutOnePlayer();
    void hideAllButtons();

    void dealBoard();
    void newGame();
    void clickButton(int index);

    void clickLib16();
    void clickLib256();
    void setLibraryChecks();  // from PictureLibrary, at start-up
    void clickBeginner();
    void clickIntermediate();
    void clickTwoPlayer();

    using Winner = pairlet::Winner;
    Winner winner() const;
    // The competition is over: the winner's panels blink until a new game.
    void startWinnerBlink();
    void winnerTick();
    // Outcome of the guess dialog's OK.
    void guessJudged(bool right);
    void passTurn();
    // The champions table took the won game at this place.
    void championFiled(int place, int clicks);

private:
    template <typename Event>
    void tell(Event event) {
        for (GameListener* l : listeners_) event(*l);
    }
    int effectOf(int index) const;
    void setTwoPlayerLayout(bool on);
    void showTurn();
    void toggleLibrary(bool clickedChecked, bool otherChecked, const char* otherOnly, const char* clickedOnly);

    ProgramState& state_;
    BoardView& view_;
    Random& random_;
    std::vector<GameListener*> listeners_;

    Board board_;
    int firstPick_ = kNoPick;
    std::string firstSound_;
    std::int16_t matchCount_ = 0;
    bool twoPlayerMode_ = false;
    bool blinkPhase_ = false;
    Player turn_ = Player::One;
    bool over_ = false;
};

}  // namespace pairlet
