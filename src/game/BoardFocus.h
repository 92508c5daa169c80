#pragma once
#include <vector>

#include "game/Game.h"

namespace pairlet {

enum class BoardMove { Left, Right, Up, Down, First, Last };

// Where the keyboard focus goes on the board. Up and Down stay in the
// column; Left and Right go to the nearest column that still has a button,
// to the one nearest in row (the upper on a tie), so every button can be
// reached. Vanished buttons are passed over; at an edge the focus stays.
// shown[i] tells whether button i is still on the board.
int MoveOnBoard(const BoardLayout& layout, const std::vector<bool>& shown, int from, BoardMove move);

}  // namespace pairlet
