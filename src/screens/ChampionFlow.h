#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "champions/SettingsText.h"
#include "widgets/Ui.h"

class QWidget;

namespace pairlet {

// The program-wide state the champion windows read and write.
struct ChampionContext {
    ChampionsTable& table;
    const std::string& boardSize;
    const int16_t& clickCount;
    bool& newChampion;
    std::string& champName;
    Messages& messages;
    // Writes the table as soon as a new champion is filed, before the table
    // shows it, so nothing that happens after can lose it.
    std::function<void()> saveTable = {};
    // A new champion was filed and written: its place (1..10 in the board's
    // block) and score.
    std::function<void(int place, double score)> filed = {};
};

// When clickCount beats the row lastRow (9 or 19), asks for the champion's
// name, files and writes the new champion, then shows the table with the
// new row highlighted; returns when both windows are closed.
void CheckChampion(QWidget* parent, int lastRow, ChampionContext& ctx);

// Shows the champions of the current board size.
void ShowTopTen(QWidget* parent, ChampionContext& ctx);

}  // namespace pairlet
