/*
 * Checks how clue text becomes lists of clues per picture, and how many of them a player may read
 * as pairs are found. Text goes through parse into a book keyed by picture name, and readableOf
 * cuts a picture's list to the number that readable works out.
 */
#include <gtest/gtest.h>

#include "game/Clues.h"

namespace pairlet {
namespace {

TEST(Clues, ReadInOrderPerPictureSkippingCommentsAndBlanks) {
    // Padding and carriage returns are trimmed from clues and from names in brackets, so "[
    // 02lib256 ]" is looked up as 02lib256.
    const PictureClues book = PictureClues::parse(
        "# a comment\n"
        "[01lib16]\r\n"
        "  an animal  \r\n"
        "\n"
        "it is slow\n"
        "# not a clue\n"
        "[ 02lib256 ]\n"
        "feathers\n");
    EXPECT_EQ(book.of("01lib16"), (std::vector<std::string>{"an animal", "it is slow"}));
    EXPECT_EQ(book.of("02lib256"), (std::vector<std::string>{"feathers"}));
    EXPECT_TRUE(book.of("03lib16").empty());
    EXPECT_EQ(book.pictures(), (std::vector<std::string>{"01lib16", "02lib256"}));
    EXPECT_TRUE(PictureClues::parse("orphan line before any picture\n").pictures().empty());
    EXPECT_TRUE(PictureClues::load("/nonexistent/clues.txt").pictures().empty());
}

TEST(Clues, OneMoreBecomesReadableForEachShareUncovered) {
    struct Case {
        int clues, found, pairs, readable;
    };
    // The rows fit found * (clues + 1) / pairs, rounded down and capped at clues: with six clues,
    // 20 of 24 pairs gives 140 / 24 = 5 and 21 gives 147 / 24 = 6.
    const Case cases[] = {
        // Six clues on the 12-button board: one per pair found.
        {6, 0, 6, 0}, {6, 1, 6, 1}, {6, 3, 6, 3}, {6, 5, 6, 5}, {6, 6, 6, 6},
        // Six clues on the 48-button board: seven shares of about 3.4 pairs.
        {6, 3, 24, 0}, {6, 4, 24, 1}, {6, 6, 24, 1}, {6, 7, 24, 2}, {6, 14, 24, 4}, {6, 20, 24, 5},
        {6, 21, 24, 6}, {6, 24, 24, 6},
        // Five clues: one every four pairs.
        {5, 3, 24, 0}, {5, 4, 24, 1}, {5, 19, 24, 4}, {5, 20, 24, 5}, {5, 24, 24, 5},
        // Nothing to read.
        {0, 24, 24, 0}, {6, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureClues::readable(c.clues, c.found, c.pairs), c.readable)
            << c.clues << " clues, " << c.found << " of " << c.pairs << " pairs";

    // Five clues make six shares of four pairs, so 8 of 24 opens the first two.
    const PictureClues book = PictureClues::parse("[x]\na\nb\nc\nd\ne\n");
    EXPECT_EQ(book.readableOf("x", 8, 24), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(book.readableOf("y", 24, 24).empty());
}

}  // namespace
}  // namespace pairlet
