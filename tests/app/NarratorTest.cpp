/*
 * Plays short scripts of game events into a GameNarrator through its GameListener methods and
 * compares the sentences it hands to its callback with the exact text expected. The narrator keeps
 * state between events (a click count waiting to be told, one or two players, the clues already
 * given), so the order of calls within a script matters and each script gets a narrator of its
 * own. Two further tests check that the picture's answer is not spoken and that the review,
 * computed from a plain Standing value rather than from events, is a single sentence.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include "app/GameNarrator.h"

namespace pairlet {
namespace {

// The member order matters: narrator is built last, from clues and with a callback that writes to
// said, so both must exist before it. The callback holds this, so a copied or moved Heard would
// still write to the first one's list.
struct Heard {
    // The name in brackets is the picture id that the scripts pass to pictureUncovered; the five
    // lines below it are its clues in the order they are spoken.
    PictureClues clues = PictureClues::parse("[05lib256]\na machine\nfour wheels\nred\nfast\nhelmet\n");
    QStringList said;
    GameNarrator narrator{[this](const QString& s) { said << s; }, clues};
};

// Each case: the events as the game tells them, and every sentence spoken.
struct Case {
    // Printed only when the comparison fails, to tell which row it was.
    const char* what;
    std::function<void(GameListener&)> events;
    QStringList spoken;
};

TEST(Narrator, OneShortSentenceForEachEventInTheOrderOfTheGame) {
    const Case cases[] = {
        {"a deal", [](GameListener& l) { l.dealt(12); }, {"New game, 12 buttons."}},
        {"a first pick, its click told after it",
         [](GameListener& l) {
             // The count arrives before the pick but is spoken after it, so the narrator has to
             // hold it until the pick has its sentence.
             l.clicksCounted(1);
             l.picked(4, "07.wav");
         },
         {"Face up.", "1 click."}},
        {"a mismatch: the second pick is told by its outcome",
         [](GameListener& l) {
             l.clicksCounted(1);
             l.picked(4, "07.wav");
             // The second pick has no "Face up." of its own: its count waits through picked as
             // well and is spoken after "No match."
             l.clicksCounted(2);
             l.picked(5, "09.wav");
             l.mismatched(4, 5);
         },
         {"Face up.", "1 click.", "No match.", "2 clicks."}},
        {"a match",
         [](GameListener& l) {
             l.picked(4, "07.wav");
             l.clicksCounted(8);
             l.picked(9, "07.wav");
             l.matched(4, 9, 1, 5);
         },
         {"Face up.", "Match! 1 pair found, 5 left.", "8 clicks."}},
        {"more pairs", [](GameListener& l) { l.matched(1, 2, 3, 21); }, {"Match! 3 pairs found, 21 left."}},
        {"the last pair and the win",
         [](GameListener& l) {
             // Zero pairs left selects the "All 6 pairs found" wording instead of "6 pairs found,
             // 0 left".
             l.matched(1, 2, 6, 0);
             l.won(18, 9);
         },
         {"Match! All 6 pairs found.", "You won in 18 clicks!"}},
        {"a one-click win", [](GameListener& l) { l.won(1, 9); }, {"You won in 1 click!"}},
        {"a new champion", [](GameListener& l) { l.championFiled(3, 18); }, {"New champion: number 3 of 10, 18 clicks."}},
        {"two players", [](GameListener& l) { l.modeChanged(true); }, {"Two-player competition."}},
        {"one player", [](GameListener& l) { l.modeChanged(false); }, {"One player."}},
        {"who starts", [](GameListener& l) { l.firstToPlay(Player::Two); }, {"Player 2 to play."}},
        {"a score", [](GameListener& l) { l.scored(Player::One, 1); }, {"Player 1 has 1 pair."}},
        {"scores", [](GameListener& l) { l.scored(Player::Two, 4); }, {"Player 2 has 4 pairs."}},
        {"the turn", [](GameListener& l) { l.turnPassed(Player::One); }, {"Player 1 to play."}},
        {"a wrong guess", [](GameListener& l) { l.guessed(Player::Two, false); }, {"Player 2 guessed wrong."}},
        {"a right guess", [](GameListener& l) { l.guessed(Player::One, true); }, {"Player 1 guessed right!"}},
        {"player 1 wins", [](GameListener& l) { l.competitionOver(Winner::Player1); }, {"Game over: Player 1 wins."}},
        {"player 2 wins", [](GameListener& l) { l.competitionOver(Winner::Player2); }, {"Game over: Player 2 wins."}},
        {"a tie", [](GameListener& l) { l.competitionOver(Winner::Tie); }, {"Game over: a tie."}},
        {"one player hears no clues",
         [](GameListener& l) {
             // No modeChanged comes first, so this also fixes one player as the narrator's
             // starting mode.
             l.pictureUncovered("05lib256", 0, 6);
             l.pictureUncovered("05lib256", 3, 6);
         },
         {}},
        {"two players hear each clue once, as it becomes readable",
         [](GameListener& l) {
             l.modeChanged(true);
             l.dealt(48);
             // By 12 of 24 three of the five clues have been told, while "fast" and "helmet" are
             // still held back. Further calls for the same picture must not repeat a clue.
             l.pictureUncovered("05lib256", 0, 24);
             l.pictureUncovered("05lib256", 3, 24);
             l.pictureUncovered("05lib256", 4, 24);
             l.pictureUncovered("05lib256", 5, 24);
             l.pictureUncovered("05lib256", 12, 24);
         },
         {"Two-player competition.", "New game, 48 buttons.", "Clue: a machine.", "Clue: four wheels.",
          "Clue: red."}},
        {"no clue once the picture shows whole",
         [](GameListener& l) {
             l.modeChanged(true);
             // Without the check for a whole picture, all five clues would be due here.
             l.pictureUncovered("05lib256", 24, 24);
         },
         {"Two-player competition."}},
        {"a new deal starts the clues again",
         [](GameListener& l) {
             l.modeChanged(true);
             l.pictureUncovered("05lib256", 4, 24);
             l.dealt(48);
             // The same call as before the deal: it speaks again only because dealt forgets which
             // clues were told.
             l.pictureUncovered("05lib256", 4, 24);
         },
         {"Two-player competition.", "Clue: a machine.", "New game, 48 buttons.", "Clue: a machine."}},
        {"a picture without clues", [](GameListener& l) {
             // This id has no section in Heard's clues, so even a half uncovered picture stays
             // silent.
             l.modeChanged(true);
             l.pictureUncovered("01lib16", 12, 24);
         },
         {"Two-player competition."}},
    };
    for (const Case& c : cases) {
        // A fresh narrator for each row, so that no mode, held count or told clue carries over.
        Heard h;
        c.events(h.narrator);
        // Joining the lists shows a missing, extra or misplaced sentence in one readable line; an
        // empty list joins to an empty string.
        EXPECT_EQ(h.said.join(" | ").toStdString(), c.spoken.join(" | ").toStdString()) << c.what;
    }
}

TEST(Narrator, NeverSaysThePicturesAnswer) {
    Heard h;
    h.narrator.modeChanged(true);
    // Steps through every count from nothing to the whole picture, so each stage at which a clue
    // could be spoken is passed.
    for (int found = 0; found <= 24; ++found) h.narrator.pictureUncovered("05lib256", found, 24);
    h.narrator.guessed(Player::One, true);
    h.narrator.competitionOver(Winner::Player1);
    // Upper case makes the search ignore case. It also matches inside longer words, so the sample
    // clues must not contain these letters.
    for (const QString& s : h.said) EXPECT_FALSE(s.toUpper().contains("CAR")) << s.toStdString();
}

// The review key's one sentence for each state of a game.
TEST(Narrator, TheReviewSaysWhereTheGameStandsInOneSentence) {
    using S = GameNarrator::Standing;
    struct Case {
        const char* what;
        // For one player the values are mode, pairs on the board, clicks and pairs found: 6, 12, 3
        // gives 12 clicks, 3 found and 6 - 3 = 3 left. The two-player rows add whose turn it is,
        // both scores, whether the game is over, and the clues.
        S standing;
        const char* said;
    };
    const Case cases[] = {
        {"one player, fresh", S{false, 6, 0, 0}, "0 clicks, 0 pairs found, 6 left."},
        {"one player, one click", S{false, 6, 1, 0}, "1 click, 0 pairs found, 6 left."},
        {"one player, mid", S{false, 6, 12, 3}, "12 clicks, 3 pairs found, 3 left."},
        {"one player, one pair", S{false, 24, 5, 1}, "5 clicks, 1 pair found, 23 left."},
        {"one player, late", S{false, 24, 61, 23}, "61 clicks, 23 pairs found, 1 left."},
        {"one player, won", S{false, 6, 18, 6}, "18 clicks, 6 pairs found, 0 left."},
        {"two players, player 1 starts", S{true, 24, 0, 0, Player::One, 0, 0, false, {}},
         "Player 1 to play; Player 1 has 0 pairs, Player 2 has 0 pairs; no clues yet."},
        {"two players, player 2's turn, a clue", S{true, 24, 0, 0, Player::Two, 4, 1, false, {"an animal"}},
         "Player 2 to play; Player 1 has 4 pairs, Player 2 has 1 pair; clues: an animal."},
        {"two players, player 1's turn, clues",
         S{true, 24, 0, 0, Player::One, 1, 9, false, {"an animal", "black stripes"}},
         "Player 1 to play; Player 1 has 1 pair, Player 2 has 9 pairs; clues: an animal, black stripes."},
        {"two players, over", S{true, 24, 0, 0, Player::Two, 13, 11, true, {"an animal", "black stripes"}},
         "Game over; Player 1 has 13 pairs, Player 2 has 11 pairs; clues: an animal, black stripes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString said = GameNarrator::review(c.standing);
        EXPECT_EQ(said.toStdString(), c.said);
        // The parts are divided by semicolons and commas, so the only full stop is the one at the
        // end.
        EXPECT_EQ(said.count(QLatin1Char('.')), 1) << "one sentence";
    }
}

}  // namespace
}  // namespace pairlet
