/*
 * Computes where the board's buttons, the commands and the status panels sit. Both board sizes
 * fill the same 320 by 240 pixels, and for two players the outer commands and panels narrow to
 * make room for Guess and the two player panels.
 */
#include "game/TableLayout.h"

#include <cmath>

namespace pairlet {

namespace {

// Panels split the bottom strip at thirds of a pixel; edges are rounded.
Rect strip(double left, double width) {
    // Rounding both edges, not the width, makes neighbours meet: the one-player panels run from 0
    // to 169 and 169 to 337.
    int l = static_cast<int>(std::lround(left));
    int r = static_cast<int>(std::lround(left + width));
    return {l, 304, r - l, 41};
}

}  // namespace

const BoardLayout& BoardLayout::of(BoardSize size) {
    static const BoardLayout beginner{12, 4, 3, 80, 24, 0};
    static const BoardLayout intermediate{48, 8, 6, 40, 4, 10};
    return size == BoardSize::Beginner ? beginner : intermediate;
}

Rect BoardLayout::buttonRect(int index) const {
    // With 6 rows of side 40, index 13 is column 2, row 1: x 88, y 96.
    return {8 + side * (index / rows), 56 + side * (index % rows), side, side};
}

Rect commandRect(Command c, bool twoPlayer) {
    switch (c) {
    case Command::NewGame: return twoPlayer ? Rect{0, 0, 126, 49} : Rect{0, 0, 169, 49};
    case Command::Goodbye: return twoPlayer ? Rect{kClientWidth - 126, 0, 126, 49} : Rect{kClientWidth - 169, 0, 169, 49};
    case Command::Guess: return {125, 0, 88, 49};
    }
    return {};
}

Rect panelRect(Panel p, bool twoPlayer) {
    switch (p) {
    case Panel::Clicks: return twoPlayer ? strip(0, 1555.0 / 15) : strip(0, 2530.0 / 15);
    case Panel::Matches: return twoPlayer ? strip(3505.0 / 15, 1555.0 / 15) : strip(2530.0 / 15, 2530.0 / 15);
    case Panel::Player1: return {104, 304, 65, 41};
    case Panel::Player2: return {169, 304, 65, 41};
    }
    return {};
}

}  // namespace pairlet
