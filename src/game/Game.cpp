#include "game/Game.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace pairlet {

namespace {

constexpr int kClientWidth = 337;

// floor(n r) for one entry of a list of n, never past its end.
int drawIndex(int n, float r) {
    int i = static_cast<int>(std::floor(static_cast<double>(n) * r));
    return std::clamp(i, 0, n - 1);
}

template <typename T>
T takeAt(std::vector<T>& list, int i) {
    T value = list[static_cast<size_t>(i)];
    list.erase(list.begin() + i);
    return value;
}

// Panels split the bottom strip at thirds of a pixel; edges are rounded.
Rect strip(double left, double width) {
    int l = static_cast<int>(std::lround(left));
    int r = static_cast<int>(std::lround(left + width));
    return {l, 304, r - l, 41};
}

void bump(std::int16_t& counter) {
    // A wrapped negative count would beat every champion.
    if (counter < INT16_MAX) ++counter;
}

}  // namespace

BoardLayout BoardLayout::of(const std::string& boardSize) {
    if (boardSize == "beginner") return {12, 3, 80};
    return {48, 6, 40};
}

Rect BoardLayout::buttonRect(int index) const {
    return {8 + side * (index / rows), 56 + side * (index % rows), side, side};
}

Game::Game(ProgramState& state, BoardView& view, SoundPlayer& sound, Random& random)
    : state_(state), view_(view), sound_(sound), random_(random) {}

void Game::playSound(const std::string& name, int flags) {
    if (flags) sound_.start(state_.appDir + name);
    else sound_.playToEnd(state_.appDir + name);
}

int Game::effectOf(int index) const {
    const std::string& text = board_[static_cast<size_t>(index)].second;
    return static_cast<int>(std::lround(std::strtod(text.c_str(), nullptr)));
}

void Game::layOutOnePlayer() {
    setTwoPlayerLayout(false);
    view_.setPanelGeometry(Panel::Player1, {104, 304, 65, 41});
    view_.setPanelGeometry(Panel::Player2, {169, 304, 65, 41});
    view_.setCommandGeometry(Command::NewGame, {0, 0, 169, 49});
    view_.setCommandGeometry(Command::Goodbye, {168, 0, 169, 49});
    view_.setCommandGeometry(Command::Guess, {125, 0, 88, 49});
}

void Game::hideAllButtons() {
    for (int i = 0; i < kAllButtons; ++i) {
        view_.setButtonEnabled(i, false);
        view_.setButtonVisible(i, false);
    }
}

void Game::dealBoard() {
    const BoardLayout layout = BoardLayout::of(state_.boardSize);
    const int n = layout.buttons;
    board_.assign(static_cast<size_t>(n), {});

    if (n == 48) {
        view_.setMenuChecked(MenuItem::Beginner, false);
        view_.setMenuChecked(MenuItem::Intermediate, true);
        if (view_.menuChecked(MenuItem::TwoPlayer)) {
            bool player2 = state_.guessWinner == "PLAYER 2" ||
                           (state_.guessWinner != "PLAYER 1" && matchCount_ > state_.clickCount);
            view_.setPanelColour(Panel::Player1, player2 ? Colour::WindowText : Colour::Red);
            view_.setPanelColour(Panel::Player2, player2 ? Colour::Red : Colour::WindowText);
        }
    } else {
        view_.setMenuChecked(MenuItem::Beginner, true);
        view_.setMenuChecked(MenuItem::Intermediate, false);
    }

    for (int i = 0; i < n; ++i) view_.setButtonVisible(i, false);
    for (int i = 0; i < n; ++i) {
        view_.setButtonEnabled(i, true);
        view_.setButtonGeometry(i, layout.buttonRect(i));
        view_.setButtonFace(i, Face::Down);
    }

    // Pairs draw sound, effect, then two positions; four numbers a pair.
    std::vector<int> sounds, effects, free;
    for (int v = 1; v <= 24; ++v) sounds.push_back(v);
    for (int v = 0; v <= 28; ++v) effects.push_back(v);
    for (int v = 0; v < n; ++v) free.push_back(v);
    for (int pair = 0; pair < n / 2; ++pair) {
        int sound = takeAt(sounds, drawIndex(static_cast<int>(sounds.size()), random_.next()));
        int effect = takeAt(effects, drawIndex(static_cast<int>(effects.size()), random_.next()));
        for (int k = 0; k < 2; ++k) {
            int pos = takeAt(free, drawIndex(static_cast<int>(free.size()), random_.next()));
            board_[static_cast<size_t>(pos)] = {std::to_string(sound), std::to_string(effect)};
        }
    }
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
        int d = roundHalfEven(23.0 * random_.next() + 1);
        library = d > 12 ? "lib256" : "lib16";
        number = d > 12 ? d - 12 : d;
    } else {
        library = state_.pictureLibrary == "lib16" ? "lib16" : "lib256";
        number = roundHalfEven(11.0 * random_.next() + 1);
    }
    state_.pictureName = TwoDigits(number) + library;
    view_.setPicture(state_.appDir + state_.pictureName + ".bmp");
}

