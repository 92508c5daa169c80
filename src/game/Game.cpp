/*
 * Runs the rules of the matching game: it deals sounds and effects to the buttons, compares each
 * second pick with the first, keeps the counts and settles the winner. The view is told what to
 * show and the listeners what has happened. A deal must come before any click, because it fills
 * the cells and clears the pick and the counts. Two-player mode reuses the two counters:
 * clickCount then holds player 1's pairs and matchCount_ player 2's. A right guess, kept in
 * guessWinner, outranks both counts.
 */
#include "game/Game.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace pairlet {

namespace {

// floor(n r) for one entry of a list of n, never past its end.
int drawIndex(int n, float r) {
    // With n = 24, r = 0.5 gives 12. Should r reach 1, floor gives 24 and the clamp brings it back
    // to 23, the last entry. n must be at least 1, or the clamp's bounds would cross.
    int i = static_cast<int>(std::floor(static_cast<double>(n) * r));
    return std::clamp(i, 0, n - 1);
}

// Removes the entry it returns, so repeated draws from one list never hand out the same entry
// twice. i must be a valid index.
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

// Gives 26 names: two icons and twelve pictures in each library. The numbers and suffixes must
// agree with the picture names that dealBoard puts together.
std::vector<std::string> BoardDataFiles() {
    std::vector<std::string> names = {"blknotes.ico", "rednotes.ico"};
    for (int n = 1; n <= 12; ++n) {
        names.push_back(TwoDigits(n) + "lib16.bmp");
        names.push_back(TwoDigits(n) + "lib256.bmp");
    }
    return names;
}

Game::Game(ProgramState& state, BoardView& view, Random& random) : state_(state), view_(view), random_(random) {}

// The effect is stored as decimal text in the second half of the cell. index is not checked here,
// so it must lie on the dealt board.
int Game::effectOf(int index) const {
    const std::string& text = board_[static_cast<size_t>(index)].second;
    return static_cast<int>(std::lround(std::strtod(text.c_str(), nullptr)));
}

// Only moves things; what is visible stays as it was.
void Game::layOutOnePlayer() {
    setTwoPlayerLayout(false);
    view_.setPanelGeometry(Panel::Player1, panelRect(Panel::Player1, false));
    view_.setPanelGeometry(Panel::Player2, panelRect(Panel::Player2, false));
    view_.setCommandGeometry(Command::NewGame, commandRect(Command::NewGame, false));
    view_.setCommandGeometry(Command::Goodbye, commandRect(Command::Goodbye, false));
    view_.setCommandGeometry(Command::Guess, commandRect(Command::Guess, false));
}

// Goes through all buttons, not just those dealt, so that the extra ones of a larger board
// disappear too.
void Game::hideAllButtons() {
    for (int i = 0; i < kAllButtons; ++i) {
        view_.setButtonEnabled(i, false);
        view_.setButtonVisible(i, false);
    }
}

// Reads boardSize, pictureLibrary and twoPlayerMode_, so callers set these first. It resets the
// pick and both counts but leaves guessWinner and over_ to the caller.
void Game::dealBoard() {
    const BoardLayout layout = BoardLayout::of(state_.boardSize);
    const int n = layout.buttons;
    board_.assign(static_cast<size_t>(n), {});

    if (n == 48) {
        view_.setMenuChecked(MenuItem::Beginner, false);
        view_.setMenuChecked(MenuItem::Intermediate, true);
        // This needs the last game's counts, so it has to run before they are zeroed below. Pairs
        // of 9 and 15 let player 2 start, unless a right guess has named player 1.
        if (twoPlayerMode_) {
            // The last game's winner starts; player 1 after a tie.
            bool player2 = state_.guessWinner == "PLAYER 2" ||
                           (state_.guessWinner != "PLAYER 1" && matchCount_ > state_.clickCount);
            turn_ = player2 ? Player::Two : Player::One;
            showTurn();
        }
    } else {
        view_.setMenuChecked(MenuItem::Beginner, true);
        view_.setMenuChecked(MenuItem::Intermediate, false);
    }

    // The buttons stay hidden while they are moved and turned face down, and come back only once
    // every cell is filled.
    for (int i = 0; i < n; ++i) view_.setButtonVisible(i, false);
    for (int i = 0; i < n; ++i) {
        view_.setButtonEnabled(i, true);
        view_.setButtonGeometry(i, layout.buttonRect(i));
        view_.setButtonFace(i, Face::Down);
    }

    // Pairs draw sound, effect, then two positions; four numbers a pair.
    std::vector<int> sounds, effects, free;
    // A board of 48 uses up all 24 sounds and 24 of the 29 effects, while 12 buttons take 6 of
    // each. Every position is drawn exactly once, so no cell is left empty or filled twice.
    for (int v = 1; v <= 24; ++v) sounds.push_back(v);
    for (int v = 0; v <= 28; ++v) effects.push_back(v);
    for (int v = 0; v < n; ++v) free.push_back(v);
    for (int pair = 0; pair < n / 2; ++pair) {
        int sound = takeAt(sounds, drawIndex(static_cast<int>(sounds.size()), random_.next()));
        int effect = takeAt(effects, drawIndex(static_cast<int>(effects.size()), random_.next()));
        // Both buttons of a pair get the same sound and the same effect. The sound is what
        // clickButton compares.
        for (int k = 0; k < 2; ++k) {
            int pos = takeAt(free, drawIndex(static_cast<int>(free.size()), random_.next()));
            board_[static_cast<size_t>(pos)] = {std::to_string(sound), std::to_string(effect)};
        }
    }
    // The sound number becomes a file name only now that all cells are filled, because stoi throws
    // on empty text.
    for (auto& row : board_) row.first = TwoDigits(std::stoi(row.first)) + ".wav";

    for (int i = 0; i < n; ++i) view_.setButtonVisible(i, true);

    firstPick_ = kNoPick;
    firstSound_.clear();
    matchCount_ = 0;
    state_.clickCount = 0;

    if (twoPlayerMode_) {
        view_.setPanelCaption(Panel::Matches, "0 ");
        view_.setPanelCaption(Panel::Clicks, "0 ");
    } else {
        view_.setPanelCaption(Panel::Matches, "Matches: " + std::to_string(matchCount_));
        view_.setPanelCaption(Panel::Clicks, "Clicks: " + std::to_string(state_.clickCount));
    }

    random_.reseed();
    std::string library;
    int number;
    if (state_.pictureLibrary == "liball") {
        // One number from 1 to 24 covers both libraries: 12 means picture 12 of lib16, and 17
        // means picture 17 - 12 = 5 of lib256.
        int d = roundHalfEven(23.0 * random_.next() + 1);
        library = d > 12 ? "lib256" : "lib16";
        number = d > 12 ? d - 12 : d;
    } else {
        library = state_.pictureLibrary == "lib16" ? "lib16" : "lib256";
        number = roundHalfEven(11.0 * random_.next() + 1);
    }
    state_.pictureName = TwoDigits(number) + library;
    // Set after the buttons are visible again, so the new picture starts out covered.
    view_.setPicture(state_.appDir + state_.pictureName + ".bmp");
    // Listeners are told last, when board, counts and picture are complete: first the size, then
    // who starts, then that nothing is uncovered.
    tell([n](GameListener& l) { l.dealt(n); });
    if (twoPlayerMode_) tell([this](GameListener& l) { l.firstToPlay(turn_); });
    tell([this, n](GameListener& l) { l.pictureUncovered(state_.pictureName, 0, n / 2); });
}

void Game::newGame() {
    view_.setBusy(true);
    dealBoard();
    // Cleared only after the deal, because dealBoard reads guessWinner to choose who starts. The
    // player names need no reset here, as showTurn has already coloured them.
    if (over_) {
        over_ = false;
        state_.guessWinner.clear();
        view_.stopWinnerTimer();
        view_.setPanelColour(Panel::Clicks, Colour::WindowText);
        view_.setPanelColour(Panel::Matches, Colour::WindowText);
    }
    view_.setBusy(false);
}

// The first pick stays face up until a second one settles the pair as a match or a mismatch.
// Clicking the first pick again matches neither branch below, so it costs nothing and changes
// nothing.
void Game::clickButton(int index) {
    if (index < 0 || index >= static_cast<int>(board_.size())) return;
    view_.setBusy(true);
    // Only one-player games count clicks; with two players this counter holds player 1's pairs and
    // must not move here.
    if (index != firstPick_ && !twoPlayerMode_) {
        bump(state_.clickCount);
        view_.setPanelCaption(Panel::Clicks, "Clicks: " + std::to_string(state_.clickCount));
        tell([this](GameListener& l) { l.clicksCounted(state_.clickCount); });
    }
    const std::string sound = board_[static_cast<size_t>(index)].first;
    if (firstPick_ == kNoPick) {
        random_.reseed();
        tell([&](GameListener& l) { l.picked(index, sound); });
        view_.playRevealEffect(index, effectOf(index), Face::Up);
        view_.setButtonFace(index, Face::Up);
        firstPick_ = index;
        firstSound_ = sound;
        // No guess may be made while one button is face up. It is allowed again once the pair is
        // settled, unless that pair ended the game.
        if (twoPlayerMode_) view_.setCommandEnabled(Command::Guess, false);
    } else if (index != firstPick_) {
        random_.reseed();
        tell([&](GameListener& l) { l.picked(index, sound); });
        bool finished = false;
        // Kept in a local because the listeners need both indexes of the pair.
        const int first = firstPick_;
        if (firstSound_ != sound) {
            // The second button plays its reveal effect towards the face-down icon, so it already
            // ends face down and only the first pick has to be covered.
            view_.playRevealEffect(index, effectOf(index), Face::Down);
            tell([&](GameListener& l) { l.mismatched(first, index); });
            if (twoPlayerMode_) passTurn();
            view_.playCoverEffect(firstPick_, effectOf(firstPick_));
            view_.setButtonFace(firstPick_, Face::Down);
        } else {
            view_.playRevealEffect(index, effectOf(index), Face::Up);
            // Hiding both buttons is what uncovers their part of the picture.
            view_.setButtonVisible(index, false);
            view_.setButtonVisible(firstPick_, false);
            const int pairs = static_cast<int>(board_.size()) / 2;
            if (twoPlayerMode_) {
                // The pair goes to the player whose turn it is, and a match does not pass the
                // turn, so the same player goes on.
                if (turn_ == Player::One) {
                    bump(state_.clickCount);
                    view_.setPanelCaption(Panel::Clicks, std::to_string(state_.clickCount));
                } else {
                    bump(matchCount_);
                    view_.setPanelCaption(Panel::Matches, std::to_string(matchCount_));
                }
                // The two scores add up to the pairs found: 10 and 7 make 17, with 7 of the 24
                // left.
                const int found = state_.clickCount + matchCount_;
                tell([&](GameListener& l) { l.matched(first, index, found, pairs - found); });
                const int mine = turn_ == Player::One ? state_.clickCount : matchCount_;
                tell([&](GameListener& l) { l.scored(turn_, mine); });
                tell([&](GameListener& l) { l.pictureUncovered(state_.pictureName, found, pairs); });
                // Two-player games are dealt on the 48-button board only, so 24 pairs mean that it
                // is empty. The winner is read after the last pair has been counted.
                if (found == 24) {
                    const Winner w = winner();
                    tell([w](GameListener& l) { l.competitionOver(w); });
                    startWinnerBlink();
                    finished = true;
                }
            } else {
                bump(matchCount_);
                view_.setPanelCaption(Panel::Matches, "Matches: " + std::to_string(matchCount_));
                const int found = matchCount_;
                tell([&](GameListener& l) { l.matched(first, index, found, pairs - found); });
                tell([&](GameListener& l) { l.pictureUncovered(state_.pictureName, found, pairs); });
                const int clicks = state_.clickCount;
                // Six pairs clear only the beginner board, so the size is checked as well; on the
                // larger board six matches are just a quarter of the way.
                if (state_.boardSize == "beginner" && matchCount_ == 6) {
                    tell([clicks](GameListener& l) { l.won(clicks, 9); });
                } else if (matchCount_ == 24) {
                    tell([clicks](GameListener& l) { l.won(clicks, 19); });
                }
            }
        }
        firstPick_ = kNoPick;
        firstSound_.clear();
        if (twoPlayerMode_ && !finished) view_.setCommandEnabled(Command::Guess, true);
    }
    view_.setBusy(false);
}

// Any library but the two single ones and both shows photographs.
bool Game::cartoonsChecked() const {
    return state_.pictureLibrary == "liball" || state_.pictureLibrary == "lib16";
}

bool Game::photographsChecked() const { return state_.pictureLibrary != "lib16"; }

// Both check marks are worked out from pictureLibrary, so they cannot drift away from it.
void Game::setLibraryChecks() {
    view_.setMenuChecked(MenuItem::Lib16, cartoonsChecked());
    view_.setMenuChecked(MenuItem::Lib256, photographsChecked());
}

// A library item toggles, but one of the two always keeps its check mark.
void Game::toggleLibrary(bool clickedChecked, bool otherChecked, const char* otherOnly, const char* clickedOnly) {
    // From liball, clicking the cartoons item leaves lib256. From lib16, clicking that same item
    // switches to lib256 rather than to nothing, and clicking the photographs item gives liball.
    // The board in play keeps its picture, since the library is read at the next deal.
    if (clickedChecked) state_.pictureLibrary = otherOnly;
    else state_.pictureLibrary = otherChecked ? "liball" : clickedOnly;
    setLibraryChecks();
}

void Game::clickLib16() { toggleLibrary(cartoonsChecked(), photographsChecked(), "lib256", "lib16"); }

void Game::clickLib256() { toggleLibrary(photographsChecked(), cartoonsChecked(), "lib16", "lib256"); }

void Game::clickBeginner() {
    // Choosing the size already in use must not throw away the game in progress.
    if (state_.boardSize == "beginner") return;
    view_.setBusy(true);
    // The picture is cleared before the buttons go, so that hiding them does not give it away.
    view_.setPicture("");
    // The deal touches only the 12 buttons it uses, so the other 36 would stay on the window
    // without this.
    hideAllButtons();
    view_.repaintWindow();
    state_.boardSize = "beginner";
    view_.setMenuChecked(MenuItem::Beginner, true);
    view_.setMenuChecked(MenuItem::Intermediate, false);
    dealBoard();
    view_.setBusy(false);
}

// Needs no hiding of its own, because the deal for 48 buttons hides every one of them first.
void Game::clickIntermediate() {
    if (state_.boardSize == "intermediate") return;
    view_.setBusy(true);
    view_.setPicture("");
    state_.boardSize = "intermediate";
    view_.setMenuChecked(MenuItem::Beginner, false);
    view_.setMenuChecked(MenuItem::Intermediate, true);
    dealBoard();
    view_.setBusy(false);
}

void Game::setTwoPlayerLayout(bool on) {
    view_.setPanelGeometry(Panel::Clicks, panelRect(Panel::Clicks, on));
    view_.setPanelGeometry(Panel::Matches, panelRect(Panel::Matches, on));
}

// Switches the mode both ways, and each way ends in a new deal. Controls are hidden while they
// move and shown again at the end.
void Game::clickTwoPlayer() {
    view_.setBusy(true);
    const Command tops[] = {Command::NewGame, Command::Guess, Command::Goodbye};
    const Panel panels[] = {Panel::Clicks, Panel::Matches, Panel::Player1, Panel::Player2};
    if (!twoPlayerMode_) {
        view_.setCommandVisible(Command::NewGame, false);
        view_.setCommandVisible(Command::Goodbye, false);
        for (Panel p : panels) view_.setPanelVisible(p, false);
        // Mode and board size must both be set before dealBoard, which chooses captions, starter
        // and number of buttons by them.
        twoPlayerMode_ = true;
        view_.setMenuChecked(MenuItem::TwoPlayer, true);
        view_.setMenuChecked(MenuItem::Intermediate, true);
        view_.setMenuEnabled(MenuItem::Intermediate, false);
        view_.setMenuChecked(MenuItem::Beginner, false);
        view_.setMenuEnabled(MenuItem::Beginner, false);
        view_.setMenuEnabled(MenuItem::HighScores, false);
        state_.boardSize = "intermediate";
        setTwoPlayerLayout(true);
        turn_ = Player::One;
        showTurn();
        view_.setPicture("");
        // Listeners learn of the mode before the deal, so the events of the new board reach them
        // in the right mode.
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
        // The blink has to end with the mode, and a guess winner left behind would still decide
        // who starts the next two-player game.
        if (over_) {
            over_ = false;
            view_.stopWinnerTimer();
            state_.guessWinner.clear();
        }
        twoPlayerMode_ = false;
        view_.setMenuChecked(MenuItem::TwoPlayer, false);
        view_.setMenuEnabled(MenuItem::Intermediate, true);
        view_.setMenuEnabled(MenuItem::Beginner, true);
        view_.setMenuEnabled(MenuItem::HighScores, true);
        setTwoPlayerLayout(false);
        view_.setPanelColour(Panel::Clicks, Colour::WindowText);
        view_.setPanelColour(Panel::Matches, Colour::WindowText);
        // The names are hidden by now; this only leaves player 1 marked for the next time they are
        // shown.
        turn_ = Player::One;
        showTurn();
        view_.setPicture("");
        tell([](GameListener& l) { l.modeChanged(false); });
        dealBoard();
        view_.setCommandGeometry(Command::NewGame, commandRect(Command::NewGame, false));
        view_.setCommandGeometry(Command::Goodbye, commandRect(Command::Goodbye, false));
        view_.setCommandVisible(Command::NewGame, true);
        view_.setCommandVisible(Command::Goodbye, true);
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

// Listeners are told after the change, so they hear the player who is now to move.
void Game::passTurn() {
    turn_ = turn_ == Player::One ? Player::Two : Player::One;
    showTurn();
    tell([this](GameListener& l) { l.turnPassed(turn_); });
}

// over_ tells newGame and clickTwoPlayer that there is a running timer to stop.
void Game::startWinnerBlink() {
    over_ = true;
    view_.startWinnerTimer();
}

void Game::championFiled(int place, int clicks) {
    tell([=](GameListener& l) { l.championFiled(place, clicks); });
}

// A right guess wins even from behind: with 10 pairs to 14, a guessWinner of PLAYER 1 still gives
// Player1. Without one, the higher count wins and equal counts tie.
Game::Winner Game::winner() const {
    const std::string& g = state_.guessWinner;
    bool byCount = g != "PLAYER 1" && g != "PLAYER 2";
    if (g == "PLAYER 1" || (byCount && state_.clickCount > matchCount_)) return Winner::Player1;
    if (g == "PLAYER 2" || (byCount && matchCount_ > state_.clickCount)) return Winner::Player2;
    return Winner::Tie;
}

// The winner's name and count swap red and plain text on each tick, always in opposite colours.
// The winner is worked out anew each time, so guessWinner and the counts must stay as they are
// while the timer runs.
void Game::winnerTick() {
    const Colour lit = blinkPhase_ ? Colour::Red : Colour::WindowText;
    const Colour dark = blinkPhase_ ? Colour::WindowText : Colour::Red;
    switch (winner()) {
    case Winner::Player1:
        // The loser's name may still be red from the last turn, so it is set back to plain text.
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

// The guess counts for the player to move. A right one ends the game at once, whatever the score,
// and a wrong one costs the turn.
void Game::guessJudged(bool right) {
    const Player guesser = turn_;
    if (right) {
        // Has to be set before winner() is called below, which would otherwise decide by the
        // counts.
        state_.guessWinner = guesser == Player::One ? "PLAYER 1" : "PLAYER 2";
        for (int i = 0; i < kAllButtons; ++i) view_.setButtonVisible(i, false);
        tell([&](GameListener& l) { l.guessed(guesser, true); });
        const int pairs = static_cast<int>(board_.size()) / 2;
        // Reported as fully uncovered although pairs may be left, because all the buttons have
        // just been hidden.
        tell([&](GameListener& l) { l.pictureUncovered(state_.pictureName, pairs, pairs); });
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
