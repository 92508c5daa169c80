/*
 * Plays whole games through Game's public calls and checks the cells dealt, the fake view's state
 * and the order in which things are shown and heard. GameTable joins the game to a view, a sound
 * player and a random source, and its log collects their events in one sequence. Draws pushed to
 * the random source are used first and later ones are zero, so most boards here are known in
 * advance. A board has to be dealt before buttons can be picked, and tests that compare the log
 * after a deal clear it first. The rest covers the options, the limit of the click count and the
 * geometry of both board sizes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameTable.h"
#include "game/Game.h"

namespace pairlet {
namespace {

using test::Counted;
using Table = test::GameTable;
constexpr BoardSize kBeginner = BoardSize::Beginner;
constexpr BoardSize kIntermediate = BoardSize::Intermediate;

// Gives a cell as text such as "13.wav/7", sound file then effect, so that a whole board can be
// written as a list of strings and a failed comparison is readable.
std::string row(const Game& g, int i) {
    const BoardCell& cell = g.board()[size_t(i)];
    return cell.soundFile() + "/" + std::to_string(cell.effect);
}

// A draw of zero takes the first item still unused, so sounds, effects and positions all come out
// in rising order and each pair lands on neighbouring buttons. The 25 draws are four for each of
// the six pairs (sound, effect, two positions) and one for the picture. The random source is
// reseeded once in the whole deal.
TEST(Deal, AllZeroDrawsFillPositionsInOrder) {
    Table t;
    t.game.dealBoard();
    const char* expected[] = {"01.wav/0", "01.wav/0", "02.wav/1", "02.wav/1", "03.wav/2", "03.wav/2",
                              "04.wav/3", "04.wav/3", "05.wav/4", "05.wav/4", "06.wav/5", "06.wav/5"};
    ASSERT_EQ(t.game.board().size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(row(t.game, i), expected[i]) << i;
    EXPECT_EQ(t.game.pictureName(), "01lib256");
    EXPECT_EQ(t.view.picture, "/app/01lib256.bmp");
    EXPECT_EQ(t.random.draws, 6 * 4 + 1);
    EXPECT_EQ(t.random.reseeds, 1);
}

TEST(Deal, ScriptedDrawsGiveTheHandWorkedBoard) {
    Table t;
    // Each draw scales to an index into what is still unused. First pair: 0.5 of 24 sounds is
    // index 12, sound 13; 0.25 of 29 effects is 7; 0.75 of 12 places is 9; 0.1 of the 11 left is
    // 1. Second pair: index 11 of the 23 sounds left is 12, index 14 of the 28 effects left is 15
    // because 7 is gone, and the free places give 6 and then 5. The remaining pairs draw zeros and
    // fill the gaps in order.
    t.random.push({0.5f, 0.25f, 0.75f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    t.game.dealBoard();
    const char* expected[] = {"01.wav/0", "13.wav/7",  "01.wav/0", "02.wav/1", "02.wav/1", "12.wav/15",
                              "12.wav/15", "03.wav/2", "03.wav/2", "13.wav/7", "04.wav/3", "04.wav/3"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(row(t.game, i), expected[i]) << i;
}

// Uses ClockRandom in place of scripted draws, so the checks have to hold for whatever board comes
// up; twenty rounds per size give them varied boards. The table lends its view here, while the
// game under test is a separate one.
TEST(Deal, InvariantsHoldOnBothBoards) {
    for (BoardSize size : {kBeginner, kIntermediate}) {
        for (int round = 0; round < 20; ++round) {
            Table t(size);
            ClockRandom real;
            Game game("/app/", t.view, real);
            game.useOptions({PictureLibrary::Photographs, size});
            game.dealBoard();
            size_t n = size == kBeginner ? 12 : 48;
            ASSERT_EQ(game.board().size(), n);
            std::map<std::string, std::set<int>> effectsBySound;
            std::map<std::string, int> soundUses;
            std::map<int, int> effectUses;
            for (const BoardCell& cell : game.board()) {
                const std::string snd = cell.soundFile();
                ASSERT_EQ(snd.size(), 6u) << snd;
                // The 48-button board has 24 pairs and there are 24 sounds, so it uses all of
                // them; of the 29 effects, 0 to 28, five stay unused.
                EXPECT_TRUE(cell.sound >= 1 && cell.sound <= 24) << cell.sound;
                const int eff = cell.effect;
                EXPECT_TRUE(eff >= 0 && eff <= 28) << eff;
                effectsBySound[snd].insert(eff);
                ++soundUses[snd];
                ++effectUses[eff];
            }
            // Taken together, these counts prove the pairing: n / 2 different sounds and effects,
            // two uses of each, and a single effect per sound. Without the last check, two cells
            // could share a sound but show different effects and the other counts would still
            // pass.
            EXPECT_EQ(soundUses.size(), n / 2);
            EXPECT_EQ(effectUses.size(), n / 2);
            for (auto& [s, uses] : soundUses) EXPECT_EQ(uses, 2) << s;
            for (auto& [e, uses] : effectUses) EXPECT_EQ(uses, 2) << e;
            for (auto& [s, effs] : effectsBySound) EXPECT_EQ(effs.size(), 1u) << s;
            for (size_t i = 0; i < n; ++i) {
                EXPECT_TRUE(t.view.buttons[i].visible && t.view.buttons[i].enabled);
                EXPECT_EQ(t.view.buttons[i].face, Face::Down);
            }
        }
    }
}

TEST(Deal, LayoutAndChecksFollowTheBoardSize) {
    // The last button's rectangle follows from the grid, which starts at left 8, top 56. With 4
    // columns and 3 rows of 80 pixels it is at 8 + 3 * 80 = 248 and 56 + 2 * 80 = 216; with 8
    // columns and 6 rows of 40 it is at 288 and 256.
    struct Case { BoardSize size; int buttons; Rect last; bool beginnerChecked; };
    for (const Case& c : {Case{kBeginner, 12, {248, 216, 80, 80}, true},
                          Case{kIntermediate, 48, {288, 256, 40, 40}, false}}) {
        Table t(c.size);
        t.game.dealBoard();
        EXPECT_EQ(int(t.game.board().size()), c.buttons) << int(c.size);
        EXPECT_EQ(t.view.visibleButtons(), c.buttons) << int(c.size);
        EXPECT_EQ(t.view.buttons[c.buttons - 1].rect, c.last) << int(c.size);
        EXPECT_EQ(t.view.buttons[0].rect, (Rect{8, 56, c.last.width, c.last.width})) << int(c.size);
        EXPECT_EQ(t.view.menuChecked(MenuItem::Beginner), c.beginnerChecked) << int(c.size);
        EXPECT_EQ(t.view.menuChecked(MenuItem::Intermediate), !c.beginnerChecked) << int(c.size);
        EXPECT_EQ(t.view.count[Panel::Clicks], (Counted{Count::Clicks, 0}));
        EXPECT_EQ(t.view.count[Panel::Matches], (Counted{Count::Matches, 0}));
    }
}

// The order matters to the player: all twelve buttons are hidden before the first one is turned,
// and none is shown until the last is face down. Turning them while visible would show the old
// board changing piece by piece.
TEST(Deal, ButtonsAreHiddenBeforeAndShownAfterTheDeal) {
    Table t;
    t.game.dealBoard();
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) expected.push_back("hide " + std::to_string(i));
    for (int i = 0; i < 12; ++i) expected.push_back("face " + std::to_string(i) + " down");
    for (int i = 0; i < 12; ++i) expected.push_back("show " + std::to_string(i));
    EXPECT_EQ(t.log, expected);
}

TEST(Deal, PictureChoiceByLibraryAndDraw) {
    using L = PictureLibrary;
    struct Case { PictureLibrary library; float r; std::string picture; };
    for (const Case& c : {Case{L::Cartoons, 0.0f, "01lib16"}, Case{L::Photographs, 0.5f, "06lib256"},
                          Case{L::Photographs, 0.999f, "12lib256"}, Case{L::Cartoons, 0.04f, "01lib16"},
                          Case{L::Cartoons, 0.05f, "02lib16"}, Case{L::Both, 0.5f, "12lib16"},
                          Case{L::Both, 0.55f, "02lib256"}, Case{L::Both, 0.999f, "12lib256"},
                          Case{L::Photographs, 0.0f, "01lib256"}}) {
        Table t(kBeginner, c.library);
        // The six pairs use up 24 draws before the picture is chosen, so the value under test must
        // be the 25th in the queue.
        t.random.push(std::vector<float>(24, 0.0f));
        t.random.push({c.r});
        t.game.dealBoard();
        EXPECT_EQ(t.game.pictureName(), c.picture) << int(c.library) << " " << c.r;
        EXPECT_EQ(t.view.picture, "/app/" + c.picture + ".bmp");
        EXPECT_EQ(t.game.pictureLibrary(), c.library);
    }
}

TEST(Picks, PerfectGameOnTwelveButtons) {
    Table t;
    t.game.dealBoard();
    t.log.clear();
    t.playAllPairs();
    EXPECT_EQ(t.view.count[Panel::Clicks], (Counted{Count::Clicks, 12}));
    EXPECT_EQ(t.view.count[Panel::Matches], (Counted{Count::Matches, 6}));
    EXPECT_EQ(t.view.visibleButtons(), 0);
    // The champion check gets 9, the last row of this board size's block, and must come exactly
    // once. The log then shows that the fanfare is started before that check.
    ASSERT_EQ(t.view.championChecks, std::vector<int>{9});
    ASSERT_GE(t.log.size(), 2u);
    EXPECT_EQ(t.log[t.log.size() - 2], "sound /app/19.wav 0");
    EXPECT_EQ(t.log.back(), "champion 9");
    EXPECT_FALSE(t.view.busy);
}

TEST(Picks, FortyEightButtonsEndOnlyWithTheLastPair) {
    Table t(kIntermediate);
    t.game.dealBoard();
    // The pairs are collected before the first pick. Each is clicked in full, so the check inside
    // the loop runs after each of the first 23 matches and would catch a game that ends at the
    // small board's six pairs.
    auto pairs = t.pairs();
    int matched = 0;
    for (auto& idx : pairs) {
        t.game.clickButton(idx[0]);
        t.game.clickButton(idx[1]);
        ++matched;
        if (matched < 24) {
            EXPECT_TRUE(t.view.championChecks.empty()) << matched;
        }
    }
    EXPECT_EQ(t.view.championChecks, std::vector<int>{19});
    EXPECT_EQ(t.view.count[Panel::Clicks], (Counted{Count::Clicks, 48}));
}

// A first pick is heard, revealed and then left face up. A matching second pick is heard and
// revealed too, but both buttons are then hidden, the second one first, with no face change in
// between. The stored pick and its sound must be cleared at that point, or the next click would be
// compared with a button that is gone.
TEST(Picks, OrderOfAFirstPickAndAMatch) {
    Table t;
    t.game.dealBoard();  // all-zero draws: buttons 0 and 1 hold 01.wav, effect 0
    t.log.clear();
    t.game.clickButton(0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"sound /app/01.wav 1", "reveal 0 0 up", "face 0 up"}));
    EXPECT_EQ(t.game.firstPick(), 0);
    EXPECT_EQ(t.game.firstSound(), "01.wav");
    t.log.clear();
    t.game.clickButton(1);
    EXPECT_EQ(t.log, (std::vector<std::string>{"sound /app/01.wav 1", "reveal 1 0 up", "hide 1", "hide 0"}));
    EXPECT_EQ(t.game.firstPick(), kNoPick);
    EXPECT_EQ(t.game.firstSound(), "");
    EXPECT_EQ(t.random.reseeds, 3);  // the deal's picture, then each pick
}

TEST(Picks, MismatchCountsBothAndTurnsBothFaceDown) {
    Table t;
    t.game.dealBoard();  // button 0: 01.wav effect 0; button 2: 02.wav effect 1
    t.game.clickButton(0);
    t.log.clear();
    t.game.clickButton(2);
    // The second button is revealed with "down" as its final face, so it needs no face event of
    // its own. The first has been lying open, so it is covered with its own effect, 0, before it
    // is turned.
    EXPECT_EQ(t.log, (std::vector<std::string>{"sound /app/02.wav 1", "reveal 2 1 down", "cover 0 0", "face 0 down"}));
    EXPECT_EQ(t.view.count[Panel::Clicks], (Counted{Count::Clicks, 2}));
    EXPECT_EQ(t.view.count[Panel::Matches], (Counted{Count::Matches, 0}));
    for (int i : {0, 2}) {
        EXPECT_TRUE(t.view.buttons[i].visible && t.view.buttons[i].enabled);
        EXPECT_EQ(t.view.buttons[i].face, Face::Down);
    }
    EXPECT_EQ(t.game.firstPick(), kNoPick);
}

// A button has the same sound as itself, so comparing the open pick with a repeated click would
// count as a match and remove a single button. The repeated clicks must therefore be ignored
// before any sound, count or comparison.
TEST(Picks, ClickingTheOpenFirstPickAgainDoesNothing) {
    Table t;
    t.game.dealBoard();
    t.game.clickButton(4);
    t.log.clear();
    t.game.clickButton(4);
    t.game.clickButton(4);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.view.count[Panel::Clicks], (Counted{Count::Clicks, 1}));
    EXPECT_EQ(t.game.firstPick(), 4);
}

// Once the program is asked to end from outside, every pick, new game and
// option item still queued is dropped: nothing is shown, heard or changed,
// whatever was open; before that the same input plays.
TEST(Picks, InputIsDroppedOnceTheEndingIsAsked) {
    struct Case {
        const char* what;
        std::function<void(Game&)> input;
    };
    const std::vector<Case> cases = {
        {"a first pick", [](Game& g) { g.clickButton(4); }},
        {"a second pick", [](Game& g) { g.clickButton(0); g.clickButton(2); }},
        {"a new game", [](Game& g) { g.newGame(); }},
        {"cartoons", [](Game& g) { g.clickLib16(); }},
        {"photographs", [](Game& g) { g.clickLib256(); }},
        {"48 buttons", [](Game& g) { g.clickIntermediate(); }},
        {"12 buttons", [](Game& g) { g.clickBeginner(); }},
        {"two players", [](Game& g) { g.clickTwoPlayer(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool open : {false, true}) {  // with a first pick open or not
            // Declared before the table because the game keeps a pointer to it: locals are
            // destroyed in reverse order, so the flag outlives the game.
            std::atomic<bool> asked{false};
            // Choosing the current board size does nothing, so the switch to 12 buttons has to
            // start from 48. Otherwise the second half of the test would find no change.
            Table t(c.what == std::string("12 buttons") ? BoardSize::Intermediate : BoardSize::Beginner);
            t.game.dropInputWhen(&asked);
            t.game.dealBoard();
            // With button 6 open, the input meets a turn already in progress: a click on 4 is then
            // a mismatching second pick instead of a first one.
            if (open) t.game.clickButton(6);
            // What the input could change: shown, heard, or the game's own.
            auto state = [&t] {
                const Game& g = t.game;
                std::ostringstream out;
                for (const std::string& line : t.log) out << line << ';';
                for (const auto& [item, on] : t.view.checked) out << int(item) << on;
                out << g.clicks() << ',' << g.firstPick() << ',' << int(g.options().size) << ','
                    << int(g.options().library) << ',' << g.twoPlayerMode();
                for (const BoardCell& cell : g.board()) out << ',' << cell.sound << '/' << cell.effect;
                return out.str();
            };
            // The deal's own events are removed before the snapshot, so a single new log line is
            // enough to make the later state differ.
            t.log.clear();
            const std::string before = state();

            asked = true;
            EXPECT_TRUE(t.game.inputDropped());
            c.input(t.game);
            EXPECT_EQ(state(), before);

            // The same input, not asked: it plays.
            asked = false;
            // This half keeps the first from passing for the wrong reason, since it proves the
            // input does change something in this position. It also shows that the flag is read
            // again at each input: clearing it lets play continue.
            c.input(t.game);
            EXPECT_NE(state(), before);
        }
    }
}

TEST(Picks, ClickCountStopsAtItsLargestValue) {
    Table t;
    t.game.dealBoard();  // buttons 0 and 2 do not match
    // Stops the fakes from recording, since more than 32,000 picks would otherwise pile up in the
    // log.
    t.view.log = t.sound.log = nullptr;
    // The two buttons never match, so they return face down and can be picked again. The 16,383
    // rounds of two clicks give 32,766; the next click reaches 32,767, the largest signed 16-bit
    // value, and the one after it must leave the count there.
    for (int i = 0; i < 32766 / 2; ++i) t.match({0, 2});
    ASSERT_EQ(t.game.clicks(), 32766);
    t.game.clickButton(0);
    t.game.clickButton(2);
    EXPECT_EQ(t.game.clicks(), 32767);
    EXPECT_EQ(t.view.count[Panel::Clicks], (Counted{Count::Clicks, 32767}));
}

// Clicking a library flips its check, except that one of the two always stays checked. With
// cartoons alone checked, clicking cartoons unchecks it and checks photographs instead; with both
// checked, the same click simply leaves photographs.
TEST(Options, LibraryToggles) {
    using L = PictureLibrary;
    struct Case { bool cartoons, photos; bool clickCartoons; bool afterCartoons, afterPhotos; PictureLibrary lib; };
    for (const Case& c : {Case{true, false, true, false, true, L::Photographs},
                          Case{true, false, false, true, true, L::Both},
                          Case{false, true, true, true, true, L::Both},
                          Case{false, true, false, true, false, L::Cartoons},
                          Case{true, true, true, false, true, L::Photographs},
                          Case{true, true, false, true, false, L::Cartoons}}) {
        Table t(kBeginner, c.cartoons && c.photos ? L::Both : c.cartoons ? L::Cartoons : L::Photographs);
        if (c.clickCartoons) t.game.clickLib16();
        else t.game.clickLib256();
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib16), c.afterCartoons);
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib256), c.afterPhotos);
        EXPECT_EQ(t.game.pictureLibrary(), c.lib);
        EXPECT_EQ(t.view.picture, "unset");  // no deal follows
    }
}

// The checks are derived from the options alone, with no click and no deal before them.
TEST(Options, LibraryChecksAtStartUp) {
    using L = PictureLibrary;
    for (auto [lib, cartoons, photos] : {std::tuple{L::Both, true, true}, std::tuple{L::Cartoons, true, false},
                                         std::tuple{L::Photographs, false, true}}) {
        Table t(kBeginner, lib);
        t.game.setLibraryChecks();
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib16), cartoons) << int(lib);
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib256), photos) << int(lib);
    }
}

TEST(Options, SwitchingToTwelveLeavesOnlyTwelveButtons) {
    Table t(kIntermediate);
    t.game.dealBoard();
    auto pairs = t.pairs();
    // One pair is matched and hidden before the switch. The new deal must bring back any of those
    // buttons that lie among the first twelve, and must hide and disable 12 to 47, which belonged
    // to the larger board.
    t.game.clickButton(pairs[0][0]);
    t.game.clickButton(pairs[0][1]);
    t.game.clickBeginner();
    EXPECT_EQ(t.game.boardSize(), kBeginner);
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(t.view.buttons[i].visible, i < 12) << i;
        EXPECT_EQ(t.view.buttons[i].enabled, i < 12) << i;
    }
    // Pairs vanish; the rest of the board stays hidden.
    t.playAllPairs();
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(t.view.buttons[i].visible) << i;
}

TEST(Options, SwitchingToFortyEightShowsAllButtons) {
    Table t(kBeginner);
    t.game.dealBoard();
    t.game.clickIntermediate();
    EXPECT_EQ(t.game.boardSize(), kIntermediate);
    EXPECT_EQ(t.view.visibleButtons(), 48);
    EXPECT_EQ(t.view.buttons[47].rect, (Rect{288, 256, 40, 40}));
}

// Choosing the size already in play must not cost the player the current game, so the open first
// pick, the picture and the log all have to stay as they were.
TEST(Options, CurrentBoardSizeChangesNothing) {
    for (BoardSize size : {kBeginner, kIntermediate}) {
        Table t(size);
        t.game.dealBoard();
        t.game.clickButton(0);
        std::string picture = t.view.picture;
        t.log.clear();
        if (size == kBeginner) t.game.clickBeginner();
        else t.game.clickIntermediate();
        EXPECT_TRUE(t.log.empty());
        EXPECT_EQ(t.view.picture, picture);
        EXPECT_EQ(t.game.firstPick(), 0);
    }
}

// What each board size means, everywhere it is used.
TEST(BoardSize, EachSizesButtonsIconsAndChampionsBlock) {
    struct Case {
        BoardSize size;
        int buttons, columns, rows, side, iconOffset, firstChampionRow, lastChampionRow, pairs;
    };
    // The champion rows are one run of twenty split by board size: 0 to 9 for 12 buttons and 10 to
    // 19 for 48.
    for (const Case& c : {Case{kBeginner, 12, 4, 3, 80, 24, 0, 9, 6},  //
                          Case{kIntermediate, 48, 8, 6, 40, 4, 10, 19, 24}}) {
        SCOPED_TRACE(c.buttons);
        const BoardLayout& l = BoardLayout::of(c.size);
        EXPECT_EQ(l.buttons, c.buttons);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_EQ(l.side, c.side);
        EXPECT_EQ(l.iconOffset, c.iconOffset);
        EXPECT_EQ(l.firstChampionRow, c.firstChampionRow);
        EXPECT_EQ(l.lastChampionRow(), c.lastChampionRow);
        EXPECT_EQ(l.pairs(), c.pairs);
        // The 32-pixel notes sit in the middle of a face; the board covers
        // the picture's 320 x 240, numbered down the columns.
        EXPECT_EQ(2 * l.iconOffset + 32, l.side);
        // Index rows - 1 is the foot of the first column and index rows is the top of the second.
        // For 80-pixel buttons that means top 56 + 240 - 80 = 216 for button 2 and left 8 + 80 =
        // 88 for button 3.
        EXPECT_EQ(l.buttonRect(0), (Rect{8, 56, l.side, l.side}));
        EXPECT_EQ(l.buttonRect(l.rows - 1).top, 56 + 240 - l.side);
        EXPECT_EQ(l.buttonRect(l.rows).left, 8 + l.side);
        EXPECT_EQ(l.buttonRect(l.buttons - 1), (Rect{8 + 320 - l.side, 56 + 240 - l.side, l.side, l.side}));
    }
}

TEST(Deal, EachCellsSoundAndEffectAreWhatItsPicksPlay) {
    Table t;
    t.random.push({0.5f, 0.25f, 0.75f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    t.game.dealBoard();
    const BoardCell cells[] = {{1, 0}, {13, 7}, {1, 0}, {2, 1}, {2, 1}, {12, 15},
                               {12, 15}, {3, 2}, {3, 2}, {13, 7}, {4, 3}, {4, 3}};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.game.board()[size_t(i)], cells[i]);
        t.log.clear();
        t.game.clickButton(i);
        ASSERT_GE(t.log.size(), 2u);
        EXPECT_EQ(t.log[0], "sound /app/" + cells[i].soundFile() + " 1");
        EXPECT_EQ(t.log[1], "reveal " + std::to_string(i) + " " + std::to_string(cells[i].effect) + " up");
        // The script was used up by the previous deal, so it is queued again before each new game;
        // without it the next board would come from zeros and no longer agree with the table
        // above.
        t.random.push({0.5f, 0.25f, 0.75f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
        t.game.newGame();  // the same board, nothing picked
    }
    EXPECT_EQ((BoardCell{7, 0}).soundFile(), "07.wav");
    EXPECT_EQ((BoardCell{24, 28}).soundFile(), "24.wav");
}

// A 48-button size the settings file spelled its own way: it plays as 48
// buttons, and choosing 48 buttons still deals a new board and names it.
TEST(Options, AnUnnamedSizeIsNamedWhenChosen) {
    Table t(kIntermediate);
    // The last two values say whether the library and the size were named. Here the size is not,
    // which is why choosing 48 buttons deals even though 48 are already in play.
    t.game.useOptions({PictureLibrary::Photographs, kIntermediate, true, false});
    t.game.dealBoard();
    EXPECT_EQ(t.view.visibleButtons(), 48);
    // A deal reseeds once and no button is picked in this test, so the number of reseeds serves as
    // a count of deals.
    const int deals = t.random.reseeds;
    t.game.clickIntermediate();
    EXPECT_EQ(t.random.reseeds, deals + 1);  // dealt anew
    EXPECT_TRUE(t.game.options().sizeNamed);
    t.game.clickIntermediate();
    EXPECT_EQ(t.random.reseeds, deals + 1);  // now the current size: nothing

    // Any choice names the option it sets, and only that one.
    Table u(kIntermediate);
    u.game.useOptions({PictureLibrary::Photographs, kIntermediate, false, false});
    u.game.clickLib256();
    EXPECT_TRUE(u.game.options().libraryNamed);
    EXPECT_FALSE(u.game.options().sizeNamed);
    // Choosing two players also counts as naming the board size, which the library click before it
    // did not.
    u.game.clickTwoPlayer();
    EXPECT_TRUE(u.game.options().sizeNamed);
}

}  // namespace
}  // namespace pairlet
