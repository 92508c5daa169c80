#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/Fakes.h"
#include "game/Game.h"
#include "sound/GameSounds.h"

namespace pairlet {
namespace {

using test::FakeSound;
using test::FakeView;
using test::ScriptedRandom;

struct Table {
    ProgramState state;
    FakeView view;
    FakeSound sound;
    ScriptedRandom random;
    Game game{state, view, random};
    GameSounds sounds{"/app/", sound};
    std::vector<std::string> log;

    explicit Table(std::string boardSize = "beginner", std::string library = "lib256") {
        state.appDir = "/app/";
        game.addListener(sounds);
        game.addListener(view);
        state.boardSize = std::move(boardSize);
        state.pictureLibrary = std::move(library);
        view.log = &log;
        sound.log = &log;
    }

    std::vector<std::vector<int>> pairs() const { return test::PairsOnBoard(game.board()); }
    void playAllPairs() {
        for (auto& idx : pairs()) {
            game.clickButton(idx[0]);
            game.clickButton(idx[1]);
        }
    }
};

std::string row(const Game& g, int i) { return g.board()[size_t(i)].first + "/" + g.board()[size_t(i)].second; }

TEST(Deal, AllZeroDrawsFillPositionsInOrder) {
    Table t;
    t.game.dealBoard();
    const char* expected[] = {"01.wav/0", "01.wav/0", "02.wav/1", "02.wav/1", "03.wav/2", "03.wav/2",
                              "04.wav/3", "04.wav/3", "05.wav/4", "05.wav/4", "06.wav/5", "06.wav/5"};
    ASSERT_EQ(t.game.board().size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(row(t.game, i), expected[i]) << i;
    EXPECT_EQ(t.state.pictureName, "01lib256");
    EXPECT_EQ(t.view.picture, "/app/01lib256.bmp");
    EXPECT_EQ(t.random.draws, 6 * 4 + 1);
    EXPECT_EQ(t.random.reseeds, 1);
}

TEST(Deal, ScriptedDrawsGiveTheHandWorkedBoard) {
    Table t;
    t.random.push({0.5f, 0.25f, 0.75f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    t.game.dealBoard();
    const char* expected[] = {"01.wav/0", "13.wav/7",  "01.wav/0", "02.wav/1", "02.wav/1", "12.wav/15",
                              "12.wav/15", "03.wav/2", "03.wav/2", "13.wav/7", "04.wav/3", "04.wav/3"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(row(t.game, i), expected[i]) << i;
}

TEST(Deal, InvariantsHoldOnBothBoards) {
    for (std::string size : {"beginner", "intermediate"}) {
        for (int round = 0; round < 20; ++round) {
            Table t(size);
            ClockRandom real;
            Game game(t.state, t.view, real);
            game.dealBoard();
            size_t n = size == "beginner" ? 12 : 48;
            ASSERT_EQ(game.board().size(), n);
            std::map<std::string, std::set<std::string>> effectsBySound;
            std::map<std::string, int> soundUses, effectUses;
            for (auto& [snd, eff] : game.board()) {
                ASSERT_EQ(snd.size(), 6u) << snd;
                int e = std::stoi(eff);
                EXPECT_TRUE(e >= 0 && e <= 28) << eff;
                effectsBySound[snd].insert(eff);
                ++soundUses[snd];
                ++effectUses[eff];
            }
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
    struct Case { std::string size; int buttons; Rect last; bool beginnerChecked; };
    for (const Case& c : {Case{"beginner", 12, {248, 216, 80, 80}, true},
                          Case{"intermediate", 48, {288, 256, 40, 40}, false},
                          Case{"Beginner", 48, {288, 256, 40, 40}, false},
                          Case{"", 48, {288, 256, 40, 40}, false}}) {
        Table t(c.size);
        t.game.dealBoard();
        EXPECT_EQ(int(t.game.board().size()), c.buttons) << c.size;
        EXPECT_EQ(t.view.visibleButtons(), c.buttons) << c.size;
        EXPECT_EQ(t.view.buttons[c.buttons - 1].rect, c.last) << c.size;
        EXPECT_EQ(t.view.buttons[0].rect, (Rect{8, 56, c.last.width, c.last.width})) << c.size;
        EXPECT_EQ(t.view.menuChecked(MenuItem::Beginner), c.beginnerChecked) << c.size;
        EXPECT_EQ(t.view.menuChecked(MenuItem::Intermediate), !c.beginnerChecked) << c.size;
        EXPECT_EQ(t.view.caption[Panel::Clicks], "Clicks: 0");
        EXPECT_EQ(t.view.caption[Panel::Matches], "Matches: 0");
    }
}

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
    struct Case { std::string library; float r; std::string picture; };
    for (const Case& c : {Case{"lib16", 0.0f, "01lib16"}, Case{"lib256", 0.5f, "06lib256"},
                          Case{"lib256", 0.999f, "12lib256"}, Case{"lib16", 0.04f, "01lib16"},
                          Case{"lib16", 0.05f, "02lib16"}, Case{"liball", 0.5f, "12lib16"},
                          Case{"liball", 0.55f, "02lib256"}, Case{"liball", 0.999f, "12lib256"},
                          Case{"photos", 0.0f, "01lib256"}, Case{"", 0.5f, "06lib256"}}) {
        Table t("beginner", c.library);
        t.random.push(std::vector<float>(24, 0.0f));
        t.random.push({c.r});
        t.game.dealBoard();
        EXPECT_EQ(t.state.pictureName, c.picture) << c.library << " " << c.r;
        EXPECT_EQ(t.view.picture, "/app/" + c.picture + ".bmp");
        EXPECT_EQ(t.state.pictureLibrary, c.library);
    }
}

TEST(Picks, PerfectGameOnTwelveButtons) {
    Table t;
    t.game.dealBoard();
    t.log.clear();
    t.playAllPairs();
    EXPECT_EQ(t.view.caption[Panel::Clicks], "Clicks: 12");
    EXPECT_EQ(t.view.caption[Panel::Matches], "Matches: 6");
    EXPECT_EQ(t.view.visibleButtons(), 0);
    ASSERT_EQ(t.view.championChecks, std::vector<int>{9});
    ASSERT_GE(t.log.size(), 2u);
    EXPECT_EQ(t.log[t.log.size() - 2], "sound /app/19.wav 0");
    EXPECT_EQ(t.log.back(), "champion 9");
    EXPECT_FALSE(t.view.busy);
}

TEST(Picks, FortyEightButtonsEndOnlyWithTheLastPair) {
    Table t("intermediate");
    t.game.dealBoard();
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
    EXPECT_EQ(t.view.caption[Panel::Clicks], "Clicks: 48");
}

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
    EXPECT_EQ(t.log, (std::vector<std::string>{"sound /app/02.wav 1", "reveal 2 1 down", "cover 0 0", "face 0 down"}));
    EXPECT_EQ(t.view.caption[Panel::Clicks], "Clicks: 2");
    EXPECT_EQ(t.view.caption[Panel::Matches], "Matches: 0");
    for (int i : {0, 2}) {
        EXPECT_TRUE(t.view.buttons[i].visible && t.view.buttons[i].enabled);
        EXPECT_EQ(t.view.buttons[i].face, Face::Down);
    }
    EXPECT_EQ(t.game.firstPick(), kNoPick);
}

TEST(Picks, ClickingTheOpenFirstPickAgainDoesNothing) {
    Table t;
    t.game.dealBoard();
    t.game.clickButton(4);
    t.log.clear();
    t.game.clickButton(4);
    t.game.clickButton(4);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.view.caption[Panel::Clicks], "Clicks: 1");
    EXPECT_EQ(t.game.firstPick(), 4);
}

TEST(Picks, ClickCountStopsAtItsLargestValue) {
    Table t;
    t.game.dealBoard();
    t.state.clickCount = 32766;
    t.game.clickButton(0);
    t.game.clickButton(2);
    EXPECT_EQ(t.state.clickCount, 32767);
    EXPECT_EQ(t.view.caption[Panel::Clicks], "Clicks: 32767");
}

TEST(Options, LibraryToggles) {
    struct Case { bool cartoons, photos; bool clickCartoons; bool afterCartoons, afterPhotos; std::string lib; };
    for (const Case& c : {Case{true, false, true, false, true, "lib256"}, Case{true, false, false, true, true, "liball"},
                          Case{false, true, true, true, true, "liball"}, Case{false, true, false, true, false, "lib16"},
                          Case{true, true, true, false, true, "lib256"}, Case{true, true, false, true, false, "lib16"}}) {
        Table t;
        t.state.pictureLibrary = c.cartoons && c.photos ? "liball" : c.cartoons ? "lib16" : "lib256";
        if (c.clickCartoons) t.game.clickLib16();
        else t.game.clickLib256();
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib16), c.afterCartoons);
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib256), c.afterPhotos);
        EXPECT_EQ(t.state.pictureLibrary, c.lib);
        EXPECT_EQ(t.view.picture, "unset");  // no deal follows
    }
}

TEST(Options, LibraryChecksAtStartUp) {
    for (auto [lib, cartoons, photos] : {std::tuple{"liball", true, true}, std::tuple{"lib16", true, false},
                                         std::tuple{"lib256", false, true}, std::tuple{"other", false, true}}) {
        Table t("beginner", lib);
        t.game.setLibraryChecks();
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib16), cartoons) << lib;
        EXPECT_EQ(t.view.menuChecked(MenuItem::Lib256), photos) << lib;
    }
}

