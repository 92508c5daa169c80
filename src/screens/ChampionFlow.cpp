#include "screens/ChampionFlow.h"

#include "champions/Table.h"
#include "screens/ChampionDialogs.h"

namespace pairlet {
namespace {

// The name box that is open, for an ending from outside; one at a time.
struct OpenNameBox {
    ChampDialog& box;
    ChampionContext& ctx;
    bool filed = false;
};
OpenNameBox* g_openNameBox = nullptr;

// Files the champion named in ctx.champName into the table in memory.
void file(ChampionContext& ctx) {
    InsertChampion(ctx.table, ctx.firstRow, ctx.champName, ctx.clicks);
}

void showTable(QWidget* parent, const ChampionContext& ctx, int highlighted) {
    TopTenDialog topTen(parent, ctx.table, ctx.firstRow, highlighted);
    topTen.exec();
}

// The new champion's display row once written: the save may have added
// champions another copy of the program filed meanwhile. Ties stay below
// those already there, so it is the lowest row with its name and score; -1
// when ten better ones came in.
int rowOf(const ChampionContext& ctx, const Champion& champion) {
    const int f = ctx.firstRow;
    for (int r = 9; r >= 0; --r)
        if (ctx.table[size_t(f + r)] == champion) return r;
    return -1;
}

}  // namespace

void CheckChampion(QWidget* parent, int lastRow, ChampionContext& ctx) {
    if (!Qualifies(ctx.table, lastRow, static_cast<int16_t>(ctx.clicks))) return;
    endBusy();  // the player types a name now

    bool named = false;
    {
        ChampDialog champ(parent, ctx);
        OpenNameBox open{champ, ctx};
        g_openNameBox = &open;
        named = champ.exec() == QDialog::Accepted;
        g_openNameBox = nullptr;
        if (open.filed) return;  // the ending writes it and leaves
    }
    if (!named) return;

    const double score = ctx.clicks;
    file(ctx);
    if (ctx.saveTable) ctx.saveTable();
    if (ctx.ended && ctx.ended()) return;
    const int row = rowOf(ctx, {ctx.champName, score});
    if (ctx.filed && row >= 0) ctx.filed(row + 1, score);
    showTable(parent, ctx, row);
}

bool FileTypedChampion(bool closeBox) {
    OpenNameBox* open = g_openNameBox;
    if (!open || open->filed || !open->box.takeNameQuietly(closeBox)) return false;
    open->filed = true;
    file(open->ctx);
    return true;
}

void ShowTopTen(QWidget* parent, ChampionContext& ctx) { showTable(parent, ctx, -1); }

}  // namespace pairlet
