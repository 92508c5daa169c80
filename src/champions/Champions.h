#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <QString>

#include "champions/Settings.h"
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
    // Writes the table once a new champion is filed and shown, so nothing
    // that happens before the exit can lose it.
    std::function<void()> saveTable = {};
};

// A game qualifies when its clicks are strictly fewer than the score in lastRow.
bool Qualifies(const ChampionsTable& table, int lastRow, int16_t clickCount);

// Files (name, score) into the board's block in place of its tenth row and
// moves it up in rank order; returns the display row (0..9) to highlight.
int InsertChampion(ChampionsTable& table, const std::string& boardSize, const std::string& name,
                   double score);

// Why a typed name is refused; the first that holds wins, in this order.
enum class NameProblem { None, Empty, TooLong, Comma };
// Length as the player sees it: user-perceived characters, not code units.
int NameLength(const QString& name);
NameProblem CheckName(const QString& name);

// When clickCount beats the row lastRow (9 or 19), asks for the champion's
// name and then shows the table with the new row highlighted; returns when
// both windows are closed.
void CheckChampion(QWidget* parent, int lastRow, ChampionContext& ctx);

// Shows the champions of the current board size; files the pending entry
// first when ctx.newChampion is set.
void ShowTopTen(QWidget* parent, ChampionContext& ctx);

}  // namespace pairlet
