#include "screens/ChampionFlow.h"

#include "champions/Table.h"
#include "screens/ChampionDialogs.h"

namespace pairlet {
namespace {

void showTable(QWidget* parent, const ChampionContext& ctx, int highlighted) {
    TopTenDialog topTen(parent, ctx.table, ctx.boardSize, highlighted);
    topTen.exec();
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
    const int row = InsertChampion(ctx.table, ctx.boardSize, ctx.champName, score);
    if (ctx.saveTable) ctx.saveTable();
    if (ctx.filed) ctx.filed(row + 1, score);
    showTable(parent, ctx, row);
}

void ShowTopTen(QWidget* parent, ChampionContext& ctx) { showTable(parent, ctx, -1); }

}  // namespace pairlet
