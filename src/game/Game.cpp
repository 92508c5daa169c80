/*
 * Runs the picture-matching game for one player or two: deals a board, takes clicks in twos, keeps
 * the counts and the turn, and settles who has won. Input arrives through the click handlers and
 * guess; results go out as calls on view_ and as events to the listeners. Boards are made in
 * dealBoard, which newGame and the size and mode handlers call once the options it reads are set.
 * A pick waits in firstPick_ until the second one settles it. over_ and guessWinner_ outlast a
 * competition until the next game or a change of mode clears them.
 */
#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Numbers.h"
#include "game/Answers.h"

namespace pairlet {

namespace {

// floor(n r) for one entry of a list of n, never past its end.
int drawIndex(int n, float r) {
    // The list must not be empty, or the clamp's upper bound would fall below its lower one. With
    // n = 24, r = 0.5 gives 12; an r of 1 would give 24 and is brought back to 23.
    int i = static_cast<int>(std::floor(static_cast<double>(n) * r));
    return std::clamp(i, 0, n - 1);
}

// Removing the entry is what makes the draws in dealBoard free of repeats; the list shrinks, so
// the next index must be drawn from its new size.
template <typename T>
T takeAt(std::vector<T>& list, int i) {
    T value = list[static_cast<size_t>(i)];
    list.erase(list.begin() + i);
    return value;
}

void bump(std::int16_t& counter) {
    // A wrapped negative count would beat every champion.
    if (counter < INT16_MAX) ++counter;
}

}  // namespace

// The picture names follow the pattern dealBoard builds from number and library, so the two must
// change together.
std::vector<std::string> BoardDataFiles() {
    std::vector<std::string> names = {"blknotes.ico", "rednotes.ico"};
    for (int n = 1; n <= 12; ++n) {
        names.push_back(TwoDigits(n) + "lib16.bmp");
        names.push_back(TwoDigits(n) + "lib256.bmp");
    }
    return names;
}

// Answers that come with a set are matched folded, unlike the built-in English ones, which
// IsRightGuess compares exactly.
bool SetGuessIsRight(const std::string& typed, const std::vector<std::string>& answers) {
    return GuessMatches(typed, answers);
}

std::string BoardCell::soundFile() const { return TwoDigits(sound) + ".wav"; }

// The view is held by reference and must outlive the game. Nothing is shown yet; that starts with
// the first layout or deal.
Game::Game(std::string appDir, BoardView& view, Random& random)
    : appDir_(std::move(appDir)), view_(view), random_(random) {}

// Empty while no button waits for its partner.
std::string Game::firstSound() const {
    return firstPick_ == kNoPick ? std::string() : board_[static_cast<size_t>(firstPick_)].soundFile();
}

void Game::layOutOnePlayer() {
    setTwoPlayerLayout(false);
    view_.setPanelGeometry(Panel::Player1, panelRect(Panel::Player1, false));
    view_.setPanelGeometry(Panel::Player2, panelRect(Panel::Player2, false));
    view_.setCommandGeometry(Command::NewGame, commandRect(Command::NewGame, false));
    view_.setCommandGeometry(Command::Goodbye, commandRect(Command::Goodbye, false));
    view_.setCommandGeometry(Command::Guess, commandRect(Command::Guess, false));
}

// Goes through the buttons of the largest board, whatever size is in play, and disables them too;
// dealBoard enables again just those it uses.
void Game::hideAllButtons() {
    for (int i = 0; i < kAllButtons; ++i) {
        view_.setButtonEnabled(i, false);
        view_.setButtonVisible(i, false);
    }
}

// Size, library and mode must be set before this is called. The order inside matters as well: the
// starter is chosen from the last game's result before the counts are zeroed, and the listeners
// hear of the deal only when board, counts and picture are all in place.
void Game::dealBoard() {
    const BoardLayout& layout = this->layout();
    const int n = layout.buttons;
    board_.assign(static_cast<size_t>(n), {});

    if (options_.size == BoardSize::Intermediate) {
        view_.setMenuChecked(MenuItem::Beginner, false);
        view_.setMenuChecked(MenuItem::Intermediate, true);
        if (twoPlayerMode_) {
            // The last game's winner starts; player 1 after a tie.
            bool player2 = guessWinner_ ? *guessWinner_ == Player::Two : player2Matches_ > player1Matches_;
            // A right guess outranks the match counts: if player 2 guessed the picture at 3
            // matches to 5, player 2 still starts.
            turn_ = player2 ? Player::Two : Player::One;
            showTurn();
        }
    } else {
        view_.setMenuChecked(MenuItem::Beginner, true);
        view_.setMenuChecked(MenuItem::Intermediate, false);
    }

    // Hidden while they are moved and turned face down, so that the new layout does not show half
    // built.
    for (int i = 0; i < n; ++i) view_.setButtonVisible(i, false);
    for (int i = 0; i < n; ++i) {
        view_.setButtonEnabled(i, true);
        view_.setButtonGeometry(i, layout.buttonRect(i));
        view_.setButtonFace(i, Face::Down);
    }

    // Pairs draw sound, effect, then two positions; four numbers a pair.
    std::vector<int> sounds, effects, free;
    // One sound for each pair at the least, however few the source names, or the list would run
    // dry before the last pair.
    for (int v = 1; v <= std::max(source_.sounds, n / 2); ++v) sounds.push_back(v);
    // These 29 effects are drawn without repeats too, so a board may have at most 29 pairs; one of
    // 48 buttons uses 24 of them.
    for (int v = 0; v <= 28; ++v) effects.push_back(v);
    for (int v = 0; v < n; ++v) free.push_back(v);
    for (int pair = 0; pair < n / 2; ++pair) {
        // No two pairs may share a sound, because clickButton tells a match by the sound number
        // alone.
        int sound = takeAt(sounds, drawIndex(static_cast<int>(sounds.size()), random_.next()));
        int effect = takeAt(effects, drawIndex(static_cast<int>(effects.size()), random_.next()));
        // Both cells of a pair get the same sound and effect. Two positions for each of n / 2
        // pairs use up the free list exactly.
        for (int k = 0; k < 2; ++k) {
            int pos = takeAt(free, drawIndex(static_cast<int>(free.size()), random_.next()));
            board_[static_cast<size_t>(pos)] = {sound, effect};
        }
    }

    for (int i = 0; i < n; ++i) view_.setButtonVisible(i, true);

    firstPick_ = kNoPick;
    clicks_ = matches_ = player1Matches_ = player2Matches_ = 0;

    if (twoPlayerMode_) {
        view_.setPanelCount(Panel::Matches, Count::NewScore, 0);
        view_.setPanelCount(Panel::Clicks, Count::NewScore, 0);
    } else {
        view_.setPanelCount(Panel::Matches, Count::Matches, matches_);
        view_.setPanelCount(Panel::Clicks, Count::Clicks, clicks_);
    }

    random_.reseed();
    if (!source_.pictures.empty()) {
        // A set's picture is named by its path.
        setPicture_ = drawIndex(static_cast<int>(source_.pictures.size()), random_.next());
        pictureName_ = source_.pictures[static_cast<size_t>(setPicture_)];
        view_.setPicture(pictureName_);
    } else {
        // A negative index tells guess to judge by the built-in answers.
        setPicture_ = -1;
        const char* library;
        int number;
        if (options_.library == PictureLibrary::Both) {
            // One draw covers both libraries: 1 to 12 are lib16, 13 to 24 are lib256. With r =
            // 0.6, 14.8 rounds to 15, which gives 03lib256. Because of the rounding, 1 and 24 each
            // get half the span of r that the other numbers have.
            int d = roundHalfEven(23.0 * random_.next() + 1);
            library = d > 12 ? "lib256" : "lib16";
            number = d > 12 ? d - 12 : d;
        } else {
            library = options_.library == PictureLibrary::Cartoons ? "lib16" : "lib256";
            number = roundHalfEven(11.0 * random_.next() + 1);
        }
        pictureName_ = TwoDigits(number) + library;
        view_.setPicture(appDir_ + pictureName_ + ".bmp");
    }
    tell([n](GameListener& l) { l.dealt(n); });
    if (twoPlayerMode_) tell([this](GameListener& l) { l.firstToPlay(turn_); });
    tell([this, n](GameListener& l) { l.pictureUncovered(pictureName_, 0, n / 2); });
}

void Game::newGame() {
    if (inputDropped()) return;
    view_.setBusy(true);
    // Deals before the old result is cleared, because dealBoard reads guessWinner_ to choose who
    // starts. Were it reset first, a winner by guess could lose the first move to the player with
    // more matches.
    dealBoard();
    if (over_) {
        over_ = false;
        guessWinner_.reset();
        view_.stopWinnerTimer();
        view_.setPanelColour(Panel::Clicks, Colour::WindowText);
        view_.setPanelColour(Panel::Matches, Colour::WindowText);
    }
    view_.setBusy(false);
}

// The first pick turns a button up and is remembered; the second is compared with it, and either
// both vanish or both end face down. Clicking the waiting button again changes nothing and costs
// no click. The bound is the dealt board's size, as a smaller board leaves the higher buttons
// unused.
void Game::clickButton(int index) {
    if (inputDropped() || index < 0 || index >= static_cast<int>(board_.size())) return;
    view_.setBusy(true);
    // Both picks of a pair count, so even a perfect game costs two clicks a pair. A competition
    // counts none: there this panel holds player 1's matches.
    if (index != firstPick_ && !twoPlayerMode_) {
        bump(clicks_);
        view_.setPanelCount(Panel::Clicks, Count::Clicks, clicks_);
        tell([this](GameListener& l) { l.clicksCounted(clicks_); });
    }
    const BoardCell cell = board_[static_cast<size_t>(index)];
    const std::string sound = cell.soundFile();
    if (firstPick_ == kNoPick) {
        random_.reseed();
        tell([&](GameListener& l) { l.picked(index, sound); });
        view_.playRevealEffect(index, effectOf(index), Face::Up);
        view_.setButtonFace(index, Face::Up);
        firstPick_ = index;
        // No guessing with a button face up: a wrong guess passes the turn, and the other player
        // would inherit a half-made pick. The second pick allows it again.
        if (twoPlayerMode_) view_.setCommandEnabled(Command::Guess, false);
    } else if (index != firstPick_) {
        random_.reseed();
        tell([&](GameListener& l) { l.picked(index, sound); });
        bool finished = false;
        const int first = firstPick_;
        if (board_[static_cast<size_t>(first)].sound != cell.sound) {
            // The effect itself reveals the closed face, and this button was never set to Up, so
            // it needs no reset afterwards. The first one does, and gets its cover effect and face
            // below.
            view_.playRevealEffect(index, effectOf(index), Face::Down);
            tell([&](GameListener& l) { l.mismatched(first, index); });
            // Only a miss passes the turn; after a match the same player goes on.
            if (twoPlayerMode_) passTurn();
            view_.playCoverEffect(firstPick_, effectOf(firstPick_));
            view_.setButtonFace(firstPick_, Face::Down);
        } else {
            view_.playRevealEffect(index, effectOf(index), Face::Up);
            view_.setButtonVisible(index, false);
            view_.setButtonVisible(firstPick_, false);
            const int pairs = static_cast<int>(board_.size()) / 2;
            if (twoPlayerMode_) {
                if (turn_ == Player::One) {
                    bump(player1Matches_);
                    // In a competition the Clicks panel shows player 1's score and the Matches
                    // panel player 2's.
                    view_.setPanelCount(Panel::Clicks, Count::Score, player1Matches_);
                } else {
                    bump(player2Matches_);
                    view_.setPanelCount(Panel::Matches, Count::Score, player2Matches_);
                }
                const int found = player1Matches_ + player2Matches_;
                tell([&](GameListener& l) { l.matched(first, index, found, pairs - found); });
                const int mine = matchesOf(turn_);
                tell([&](GameListener& l) { l.scored(turn_, mine); });
                tell([&](GameListener& l) { l.pictureUncovered(pictureName_, found, pairs); });
                // The board is cleared when both scores together reach the pairs: 14 and 10 end a
                // board of 24, and so do 12 and 12, as a tie.
                if (found == pairs) {
                    const Winner w = winner();
                    tell([w](GameListener& l) { l.competitionOver(w); });
                    startWinnerBlink();
                    // Keeps the Guess button disabled below, since the competition is decided.
                    finished = true;
                }
            } else {
                bump(matches_);
                view_.setPanelCount(Panel::Matches, Count::Matches, matches_);
                const int found = matches_;
                tell([&](GameListener& l) { l.matched(first, index, found, pairs - found); });
                tell([&](GameListener& l) { l.pictureUncovered(pictureName_, found, pairs); });
                const int clicks = clicks_;
                const BoardLayout& layout = this->layout();
                if (found == layout.pairs()) {
                    const int lastRow = layout.lastChampionRow();
                    tell([clicks, lastRow](GameListener& l) { l.won(clicks, lastRow); });
                }
            }
        }
        // Cleared only now, because the cover effect and the hiding above still need the first
        // button's index.
        firstPick_ = kNoPick;
        if (twoPlayerMode_ && !finished) view_.setCommandEnabled(Command::Guess, true);
    }
    view_.setBusy(false);
}

// Both counts as checked here and in photographsChecked. As the library cannot be Photographs and
// Cartoons at once, at least one of the two is always true.
bool Game::cartoonsChecked() const { return options_.library != PictureLibrary::Photographs; }

bool Game::photographsChecked() const { return options_.library != PictureLibrary::Cartoons; }

void Game::setLibrary(PictureLibrary library) {
    options_.library = library;
    options_.libraryNamed = true;
}

// Setting sizeNamed records that the size was chosen, which clickIntermediate takes into account.
void Game::setBoardSize(BoardSize size) {
    options_.size = size;
    options_.sizeNamed = true;
}

void Game::setLibraryChecks() {
    view_.setMenuChecked(MenuItem::Lib16, cartoonsChecked());
    view_.setMenuChecked(MenuItem::Lib256, photographsChecked());
}

// A library item toggles, but one of the two always keeps its check mark.
void Game::toggleLibrary(bool clickedChecked, bool otherChecked, PictureLibrary otherOnly, PictureLibrary clickedOnly) {
    // With both checked, clicking Lib16 leaves only photographs; with only cartoons checked it
    // swaps to photographs; with only photographs checked it gives Both.
    if (clickedChecked) setLibrary(otherOnly);
    else setLibrary(otherChecked ? PictureLibrary::Both : clickedOnly);
    setLibraryChecks();
}

// Changes the option and the check marks only. The picture on the board stays, and the choice
// takes effect at the next deal.
void Game::clickLib16() {
    if (inputDropped()) return;
    toggleLibrary(cartoonsChecked(), photographsChecked(), PictureLibrary::Photographs, PictureLibrary::Cartoons);
}

void Game::clickLib256() {
    if (inputDropped()) return;
    toggleLibrary(photographsChecked(), cartoonsChecked(), PictureLibrary::Cartoons, PictureLibrary::Photographs);
}

void Game::clickBeginner() {
    if (inputDropped()) return;
    if (options_.size == BoardSize::Beginner) return;
    view_.setBusy(true);
    // Cleared before the buttons go, or hiding them would uncover the old picture.
    view_.setPicture("");
    // dealBoard touches only the buttons of the new, smaller board, so the rest of the larger one
    // would otherwise stay on screen.
    hideAllButtons();
    view_.repaintWindow();
    setBoardSize(BoardSize::Beginner);
    view_.setMenuChecked(MenuItem::Beginner, true);
    view_.setMenuChecked(MenuItem::Intermediate, false);
    dealBoard();
    view_.setBusy(false);
}

void Game::clickIntermediate() {
    if (inputDropped()) return;
    // An Intermediate board that nobody has chosen yet is dealt afresh on the first click; once
    // the size is named, a further click does nothing.
    if (options_.size == BoardSize::Intermediate && options_.sizeNamed) return;
    view_.setBusy(true);
    view_.setPicture("");
    setBoardSize(BoardSize::Intermediate);
    view_.setMenuChecked(MenuItem::Beginner, false);
    view_.setMenuChecked(MenuItem::Intermediate, true);
    dealBoard();
    view_.setBusy(false);
}

// Moves only the two count panels; those with the players' names keep the place layOutOnePlayer
// gave them.
void Game::setTwoPlayerLayout(bool on) {
    view_.setPanelGeometry(Panel::Clicks, panelRect(Panel::Clicks, on));
    view_.setPanelGeometry(Panel::Matches, panelRect(Panel::Matches, on));
}

// Switches between one player and a competition, dealing a new board either way. Commands and
// panels are hidden first and shown again only after the deal, when they have their new places and
// contents.
void Game::clickTwoPlayer() {
    if (inputDropped()) return;
    view_.setBusy(true);
    const Command tops[] = {Command::NewGame, Command::Guess, Command::Goodbye};
    const Panel panels[] = {Panel::Clicks, Panel::Matches, Panel::Player1, Panel::Player2};
    if (!twoPlayerMode_) {
        view_.setCommandVisible(Command::NewGame, false);
        view_.setCommandVisible(Command::Goodbye, false);
        for (Panel p : panels) view_.setPanelVisible(p, false);
        // Set ahead of dealBoard, which picks the starter, the count style and the events by it.
        twoPlayerMode_ = true;
        view_.setMenuChecked(MenuItem::TwoPlayer, true);
        view_.setMenuChecked(MenuItem::Intermediate, true);
        view_.setMenuEnabled(MenuItem::Intermediate, false);
        view_.setMenuChecked(MenuItem::Beginner, false);
        view_.setMenuEnabled(MenuItem::Beginner, false);
        view_.setMenuEnabled(MenuItem::HighScores, false);
        // Competitions are played on the Intermediate board only, which is why both size items are
        // disabled above. The size stays Intermediate after the mode is left.
        setBoardSize(BoardSize::Intermediate);
        setTwoPlayerLayout(true);
        turn_ = Player::One;
        showTurn();
        view_.setPicture("");
        // Told before the deal, so that listeners know the mode when the dealt event reaches them.
        tell([](GameListener& l) { l.modeChanged(true); });
        dealBoard();
        view_.setCommandGeometry(Command::NewGame, commandRect(Command::NewGame, true));
        view_.setCommandGeometry(Command::Goodbye, commandRect(Command::Goodbye, true));
        for (Command c : tops) view_.setCommandVisible(c, true);
        for (Panel p : panels) view_.setPanelVisible(p, true);
        view_.setCommandEnabled(Command::Guess, true);
        view_.setPanelEnabled(Panel::Player1, true);
        view_.setPanelEnabled(Panel::Player2, true);
    } else {
        for (Command c : tops) view_.setCommandVisible(c, false);
        for (Panel p : panels) view_.setPanelVisible(p, false);
        view_.setCommandEnabled(Command::Guess, false);
        view_.setPanelEnabled(Panel::Player1, false);
        view_.setPanelEnabled(Panel::Player2, false);
        // Leaving after a decided competition must stop the blink, or its ticks would go on
        // colouring the one-player panels. The colours are reset below because the last tick may
        // have left red behind.
        if (over_) {
            over_ = false;
            view_.stopWinnerTimer();
            guessWinner_.reset();
        }
        twoPlayerMode_ = false;
        view_.setMenuChecked(MenuItem::TwoPlayer, false);
        view_.setMenuEnabled(MenuItem::Intermediate, true);
        view_.setMenuEnabled(MenuItem::Beginner, true);
        view_.setMenuEnabled(MenuItem::HighScores, true);
        setTwoPlayerLayout(false);
        view_.setPanelColour(Panel::Clicks, Colour::WindowText);
        view_.setPanelColour(Panel::Matches, Colour::WindowText);
        turn_ = Player::One;
        showTurn();
        view_.setPicture("");
        tell([](GameListener& l) { l.modeChanged(false); });
        dealBoard();
        view_.setCommandGeometry(Command::NewGame, commandRect(Command::NewGame, false));
        view_.setCommandGeometry(Command::Goodbye, commandRect(Command::Goodbye, false));
        view_.setCommandVisible(Command::NewGame, true);
        view_.setCommandVisible(Command::Goodbye, true);
        // Only the count panels return; the players' names and the Guess button stay hidden with
        // one player.
        view_.setPanelVisible(Panel::Clicks, true);
        view_.setPanelVisible(Panel::Matches, true);
    }
    view_.setBusy(false);
}

// The player to move has the name in red.
void Game::showTurn() {
    view_.setPanelColour(Panel::Player1, turn_ == Player::One ? Colour::Red : Colour::WindowText);
    view_.setPanelColour(Panel::Player2, turn_ == Player::Two ? Colour::Red : Colour::WindowText);
}

// Called after a mismatch and after a wrong guess. The listeners are given the player who is now
// to move.
void Game::passTurn() {
    turn_ = turn_ == Player::One ? Player::Two : Player::One;
    showTurn();
    tell([this](GameListener& l) { l.turnPassed(turn_); });
}

void Game::startWinnerBlink() {
    over_ = true;
    view_.startWinnerTimer();
}

void Game::championFiled(int place, int clicks) {
    tell([=](GameListener& l) { l.championFiled(place, clicks); });
}

// A right guess wins whatever the score, so a guesser with 3 matches beats an opponent with 7.
// Otherwise the higher count decides.
Game::Winner Game::winner() const {
    if (guessWinner_) return *guessWinner_ == Player::One ? Winner::Player1 : Winner::Player2;
    if (player1Matches_ > player2Matches_) return Winner::Player1;
    if (player2Matches_ > player1Matches_) return Winner::Player2;
    return Winner::Tie;
}

// The winner's score and name take turns at being red, swapping on each tick; in a tie both
// players' panels do so. The loser's name is set to plain text because showTurn may have left it
// red. The winner is worked out anew each time, so the counts and guessWinner_ must stay as they
// are while the blink runs.
void Game::winnerTick() {
    const Colour lit = blinkPhase_ ? Colour::Red : Colour::WindowText;
    const Colour dark = blinkPhase_ ? Colour::WindowText : Colour::Red;
    switch (winner()) {
    case Winner::Player1:
        view_.setPanelColour(Panel::Player2, Colour::WindowText);
        view_.setPanelColour(Panel::Clicks, lit);
        view_.setPanelColour(Panel::Player1, dark);
        break;
    case Winner::Player2:
        view_.setPanelColour(Panel::Player1, Colour::WindowText);
        view_.setPanelColour(Panel::Matches, lit);
        view_.setPanelColour(Panel::Player2, dark);
        break;
    case Winner::Tie:
        view_.setPanelColour(Panel::Clicks, lit);
        view_.setPanelColour(Panel::Matches, lit);
        view_.setPanelColour(Panel::Player1, dark);
        view_.setPanelColour(Panel::Player2, dark);
        break;
    }
    blinkPhase_ = !blinkPhase_;
}

void Game::guess(const std::string& typed) {
    if (setPicture_ >= 0) {
        const size_t i = static_cast<size_t>(setPicture_);
        // Answers belong to the picture at the same index. A picture beyond the end of the answer
        // list has none, so any guess at it is wrong.
        guessJudged(i < source_.answers.size() && SetGuessIsRight(typed, source_.answers[i]));
        return;
    }
    guessJudged(IsRightGuess(pictureName_, typed, guessLanguages_));
}

// A right guess ends the competition at once in the guesser's favour; a wrong one costs the turn.
// guessWinner_ has to be set before winner() is asked, or the match counts would decide.
void Game::guessJudged(bool right) {
    const Player guesser = turn_;
    if (right) {
        guessWinner_ = guesser;
        for (int i = 0; i < kAllButtons; ++i) view_.setButtonVisible(i, false);
        tell([&](GameListener& l) { l.guessed(guesser, true); });
        const int pairs = static_cast<int>(board_.size()) / 2;
        // Reported as fully uncovered although pairs may be left, since hiding the buttons has
        // bared the whole picture.
        tell([&](GameListener& l) { l.pictureUncovered(pictureName_, pairs, pairs); });
        const Winner w = winner();
        tell([w](GameListener& l) { l.competitionOver(w); });
        startWinnerBlink();
        view_.setCommandEnabled(Command::Guess, false);
    } else {
        tell([&](GameListener& l) { l.guessed(guesser, false); });
        passTurn();
    }
}

}  // namespace pairlet
