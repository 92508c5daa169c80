// The board's sounds heard from their columns, as the game's sounds ask.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "support/GameTable.h"

namespace pairlet {
namespace {

// Every button of both boards: its column (the buttons are numbered down the
// columns) is where its sound is heard from; off, nothing is placed.
TEST(SoundPositions, EachButtonIsHeardFromItsColumnOnBothBoards) {
    for (BoardSize size : {BoardSize::Beginner, BoardSize::Intermediate}) {
        const BoardLayout& layout = BoardLayout::of(size);
        SCOPED_TRACE(layout.buttons);
        test::GameTable t(size);
        t.game.layOutOnePlayer();
        t.game.dealBoard();
        t.game.clickButton(0);
        EXPECT_TRUE(t.sound.pans.empty());  // off: no place asked for
        t.sounds.setPositions(true);
        EXPECT_TRUE(t.sound.stereo);
        t.game.newGame();
        for (int i = 0; i < layout.buttons; ++i) {
            t.sound.pans.clear();
            t.game.clickButton(i);
            ASSERT_EQ(t.sound.pans.size(), 1u) << "button " << i;
            EXPECT_DOUBLE_EQ(t.sound.pans[0], Pan::ofColumn(i / layout.rows, layout.columns).position) << "button " << i;
            t.game.newGame();  // each a first pick
        }
        t.sounds.setPositions(false);
        EXPECT_FALSE(t.sound.stereo);
    }
}

// The win's fanfare and the buzzer are not placed: they stay in the middle.
TEST(SoundPositions, TheWinIsHeardFromTheMiddle) {
    test::GameTable t;
    t.game.layOutOnePlayer();
    t.game.dealBoard();
    t.sounds.setPositions(true);
    t.playAllPairs();
    EXPECT_EQ(t.sound.pans.size(), 12u);  // the picks only
    EXPECT_EQ(t.sound.played.back(), std::make_pair(std::string("/app/") + GameSounds::kFanfare, 0));
}

}  // namespace
}  // namespace pairlet
