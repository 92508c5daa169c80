#pragma once
#include "game/BoardView.h"

namespace pairlet {

// Where things sit in the main window's client area, in pixels.
constexpr int kClientWidth = 337;
constexpr int kClientHeight = 345;

enum class BoardSize { Beginner, Intermediate };  // 12 or 48 buttons
// Cartoons are the 16-colour pictures, photographs the 256-colour ones.
enum class PictureLibrary { Cartoons, Photographs, Both };

// What a board size means, the one place that knows it. Buttons are
// numbered down the columns.
struct BoardLayout {
    int buttons;
    int columns;
    int rows;
    int side;              // a button's side in pixels
    int iconOffset;        // where the 32-pixel notes sit on a button face
    int firstChampionRow;  // its block of ten in the champions table
    int pairs() const { return buttons / 2; }
    // The block's tenth row: a won game must beat it.
    int lastChampionRow() const { return firstChampionRow + 9; }
    static const BoardLayout& of(BoardSize size);
    Rect buttonRect(int index) const;
};

// The top buttons and the status panels, for one player or two.
Rect commandRect(Command c, bool twoPlayer);
Rect panelRect(Panel p, bool twoPlayer);

}  // namespace pairlet
