/*
 * Checks the rules by which scores enter a table of twenty rows, split into two blocks of ten in
 * which a lower score ranks higher. Rows 0 to 9 and 10 to 19 are ranked separately, so a test
 * names a block by its first row and expects the other block to stay as it was. The tests build
 * tables in memory with freshTable and InsertChampion, then compare whole blocks, which also shows
 * which row dropped off the end. The merge tests rely on the filing rule that the insertion tests
 * pin down, so a fault in filing can fail both.
 */
#include "champions/Table.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pairlet;

namespace {

ChampionsTable freshTable() {
    ChampionsTable t;
    // Row k holds 25 * (k + 1), so the last rows of the blocks, 9 and 19, hold 250 and 500: the
    // scores a newcomer has to beat.
    for (int k = 0; k < 20; ++k) t[k] = {"Quib", 25.0 * (k + 1)};
    return t;
}

// The other tests start from the program's own starting table.
TEST(Table, TheStartingTableIsQuibFrom25To500) { EXPECT_EQ(StartingTable(), freshTable()); }

// Reads ten rows from first, so first may be at most 10 in this table.
std::vector<double> scores(const ChampionsTable& t, int first) {
    std::vector<double> s;
    for (int i = first; i < first + 10; ++i) s.push_back(t[i].score);
    return s;
}

struct InsertCase {
    const char* what;
    int firstRow;  // of the board's block
    std::vector<double> block;  // empty: the freshly reset table
    double score;
    // Counted from firstRow, not from the top of the table: a new best in the second block gives
    // 0, not 10.
    int displayRow;
    std::vector<double> after;
    // False where the returned row isn't the entry's own: with 105 filed in the unsorted block, 0
    // is returned while the entry sits in row 9.
    bool newAtDisplayRow = true;
};

}  // namespace

TEST(InsertChampion, FilesTheEntryInRankOrder) {
    // A tie files the newcomer below the old score: 50 lands in row 2, under the Quib with 50 in
    // row 1, and 250 falls off the end.
    const std::vector<InsertCase> cases = {
        {"best of a fresh table", 0, {}, 20, 0, {20, 25, 50, 75, 100, 125, 150, 175, 200, 225}},
        {"below the old equal score, 250 gone", 0, {}, 50, 2,
         {25, 50, 50, 75, 100, 125, 150, 175, 200, 225}},
        {"tie with the best", 0, {}, 25, 1, {25, 25, 50, 75, 100, 125, 150, 175, 200, 225}},
        {"just beats the tenth", 0, {}, 249, 9, {25, 50, 75, 100, 125, 150, 175, 200, 225, 249}},
        {"48-button board", 10, {}, 1, 0, {1, 275, 300, 325, 350, 375, 400, 425, 450, 475}},
        {"48-button block stays in rows 10..19", 10, {}, -5, 0,
         {-5, 275, 300, 325, 350, 375, 400, 425, 450, 475}},
        {"last exchange swaps the first two rows even when the entry is elsewhere", 0,
         {30, 20, 40, 50, 60, 70, 80, 90, 100, 110}, 105, 0, {20, 30, 40, 50, 60, 70, 80, 90, 100, 105},
         false},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChampionsTable t = freshTable();
        const int f = c.firstRow;
        // Replaces scores but keeps the names, so "New" can come from the insertion alone. An
        // empty block leaves the fresh scores.
        for (size_t i = 0; i < c.block.size(); ++i) t[f + i].score = c.block[i];
        // Must be taken before the insertion, which changes t in place.
        const ChampionsTable before = t;

        EXPECT_EQ(InsertChampion(t, c.firstRow, "New", c.score), c.displayRow);
        EXPECT_EQ(scores(t, f), c.after);
        if (c.newAtDisplayRow) {
            EXPECT_EQ(t[f + c.displayRow].name, "New");
        }
        const int other = f == 0 ? 10 : 0;
        for (int i = other; i < other + 10; ++i) EXPECT_EQ(t[i], before[i]) << "row " << i;
    }
}

TEST(Qualifies, StrictlyFewerClicksThanTheLastRow) {
    const ChampionsTable t = freshTable();
    struct Case {
        int lastRow;
        int16_t clicks;
        bool qualifies;
    };
    // Equal isn't enough: 250 against row 9's 250 fails and 249 passes. 32767 is the largest
    // int16_t.
    for (const Case& c : std::vector<Case>{
             {9, 250, false}, {9, 249, true}, {19, 500, false}, {19, 499, true}, {9, 32767, false}}) {
        EXPECT_EQ(Qualifies(t, c.lastRow, c.clicks), c.qualifies) << c.lastRow << " " << c.clicks;
    }
}

