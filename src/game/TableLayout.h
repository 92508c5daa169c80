#pragma once
#include <string>

#include "game/BoardView.h"

namespace pairlet {

// Where things sit in the main window's client area, in pixels.
constexpr int kClientWidth = 337;
constexpr int kClientHeight = 345;

// Geometry of a board size: buttons, rows per column and button side.
// Buttons are numbered down the columns.
struct BoardLayout {
    int buttons;
    int rows;
    int side;
    static BoardLayout of(const std::string& boardSize);
    Rect buttonRect(int index) const;
};

// The top buttons and the status panels, for one player or two.
Rect commandRect(Command c, bool twoPlayer);
Rect panelRect(Panel p, bool twoPlayer);

}  // namespace pairlet
