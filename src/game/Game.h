#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "game/BoardView.h"
#include "game/GameEvents.h"
#include "game/TableLayout.h"

namespace pairlet {

// The files a deal shows: both button faces and every picture.
std::vector<std::string> BoardDataFiles();

constexpr int kNoPick = 99;
constexpr int kAllButtons = 48;

// What a deal draws from. The game's own: its 24 sounds and its pictures by
// the library option. A player's set: its distinct sounds, numbered from 1
// (the window and the sounds know which file each is), and its pictures
// (paths), each with the answers its guess accepts; none: the game's own.
struct DealSource {
    static constexpr int kOwnSounds = 24;
    int sounds = kOwnSounds;
    std::vector<std::string> pictures;
    std::vector<std::vector<std::string>> answers;  // one list a picture
    bool operator==(const DealSource&) const = default;
};

// Whether a guess names a set's picture: the one place a set's answers are
// judged.
bool SetGuessIsRight(const std::string& typed, const std::vector<std::string>& answers);

// One button of a dealt board: its pair's sound (1 to 24, or to the set's
// count) and effect (0 to 28).
struct BoardCell {
    int sound = 0;
    int effect = 0;
    // The sound's file on the board, e.g. "07.wav".
    std::string soundFile() const;
    bool operator==(const BoardCell&) const = default;
};

// The two options the player chooses from the menu. `named` is false for
// a value the settings file spells in a way the game never writes: it plays
// as `value`'s nearest (48 buttons, the photographs) until the player sets
// that option, and choosing 48 buttons then still deals a new board.
struct Options {
    PictureLibrary library = PictureLibrary::Photographs;
    BoardSize size = BoardSize::Intermediate;
    bool libraryNamed = true;
    bool sizeNamed = true;
};

// The game table's rules: deal, picks, options and the two-player
// competition. They own the game's state (board, turn, mode, options,
// counts, game over), tell the window what to show through BoardView and
// tell listeners what happened.
class Game {
public:
    // appDir: where the pictures are, with a trailing '/'.
    Game(std::string appDir, BoardView& view, Random& random);

    // Listeners hear events in the order they were added.
    void addListener(GameListener& listener) { listeners_.push_back(&listener); }

    // The player's picks, new games and option items are dropped once *asked
    // holds (the program is ending from outside): clicks queued behind an
    // effect must not hold the ending up. Null: never dropped.
    void dropInputWhen(const std::atomic<bool>* asked) { endingAsked_ = asked; }
    bool inputDropped() const { return endingAsked_ && endingAsked_->load(); }

    using Board = std::vector<BoardCell>;
    const Board& board() const { return board_; }
    int firstPick() const { return firstPick_; }
    // The open first pick's sound file; empty with none open.
    std::string firstSound() const;
    // One player: clicks and matches so far.
    std::int16_t clicks() const { return clicks_; }
    std::int16_t matches() const { return matches_; }
    // Two players: each one's matches.
    std::int16_t matchesOf(Player p) const { return p == Player::One ? player1Matches_ : player2Matches_; }
    bool twoPlayerMode() const { return twoPlayerMode_; }
    bool blinkPhase() const { return blinkPhase_; }
    Player turn() const { return turn_; }
    // The two-player game is over and its winner blinks.
    bool over() const { return over_; }
    // Who named the picture in the competition just played; none before.
    std::optional<Player> guessWinner() const { return guessWinner_; }
    // The hidden picture of this board, e.g. "05lib256".
    const std::string& pictureName() const { return pictureName_; }

    const Options& options() const { return options_; }
    BoardSize boardSize() const { return options_.size; }
    PictureLibrary pictureLibrary() const { return options_.library; }
    const BoardLayout& layout() const { return BoardLayout::of(options_.size); }
    bool cartoonsChecked() const;
    bool photographsChecked() const;

    // The options the settings file holds, at start-up and after a reset;
    // nothing is shown.
    void useOptions(const Options& options) { options_ = options; }
    // Start-up: the one-player layout of the top buttons and panels.
    void layOutOnePlayer();
    void hideAllButtons();

    // The next deals draw from this; the board on the table stays.
    void useDealSource(DealSource source) { source_ = std::move(source); }
    const DealSource& dealSource() const { return source_; }

    void dealBoard();
    void newGame();
    void clickButton(int index);

    void clickLib16();
    void clickLib256();
    void setLibraryChecks();  // from the library option, at start-up
    void clickBeginner();
    void clickIntermediate();
    void clickTwoPlayer();

    using Winner = pairlet::Winner;
    Winner winner() const;
    // The competition is over: the winner's panels blink until a new game.
    void startWinnerBlink();
    void winnerTick();
    // The guess box's OK with the text typed (UTF-8), judged here.
    void guess(const std::string& typed);
    // The player's ui languages, most preferred first ("de-DE", "de"): their
    // answers are taken besides the English ones, which are always taken.
    void useGuessLanguages(std::vector<std::string> uiLanguages) { guessLanguages_ = std::move(uiLanguages); }
    void guessJudged(bool right);
    void passTurn();
    // The champions table took the won game at this place.
    void championFiled(int place, int clicks);

private:
    template <typename Event>
    void tell(Event event) {
        for (GameListener* l : listeners_) event(*l);
    }
    int effectOf(int index) const { return board_[static_cast<size_t>(index)].effect; }
    void setBoardSize(BoardSize size);
    void setLibrary(PictureLibrary library);
    void setTwoPlayerLayout(bool on);
    void showTurn();
    void toggleLibrary(bool clickedChecked, bool otherChecked, PictureLibrary otherOnly, PictureLibrary clickedOnly);

    const std::string appDir_;
    BoardView& view_;
    Random& random_;
    std::vector<GameListener*> listeners_;
    const std::atomic<bool>* endingAsked_ = nullptr;

    Options options_;
    DealSource source_;
    int setPicture_ = -1;  // the set's picture on this board; -1: the game's own
    Board board_;
    std::string pictureName_;
    int firstPick_ = kNoPick;
    std::int16_t clicks_ = 0;
    std::int16_t matches_ = 0;
    std::int16_t player1Matches_ = 0;
    std::int16_t player2Matches_ = 0;
    bool twoPlayerMode_ = false;
    bool blinkPhase_ = false;
    Player turn_ = Player::One;
    bool over_ = false;
    std::optional<Player> guessWinner_;
    std::vector<std::string> guessLanguages_;
};

}  // namespace pairlet