TEST(CheckName, RefusalsInOrder) {
    const QString accentedPrecomposed = QString(16, QChar(0x00E9));
    QString accentedCombining;
    // Each letter here is two UTF-16 units, so the string's size is 32 although it shows 16
    // letters. Accepting it proves that the limit isn't counted in units.
    for (int i = 0; i < 16; ++i) accentedCombining += QStringLiteral("e\u0301");
    struct Case {
        const char* what;
        QString name;
        NameProblem expected;
    };
    // The name with both faults, 20 characters and a comma, must give TooLong, which fixes the
    // length check ahead of the comma check.
    const std::vector<Case> cases = {
        {"empty", "", NameProblem::Empty},
        {"16 characters", QString(16, 'a'), NameProblem::None},
        {"17 characters", QString(17, 'a'), NameProblem::TooLong},
        {"comma", "Al,Bo", NameProblem::Comma},
        {"20 characters with a comma", "abcdefghij,klmnopqrs", NameProblem::TooLong},
        {"blanks only", "   ", NameProblem::None},
        {"16 precomposed accented letters", accentedPrecomposed, NameProblem::None},
        {"16 letters with combining accents", accentedCombining, NameProblem::None},
        {"17 letters with combining accents", accentedCombining + "e\u0301", NameProblem::TooLong},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckName(c.name), c.expected) << c.what;
}

namespace {

// The starting table with these champions filed in this order.
ChampionsTable filed(std::vector<std::pair<int, Champion>> champions) {
    ChampionsTable t = freshTable();
    for (const auto& [firstRow, c] : champions) InsertChampion(t, firstRow, c.name, c.score);
    return t;
}

std::vector<std::string> names(const ChampionsTable& t, int first) {
    std::vector<std::string> n;
    // The cast drops the decimals that std::to_string would print for a double, giving "Quib,25".
    for (int i = first; i < first + 10; ++i) n.push_back(t[i].name + "," + std::to_string(int(t[i].score)));
    return n;
}

}  // namespace

// Another copy wrote its table over the one this copy read: this copy's own
// new champions go into the file's table by the filing rule.
TEST(MergeChampions, AddsThisCopysNewChampionsToTheOtherCopysTable) {
    const ChampionsTable base = freshTable();
    const std::vector<std::string> startBlock = names(base, 0);
    auto block = [&](std::vector<std::string> top, int dropped) {
        std::vector<std::string> b = std::move(top);
        // dropped has to equal the number of rows in top to keep the block at ten: two new rows
        // and 2 dropped leave Quib,25 to Quib,200 below them.
        b.insert(b.end(), startBlock.begin(), startBlock.end() - dropped);
        return b;
    };
    const int small = 0;   // the blocks' first rows
    const int large = 10;
    struct Case {
        const char* what;
        ChampionsTable now, mine;
        std::vector<std::string> beginnerBlock;
        // The default is the untouched start of the second block, for cases that file nothing
        // there.
        std::vector<std::string> largeTop = {"Quib,275", "Quib,300"};
    };
    const std::vector<Case> cases = {
        {"the other's champion stays, a tie puts mine below it", filed({{small, {"A", 12}}}),
         filed({{small, {"B", 12}}}), block({"A,12", "B,12"}, 2)},
        {"a better one of mine goes above", filed({{small, {"A", 12}}}), filed({{small, {"B", 10}}}),
         block({"B,10", "A,12"}, 2)},
        {"two of mine keep their order", filed({{small, {"A", 12}}}), filed({{small, {"B", 11}}, {small, {"C", 11}}}),
         block({"B,11", "C,11", "A,12"}, 3)},
        {"the other reset: mine go into the starting table", freshTable(), filed({{large, {"B", 280}}}),
         startBlock, {"Quib,275", "B,280"}},
        {"nothing new of mine: the other's table as it is", filed({{small, {"A", 12}}, {large, {"D", 1}}}), base,
         block({"A,12"}, 1), {"D,1", "Quib,275"}},
        {"mine no longer beats the other's tenth", filed(std::vector<std::pair<int, Champion>>(10, {small, {"A", 5}})),
         filed({{small, {"B", 5}}}), std::vector<std::string>(10, "A,5")},
        {"mine pushed out the file's 250 in memory only: it stays", filed({{small, {"A", 40}}}),
         filed({{small, {"B", 240}}}), {"Quib,25", "A,40", "Quib,50", "Quib,75", "Quib,100", "Quib,125", "Quib,150",
                                       "Quib,175", "Quib,200", "Quib,225"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // base is the table both sides started from, so a row of mine that base lacks counts as
        // new. In the last case B's 240 beat 250 in mine, but now ends in 225, so B stays out.
        const ChampionsTable merged = MergeChampions(c.now, base, c.mine);
        EXPECT_EQ(names(merged, 0), c.beginnerBlock);
        const std::vector<std::string> large = names(merged, 10);
        EXPECT_EQ(std::vector<std::string>(large.begin(), large.begin() + 2), c.largeTop);
    }
}