TEST(Options, SwitchingToTwelveLeavesOnlyTwelveButtons) {
    Table t("intermediate");
    t.game.dealBoard();
    auto pairs = t.pairs();
    t.game.clickButton(pairs[0][0]);
    t.game.clickButton(pairs[0][1]);
    t.game.clickBeginner();
    EXPECT_EQ(t.state.boardSize, "beginner");
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(t.view.buttons[i].visible, i < 12) << i;
        EXPECT_EQ(t.view.buttons[i].enabled, i < 12) << i;
    }
    // Pairs vanish; the rest of the board stays hidden.
    t.playAllPairs();
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(t.view.buttons[i].visible) << i;
}

TEST(Options, SwitchingToFortyEightShowsAllButtons) {
    Table t("beginner");
    t.game.dealBoard();
    t.game.clickIntermediate();
    EXPECT_EQ(t.state.boardSize, "intermediate");
    EXPECT_EQ(t.view.visibleButtons(), 48);
    EXPECT_EQ(t.view.buttons[47].rect, (Rect{288, 256, 40, 40}));
}

TEST(Options, CurrentBoardSizeChangesNothing) {
    for (std::string size : {"beginner", "intermediate"}) {
        Table t(size);
        t.game.dealBoard();
        t.game.clickButton(0);
        std::string picture = t.view.picture;
        t.log.clear();
        if (size == "beginner") t.game.clickBeginner();
        else t.game.clickIntermediate();
        EXPECT_TRUE(t.log.empty());
        EXPECT_EQ(t.view.picture, picture);
        EXPECT_EQ(t.game.firstPick(), 0);
    }
}

}  // namespace
}  // namespace pairlet
