/*
 * Pins down which events a game tells its listener, and in what order. Each test starts from a
 * one-player beginner table, drives the game by direct calls and compares the recorded lines as
 * text. The log grows until it is cleared, so a test clears it before a step whose lines it checks
 * by position.
 */
#include <gtest/gtest.h>

#include "support/Fakes.h"
#include "support/EventRecorder.h"
#include "game/Game.h"

namespace pairlet {
namespace {

using test::FakeView;
using test::Log;
using test::PairsOnBoard;
using test::ScriptedRandom;

struct Table {
    // The view and the random source stand before the game, which is built from them, because
    // members are constructed in declaration order.
    FakeView view;
    ScriptedRandom random{{}, 0.37f};
    Game game{"/app/", view, random};
    test::EventRecorder heard;

    Table() {
        game.useOptions({PictureLibrary::Cartoons, BoardSize::Beginner});
        game.addListener(heard);
        game.layOutOnePlayer();
    }
};

TEST(Events, ADealTellsThePictureCoveredAndEachPairUncoversMore) {
    Table t;
    t.game.dealBoard();
    const std::string picture = t.game.pictureName();
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(t.heard.log, (Log{"dealt 12", "uncovered " + picture + " 0/6"}));

    t.heard.log.clear();
    const auto pairs = PairsOnBoard(t.game.board());
    for (const auto& pair : pairs) {
        t.game.clickButton(pair[0]);
        t.game.clickButton(pair[1]);
    }
    ASSERT_EQ(t.heard.log.size(), 13u);
    EXPECT_EQ(t.heard.log[0], "matched 1 5");
    EXPECT_EQ(t.heard.log[1], "uncovered " + picture + " 1/6");
    EXPECT_EQ(t.heard.log[10], "matched 6 0");
    EXPECT_EQ(t.heard.log[11], "uncovered " + picture + " 6/6");
    EXPECT_EQ(t.heard.log[12], "won 12");
}

TEST(Events, TheModeIsToldBeforeItsBoardAndTheTwoPlayerBoardSaysWhoStarts) {
    Table t;
    t.game.dealBoard();
    t.heard.log.clear();
    t.game.clickTwoPlayer();
    const std::string picture = t.game.pictureName();
    EXPECT_EQ(t.heard.log, (Log{"mode 2", "dealt 48", "first 1", "uncovered " + picture + " 0/24"}));

    // A match scores, then uncovers; a right guess uncovers the whole picture.
    t.heard.log.clear();
    const auto pairs = PairsOnBoard(t.game.board());
    t.game.clickButton(pairs[0][0]);
    t.game.clickButton(pairs[0][1]);
    t.game.guessJudged(true);
    EXPECT_EQ(t.heard.log, (Log{"matched 1 23", "scored 1 1", "uncovered " + picture + " 1/24", "right",
                                "uncovered " + picture + " 24/24", "over"}));

    // The guesser won: the next board starts with that player.
    t.heard.log.clear();
    t.game.newGame();
    EXPECT_EQ(t.heard.log[1], "first 1");

    t.heard.log.clear();
    t.game.clickTwoPlayer();
    // Going back to one player keeps the 48 buttons but names no starting player.
    EXPECT_EQ(t.heard.log, (Log{"mode 1", "dealt 48", "uncovered " + t.game.pictureName() + " 0/24"}));
}

TEST(Events, TheLastWinnerStartsTheNextTwoPlayerBoard) {
    Table t;
    t.game.dealBoard();
    t.game.clickTwoPlayer();
    // Passing the turn makes player 2 the guesser, so the result differs from the first board,
    // which player 1 starts.
    t.game.passTurn();
    t.game.guessJudged(true);  // player 2 names the picture
    t.heard.log.clear();
    t.game.newGame();
    EXPECT_EQ(t.heard.log[1], "first 2");
}

}  // namespace
}  // namespace pairlet
