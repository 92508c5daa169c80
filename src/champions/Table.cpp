/*
 * Ranks champions in two blocks of ten, fewest clicks first, and vets their names. A new score
 * overwrites its block's tenth row and climbs by swaps; merging sends rows through that same
 * insertion. Tables change in memory only.
 */
#include "champions/Table.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>
#include <vector>

namespace pairlet {

ChampionsTable StartingTable() {
    ChampionsTable t;
    for (size_t k = 0; k < t.size(); ++k) t[k] = {"Quib", 25.0 * double(k + 1)};
    return t;
}

bool Qualifies(const ChampionsTable& table, int lastRow, int16_t clickCount) {
    return clickCount < table[lastRow].score;
}

int InsertChampion(ChampionsTable& table, int firstRow, const std::string& name, double score) {
    const int f = firstRow;
    int r = f + 9;
    table[r] = {name, score};
    // The block must already be sorted. With 25, 50, ... 250, a 60 climbs from row 9 past 75 and
    // stops at row 2.
    while (r - 1 > f && table[r].score < table[r - 1].score) {
        std::swap(table[r], table[r - 1]);
        --r;
    }
    if (table[f + 1].score < table[f].score) {
        std::swap(table[f], table[f + 1]);
        r = f;
    }
    return r - f;
}

ChampionsTable MergeChampions(const ChampionsTable& now, const ChampionsTable& base, const ChampionsTable& mine) {
    ChampionsTable merged = now;
    for (const int block : {0, 10}) {
        const size_t f = size_t(block);
        std::vector<Champion> old(base.begin() + f, base.begin() + f + 10);
        for (size_t r = f; r < f + 10; ++r) {
            auto same = std::find(old.begin(), old.end(), mine[r]);
            if (same != old.end()) {
                // Erasing one match per row lets a second, identical champion still count as new.
                old.erase(same);  // there before: the other copy's file decides
                continue;
            }
            if (mine[r].score < merged[f + 9].score) InsertChampion(merged, block, mine[r].name, mine[r].score);
        }
    }
    return merged;
}

int NameLength(const QString& name) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

NameProblem CheckName(const QString& name) {
    const int n = NameLength(name);
    if (n == 0) return NameProblem::Empty;
    if (n > kMaxNameLength) return NameProblem::TooLong;
    // ParseSettings ends the name at the line's first comma.
    if (name.contains(u',')) return NameProblem::Comma;
    return NameProblem::None;
}

// Blanks go in before the cut: CR LF is one character but becomes two blanks, which could exceed
// the limit.
std::string NameToFile(const QString& name) { return FitName(OneLineName(name.toStdString())); }

}  // namespace pairlet
