#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/BoardView.h"
#include "core/Random.h"
#include "core/Sound.h"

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

constexpr int kNoPick = 99;
constexpr int kAllButtons = 48;

// Geometry of a board size: buttons, rows per column and button side.
struct BoardLayout {
    int buttons;
    int rows;
    int side;
    static BoardLayout of(const std::string& boardSize);
    Rect buttonRect(int index) const;
};

// The game table's rules: deal, picks, options and the two-player
// competition. It drives the window only through BoardView.
class Game {
public:
    Game(ProgramState& state, BoardView& view, SoundPlayer& sound, Random& random);

    // One row per button: sound file name, effect number as text.
    using Board = std::vector<std::pair<std::string, std::string>>;
    const Board& board() const { return board_; }
    int firstPick() const { return firstPick_; }
    const std::string& firstSound() const { return firstSound_; }
    std::int16_t matchCount() const { return matchCount_; }
    bool twoPlayerMode() const { return twoPlayerMode_; }
    bool blinkPhase() const { return blinkPhase_; }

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

    enum class Winner { Player1, Player2, Tie };
    Winner winner() const;
    void winnerTick();
    // Outcome of the guess dialog's OK.
    void guessJudged(bool right);
    void passTurn();

private:
    void playSound(const std::string& name, int flags);
    int effectOf(int index) const;
    void setTwoPlayerLayout(bool on);
    void toggleLibrary(MenuItem clicked, MenuItem other, const char* otherOnly, const char* clickedOnly);
    bool player1HasTurn() const { return view_.panelColour(Panel::Player1) == Colour::Red; }

    ProgramState& state_;
    BoardView& view_;
    SoundPlayer& sound_;
    Random& random_;

    Board board_;
    int firstPick_ = kNoPick;
    std::string firstSound_;
    std::int16_t matchCount_ = 0;
    bool twoPlayerMode_ = false;
    bool blinkPhase_ = false;
};

}  // namespace pairlet