void Game::newGame() {
    view_.setBusy(true);
    dealBoard();
    if (view_.winnerTimerRunning()) {
        state_.guessWinner.clear();
        view_.stopWinnerTimer();
        view_.setPanelColour(Panel::Clicks, Colour::WindowText);
        view_.setPanelColour(Panel::Matches, Colour::WindowText);
    }
    view_.setBusy(false);
}

void Game::clickButton(int index) {
    if (index < 0 || index >= static_cast<int>(board_.size())) return;
    view_.setBusy(true);
    if (index != firstPick_ && !twoPlayerMode_) {
        bump(state_.clickCount);
        view_.setPanelCaption(Panel::Clicks, "Clicks: " + std::to_string(state_.clickCount));
    }
    const std::string& sound = board_[static_cast<size_t>(index)].first;
    if (firstPick_ == kNoPick) {
        random_.reseed();
        playSound(sound, 1);
        view_.playRevealEffect(index, effectOf(index), Face::Up);
        view_.setButtonFace(index, Face::Up);
        firstPick_ = index;
        firstSound_ = sound;
        if (twoPlayerMode_) view_.setCommandEnabled(Command::Guess, false);
    } else if (index != firstPick_) {
        random_.reseed();
        playSound(sound, 1);
        bool finished = false;
        if (firstSound_ != sound) {
            view_.playRevealEffect(index, effectOf(index), Face::Down);
            if (twoPlayerMode_) passTurn();
            view_.playCoverEffect(firstPick_, effectOf(firstPick_));
            view_.setButtonFace(firstPick_, Face::Down);
        } else {
            view_.playRevealEffect(index, effectOf(index), Face::Up);
            view_.setButtonVisible(index, false);
            view_.setButtonVisible(firstPick_, false);
            if (twoPlayerMode_) {
                if (player1HasTurn()) {
                    bump(state_.clickCount);
                    view_.setPanelCaption(Panel::Clicks, std::to_string(state_.clickCount));
                } else {
                    bump(matchCount_);
                    view_.setPanelCaption(Panel::Matches, std::to_string(matchCount_));
                }
                if (state_.clickCount + matchCount_ == 24) {
                    playSound("19.wav", 0);
                    view_.startWinnerTimer();
                    finished = true;
                }
            } else {
                bump(matchCount_);
                view_.setPanelCaption(Panel::Matches, "Matches: " + std::to_string(matchCount_));
                if (state_.boardSize == "beginner" && matchCount_ == 6) {
                    playSound("19.wav", 0);
                    view_.checkChampion(9);
                } else if (matchCount_ == 24) {
                    playSound("19.wav", 0);
                    view_.checkChampion(19);
                }
            }
        }
        firstPick_ = kNoPick;
        firstSound_.clear();
        if (twoPlayerMode_ && !finished) view_.setCommandEnabled(Command::Guess, true);
    }
    view_.setBusy(false);
}

void Game::setLibraryChecks() {
    const std::string& lib = state_.pictureLibrary;
    view_.setMenuChecked(MenuItem::Lib16, lib == "liball" || lib == "lib16");
    view_.setMenuChecked(MenuItem::Lib256, lib != "lib16");
}

// A library item toggles, but one of the two always keeps its check mark.
void Game::toggleLibrary(MenuItem clicked, MenuItem other, const char* otherOnly, const char* clickedOnly) {
    if (view_.menuChecked(clicked)) {
        view_.setMenuChecked(clicked, false);
        view_.setMenuChecked(other, true);
        state_.pictureLibrary = otherOnly;
    } else {
        view_.setMenuChecked(clicked, true);
        state_.pictureLibrary = view_.menuChecked(other) ? "liball" : clickedOnly;
    }
}

void Game::clickLib16() { toggleLibrary(MenuItem::Lib16, MenuItem::Lib256, "lib256", "lib16"); }

void Game::clickLib256() { toggleLibrary(MenuItem::Lib256, MenuItem::Lib16, "lib16", "lib256"); }

