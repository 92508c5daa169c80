#include "screens/ChampionFlow.h"

#include "champions/Table.h"
#include "screens/ChampionDialogs.h"

namespace pairlet {
namespace {

void showTable(QWidget* parent, const ChampionContext& ctx, int highlighted) {
    TopTenDialog topTen(parent, ctx.table, ctx.boardSize, highlighted);
    topTen.exec();
}

// The new champion's display row once written: the save may have added
// champions another copy of the program filed meanwhile. Ties stay below
// those already there, so it is the lowest row with its name and score; -1
// when ten better ones came in.
int rowOf(const ChampionContext& ctx, const Champion& champion) {
    const int f = FirstChampionRow(ctx.boardSize);
    for (int r = 9; r >= 0; --r)
        if (ctx.table[size_t(f + r)] == champion) return r;
    return -1;
}

}  // namespace

void CheckChampion(QWidget* parent, int lastRow, ChampionContext& ctx) {
    if (!Qualifies(ctx.table, lastRow, ctx.clickCount)) return;
    ctx.newChampion = true;
    endBusy();  // the player types a name now

    bool named = false;
    {
        ChampDialog champ(parent, ctx);
        named = champ.exec() == QDialog::Accepted;
    }
    if (!named) return;

    ctx.newChampion = false;
    const double score = ctx.clickCount;
    InsertChampion(ctx.table, ctx.boardSize, ctx.champName, score);
    if (ctx.saveTable) ctx.saveTable();
    const int row = rowOf(ctx, {ctx.champName, score});
    if (ctx.filed && row >= 0) ctx.filed(row + 1, score);
    showTable(parent, ctx, row);
}

void ShowTopTen(QWidget* parent, ChampionContext& ctx) { showTable(parent, ctx, -1); }

}  // namespace pairlet
