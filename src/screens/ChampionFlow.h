#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "champions/SettingsText.h"
#include "widgets/Ui.h"

class QWidget;

namespace pairlet {

// What the champion windows read and write.
struct ChampionContext {
    ChampionsTable& table;
    int firstRow;  // the board's block of ten in the table: 0 or 10
    int clicks;    // the won game's
    Messages& messages;
    // Writes the table as soon as a new champion is filed, before the table
    // shows it, so nothing that happens after can lose it.
    std::function<void()> saveTable = {};
    // A new champion was filed and written: its place (1..10 in the board's
    // block) and score.
    std::function<void(int place, double score)> filed = {};
    // The program ended while the champion was written (from outside, as the
    // save's message was up): no table follows.
    std::function<bool()> ended = {};
    // The name the box took, as the table holds it.
    std::string champName = {};
};

// When clicks beat the row lastRow (9 or 19), asks for the champion's
// name, files and writes the new champion, then shows the table with the
// new row highlighted; returns when both windows are closed.
void CheckChampion(QWidget* parent, int lastRow, ChampionContext& ctx);

// An ending from outside (a signal, a logout, the display going) while the
// champion's name box is open: a name the box would accept is taken and the
// champion filed as OK would file it, for the ending's save to write; no
// table follows. closeBox: the box may be closed (not when the display is
// gone). False when no box is open or its name would be refused.
bool FileTypedChampion(bool closeBox);

// Shows the champions of the current board size.
void ShowTopTen(QWidget* parent, ChampionContext& ctx);

}  // namespace pairlet