void Game::clickBeginner() {
    if (state_.boardSize == "beginner") return;
    view_.setBusy(true);
    view_.setPicture("");
    hideAllButtons();
    view_.repaintWindow();
    state_.boardSize = "beginner";
    view_.setMenuChecked(MenuItem::Beginner, true);
    view_.setMenuChecked(MenuItem::Intermediate, false);
    dealBoard();
    view_.setBusy(false);
}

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
    if (on) {
        view_.setPanelGeometry(Panel::Clicks, strip(0, 1555.0 / 15));
        view_.setPanelGeometry(Panel::Matches, strip(3505.0 / 15, 1555.0 / 15));
    } else {
        view_.setPanelGeometry(Panel::Clicks, strip(0, 2530.0 / 15));
        view_.setPanelGeometry(Panel::Matches, strip(2530.0 / 15, 2530.0 / 15));
    }
}

void Game::clickTwoPlayer() {
    view_.setBusy(true);
    const Command tops[] = {Command::NewGame, Command::Guess, Command::Goodbye};
    const Panel panels[] = {Panel::Clicks, Panel::Matches, Panel::Player1, Panel::Player2};
    if (!view_.menuChecked(MenuItem::TwoPlayer)) {
        view_.setCommandVisible(Command::NewGame, false);
        view_.setCommandVisible(Command::Goodbye, false);
        for (Panel p : panels) view_.setPanelVisible(p, false);
        twoPlayerMode_ = true;
        view_.setMenuChecked(MenuItem::TwoPlayer, true);
        view_.setMenuChecked(MenuItem::Intermediate, true);
        view_.setMenuEnabled(MenuItem::Intermediate, false);
        view_.setMenuChecked(MenuItem::Beginner, false);
        view_.setMenuEnabled(MenuItem::Beginner, false);
        view_.setMenuEnabled(MenuItem::HighScores, false);
        state_.boardSize = "intermediate";
        setTwoPlayerLayout(true);
        view_.setPanelColour(Panel::Player1, Colour::Red);
        view_.setPanelColour(Panel::Player2, Colour::WindowText);
        view_.setPicture("");
        dealBoard();
        view_.setCommandGeometry(Command::NewGame, {0, 0, 126, 49});
        view_.setCommandGeometry(Command::Goodbye, {kClientWidth - 126, 0, 126, 49});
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
        if (view_.winnerTimerRunning()) {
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
        view_.setPanelColour(Panel::Player1, Colour::Red);
        view_.setPanelColour(Panel::Player2, Colour::WindowText);
        view_.setPicture("");
        dealBoard();
        view_.setCommandGeometry(Command::NewGame, {0, 0, 169, 49});
        view_.setCommandGeometry(Command::Goodbye, {kClientWidth - 169, 0, 169, 49});
        view_.setCommandVisible(Command::NewGame, true);
        view_.setCommandVisible(Command::Goodbye, true);
        view_.setPanelVisible(Panel::Clicks, true);
        view_.setPanelVisible(Panel::Matches, true);
    }
    view_.setBusy(false);
}

void Game::passTurn() {
    if (player1HasTurn()) {
        view_.setPanelColour(Panel::Player1, Colour::WindowText);
        view_.setPanelColour(Panel::Player2, Colour::Red);
    } else {
        view_.setPanelColour(Panel::Player1, Colour::Red);
        view_.setPanelColour(Panel::Player2, Colour::WindowText);
    }
}

Game::Winner Game::winner() const {
    const std::string& g = state_.guessWinner;
    bool byCount = g != "PLAYER 1" && g != "PLAYER 2";
    if (g == "PLAYER 1" || (byCount && state_.clickCount > matchCount_)) return Winner::Player1;
    if (g == "PLAYER 2" || (byCount && matchCount_ > state_.clickCount)) return Winner::Player2;
    return Winner::Tie;
}

void Game::winnerTick() {
    const Colour lit = blinkPhase_ ? Colour::Red : Colour::WindowText;
    const Colour dark = blinkPhase_ ? Colour::WindowText : Colour::Red;
    switch (winner()) {
    case Winner::Player1:
        if (view_.panelColour(Panel::Player2) == Colour::Red) view_.setPanelColour(Panel::Player2, Colour::WindowText);
        view_.setPanelColour(Panel::Clicks, lit);
        view_.setPanelColour(Panel::Player1, dark);
        break;
    case Winner::Player2:
        if (view_.panelColour(Panel::Player1) == Colour::Red) view_.setPanelColour(Panel::Player1, Colour::WindowText);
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

void Game::guessJudged(bool right) {
    if (right) {
        state_.guessWinner = player1HasTurn() ? "PLAYER 1" : "PLAYER 2";
        for (int i = 0; i < kAllButtons; ++i) view_.setButtonVisible(i, false);
        playSound("19.wav", 0);
        view_.startWinnerTimer();
        view_.setCommandEnabled(Command::Guess, false);
    } else {
        playSound("01.wav", 0);
        passTurn();
    }
}

}  // namespace pairlet
