#pragma once
#include <string>

namespace pairlet {

enum class Face { Down, Up };  // blknotes.ico / rednotes.ico
enum class Command { NewGame, Guess, Goodbye };
enum class Panel { Clicks, Matches, Player1, Player2 };
enum class MenuItem { Lib16, Lib256, Beginner, Intermediate, TwoPlayer, HighScores };
enum class Colour { WindowText, Red };
// What the number on a count panel counts; the window writes its caption.
enum class Count {
    Clicks,    // one player's clicks, labelled
    Matches,   // one player's matches, labelled
    Score,     // a player's matches in a competition, bare
    NewScore,  // a new competition board's zero, bare and padded
};

// Pixel rectangle in the client area of the main window.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// What the game rules tell the main window to show. It is never asked
// anything back: the rules keep the game's state themselves. The window
// paints and forwards input; tests put a recording fake in its place.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Board buttons 0..47. Showing and hiding repaint at once.
    virtual void setButtonVisible(int index, bool visible) = 0;
    virtual void setButtonEnabled(int index, bool enabled) = 0;
    virtual void setButtonGeometry(int index, const Rect& r) = 0;
    virtual void setButtonFace(int index, Face face) = 0;  // loaded from the icon file

    // The hidden picture under the board; an empty path clears it.
    virtual void setPicture(const std::string& path) = 0;
    virtual void repaintWindow() = 0;

    virtual void setCommandGeometry(Command c, const Rect& r) = 0;
    virtual void setCommandVisible(Command c, bool visible) = 0;
    virtual void setCommandEnabled(Command c, bool enabled) = 0;

    virtual void setPanelGeometry(Panel p, const Rect& r) = 0;
    virtual void setPanelVisible(Panel p, bool visible) = 0;
    virtual void setPanelEnabled(Panel p, bool enabled) = 0;
    virtual void setPanelCount(Panel p, Count what, int n) = 0;
    virtual void setPanelColour(Panel p, Colour c) = 0;

    virtual void setMenuChecked(MenuItem m, bool checked) = 0;
    virtual void setMenuEnabled(MenuItem m, bool enabled) = 0;

    // The 500 ms winner blink: each tick calls Game::winnerTick.
    virtual void startWinnerTimer() = 0;
    virtual void stopWinnerTimer() = 0;

    // Program-wide pointer: hourglass or the custom default.
    virtual void setBusy(bool busy) = 0;

    // Animations on a board button (the icon is the surface to reveal).
    virtual void playRevealEffect(int index, int effect, Face icon) = 0;
    virtual void playCoverEffect(int index, int effect) = 0;
};

}  // namespace pairlet
