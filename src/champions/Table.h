#pragma once
// Facts about the champions table: which block a board uses, who gets in,
// where a new champion goes, and which names are taken.
#include <cstdint>
#include <string>

#include <QString>

#include "champions/SettingsText.h"

namespace pairlet {

// The table a reset writes: "Quib" with 25, 50, ... 500 clicks.
ChampionsTable StartingTable();

// A game qualifies when its clicks are strictly fewer than the score in lastRow.
bool Qualifies(const ChampionsTable& table, int lastRow, int16_t clickCount);

// Files (name, score) into the block of ten starting at firstRow (0 or 10)
// in place of its tenth row and moves it up in rank order; returns the
// display row (0..9) to highlight.
int InsertChampion(ChampionsTable& table, int firstRow, const std::string& name, double score);

// Another copy of the program wrote `now` over `base`, the table this copy
// last read or wrote; `mine` is base with this copy's champions filed since.
// Those champions (rows of mine that base lacks) are filed into now as the
// game files one, each that still beats its block's tenth row, in mine's
// order: each block keeps its ten best, a tie keeping the earlier above.
ChampionsTable MergeChampions(const ChampionsTable& now, const ChampionsTable& base, const ChampionsTable& mine);

// Why a typed name is refused; the first that holds wins, in this order.
enum class NameProblem { None, Empty, TooLong, Comma };
// Length as the player sees it: user-perceived characters, not code units.
int NameLength(const QString& name);
NameProblem CheckName(const QString& name);
// An accepted name as the table and the file hold it (see OneLineName).
std::string NameToFile(const QString& name);

}  // namespace pairlet
