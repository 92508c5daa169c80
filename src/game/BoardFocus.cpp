/*
 * Picks the button that gets the focus after a move, reading an index as column * rows + row, so
 * with 6 rows button 8 is column 1, row 2.
 */
#include "game/BoardFocus.h"

#include <algorithm>
#include <cstdlib>

namespace pairlet {

int MoveOnBoard(const BoardLayout& layout, const std::vector<bool>& shown, int from, BoardMove move) {
    const int n = std::min(layout.buttons, static_cast<int>(shown.size()));
    const int rows = layout.rows;
    auto on = [&](int i) { return i >= 0 && i < n && shown[static_cast<size_t>(i)]; };

    // An index outside the board is treated as First whatever the move, so the arithmetic below
    // gets a valid one.
    if (move == BoardMove::First || from < 0 || from >= n) {
        for (int i = 0; i < n; ++i)
            if (on(i)) return i;
        return from;
    }
    if (move == BoardMove::Last) {
        for (int i = n - 1; i >= 0; --i)
            if (on(i)) return i;
        return from;
    }

    const int column = from / rows;
    const int row = from % rows;
    if (move == BoardMove::Up || move == BoardMove::Down) {
        const int step = move == BoardMove::Up ? -1 : 1;
        for (int r = row + step; r >= 0 && r < rows; r += step)
            if (on(column * rows + r)) return column * rows + r;
        return from;
    }

    const int step = move == BoardMove::Left ? -1 : 1;
    // Rounds up so that a partly filled last column is searched too: 10 buttons in rows of 4 give
    // 3 columns.
    const int columns = (n + rows - 1) / rows;
    for (int c = column + step; c >= 0 && c < columns; c += step) {
        int best = -1;
        for (int r = 0; r < rows; ++r) {
            const int i = c * rows + r;
            if (on(i) && (best < 0 || std::abs(r - row) < std::abs(best % rows - row))) best = i;
        }
        if (best >= 0) return best;
    }
    return from;
}

}  // namespace pairlet
