/*
 * Exercises the two-player competition by driving a Game through its public calls and reading back
 * what the view shows and which sound was played last. Match builds on GameTable, which supplies
 * the game, view and sound, and goes through a one-player deal before switching the competition
 * on. Its helpers then bring a game to a chosen score or force a mismatch, and the tests check
 * turns, the Guess button, the winner's blink and who starts next. Every test case builds its own
 * Match, so no state carries over between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "support/GameTable.h"
#include "game/Game.h"

namespace pairlet {
namespace {

using test::Counted;

// A competition just switched on, player 1 to play.
struct Match : test::GameTable {
    // The default size matters: the first test starts from Beginner and expects the switch alone
    // to move the board to Intermediate.
    explicit Match(BoardSize size = BoardSize::Beginner) : GameTable(size) {
        game.layOutOnePlayer();
        game.dealBoard();
        game.clickTwoPlayer();
    }
    // Player 1 finds the first p1 pairs, player 2 the next p2.
    void score(int p1, int p2) {
        // The list is taken once and indexed across both players' shares, so call this on a fresh
        // deal with p1 + p2 no larger than the number of pairs, which is 24 on the 48-button
        // board.
        auto all = pairs();
        for (int i = 0; i < p1 + p2; ++i) {
            // Passes only when the player to move is not the one due to score; a match keeps the
            // turn, so one pass per change of player is enough. With score(13, 11) player 1 takes
            // pairs 0 to 12, the turn passes once at i = 13, and player 2 takes the rest and is
            // left with the turn.
            if ((game.turn() == Player::One) != (i < p1)) game.passTurn();
            match(all[size_t(i)]);
        }
    }
    void miss() {
        auto p = pairs();
        // Two buttons still on the board with different sounds.
        std::vector<int> open;
        // Takes one button from each pair still showing, so the first two entries can never match.
        // At least two pairs must remain, or there is no open[1].
        for (auto& pr : p)
            if (view.buttons[pr[0]].visible) open.push_back(pr[0]);
        game.clickButton(open[0]);
        game.clickButton(open[1]);
    }
    // Reads the turn from the lit panel rather than from game.turn(), so tests using it check what
    // the players see. It stops telling the turn once the winner's blink recolours the panels.
    bool player1Turn() const { return view.panelColour(Panel::Player1) == Colour::Red; }
};

TEST(TwoPlayer, SwitchingOnLaysOutTheCompetition) {
    Match m(BoardSize::Beginner);
    EXPECT_TRUE(m.game.twoPlayerMode());
    EXPECT_EQ(m.game.boardSize(), BoardSize::Intermediate);
    EXPECT_EQ(m.view.visibleButtons(), 48);
    EXPECT_TRUE(m.view.menuChecked(MenuItem::TwoPlayer));
    EXPECT_TRUE(m.view.menuChecked(MenuItem::Intermediate));
    EXPECT_FALSE(m.view.menuChecked(MenuItem::Beginner));
    for (MenuItem item : {MenuItem::Beginner, MenuItem::Intermediate, MenuItem::HighScores})
        EXPECT_FALSE(m.view.menuEnabled[item]);
    const std::map<Command, Rect> commands = {{Command::NewGame, {0, 0, 126, 49}},
                                              {Command::Guess, {125, 0, 88, 49}},
                                              {Command::Goodbye, {211, 0, 126, 49}}};
    for (auto& [c, r] : commands) {
        EXPECT_EQ(m.view.commandRect[c], r);
        EXPECT_TRUE(m.view.commandVisible[c]);
    }
    // The four panels tile the 337-pixel width without gaps: 104 + 65 + 65 + 103. The buttons
    // above end at the same edge, 211 + 126, but overlap their neighbours by a pixel or two.
    const std::map<Panel, Rect> panels = {{Panel::Clicks, {0, 304, 104, 41}},
                                          {Panel::Player1, {104, 304, 65, 41}},
                                          {Panel::Player2, {169, 304, 65, 41}},
                                          {Panel::Matches, {234, 304, 103, 41}}};
    for (auto& [p, r] : panels) {
        EXPECT_EQ(m.view.panelRect[p], r);
        EXPECT_TRUE(m.view.panelVisible[p]);
    }
    EXPECT_TRUE(m.view.commandEnabled[Command::Guess]);
    EXPECT_TRUE(m.player1Turn());
    EXPECT_EQ(m.view.panelColour(Panel::Player2), Colour::WindowText);
    EXPECT_EQ(m.view.count[Panel::Clicks], (Counted{Count::NewScore, 0}));
    EXPECT_EQ(m.view.count[Panel::Matches], (Counted{Count::NewScore, 0}));
}

TEST(TwoPlayer, SwitchingOffRestoresTheOnePlayerLayout) {
    Match m;
    m.game.clickTwoPlayer();
    EXPECT_FALSE(m.game.twoPlayerMode());
    // The board stays Intermediate; switching off does not bring back the Beginner size the game
    // had before.
    EXPECT_EQ(m.game.boardSize(), BoardSize::Intermediate);
    EXPECT_EQ(m.view.visibleButtons(), 48);
    for (MenuItem item : {MenuItem::Beginner, MenuItem::Intermediate, MenuItem::HighScores})
        EXPECT_TRUE(m.view.menuEnabled[item]);
    EXPECT_EQ(m.view.commandRect[Command::NewGame], (Rect{0, 0, 169, 49}));
    EXPECT_EQ(m.view.commandRect[Command::Goodbye], (Rect{168, 0, 169, 49}));
    EXPECT_EQ(m.view.panelRect[Panel::Clicks], (Rect{0, 304, 169, 41}));
    EXPECT_EQ(m.view.panelRect[Panel::Matches], (Rect{169, 304, 168, 41}));
    EXPECT_FALSE(m.view.commandVisible[Command::Guess]);
    EXPECT_FALSE(m.view.commandEnabled[Command::Guess]);
    EXPECT_FALSE(m.view.panelVisible[Panel::Player1]);
    EXPECT_FALSE(m.view.panelVisible[Panel::Player2]);
    EXPECT_EQ(m.view.count[Panel::Clicks], (Counted{Count::Clicks, 0}));
}

TEST(TwoPlayer, MatchKeepsTheTurnAndMismatchPassesIt) {
    Match m;
    auto pairs = m.pairs();
    m.match(pairs[0]);
    EXPECT_TRUE(m.player1Turn());
    // In this mode the Clicks panel carries player 1's score and the Matches panel player 2's.
    EXPECT_EQ(m.view.count[Panel::Clicks], (Counted{Count::Score, 1}));
    EXPECT_EQ(m.game.matchesOf(Player::One), 1);
    m.miss();
    EXPECT_FALSE(m.player1Turn());
    EXPECT_EQ(m.view.panelColour(Panel::Player2), Colour::Red);
    // The mismatch used one button of pairs[1] and one of pairs[2] but left both pairs on the
    // board, so player 2 can still match pairs[1].
    m.match(pairs[1]);
    EXPECT_EQ(m.view.count[Panel::Matches], (Counted{Count::Score, 1}));
    EXPECT_EQ(m.game.matchesOf(Player::Two), 1);
    EXPECT_EQ(m.game.matchesOf(Player::One), 1);
    EXPECT_EQ(m.game.clicks(), 0);  // no click is counted in this mode
}

TEST(TwoPlayer, GuessButtonThroughATurnAndAfterTheLastMatch) {
    Match m;
    auto pairs = m.pairs();
    m.game.clickButton(pairs[0][0]);
    // Guessing is shut while a turn is half done: the first click disables the button and the
    // second enables it again.
    EXPECT_FALSE(m.view.commandEnabled[Command::Guess]);
    m.game.clickButton(pairs[0][1]);
    EXPECT_TRUE(m.view.commandEnabled[Command::Guess]);
    // Starts at 1 because pair 0 was matched by the two clicks above.
    for (size_t i = 1; i < pairs.size(); ++i) m.match(pairs[i]);
    EXPECT_FALSE(m.view.commandEnabled[Command::Guess]);
    EXPECT_TRUE(m.view.timer);
    EXPECT_EQ(m.sound.played.back(), (std::pair<std::string, int>{"/app/19.wav", 0}));
    // A new game keeps it disabled until a turn is completed.
    m.game.newGame();
    EXPECT_FALSE(m.view.commandEnabled[Command::Guess]);
    // A mismatch completes a turn as well as a match does.
    m.miss();
    EXPECT_TRUE(m.view.commandEnabled[Command::Guess]);
}

// Lit panels on two ticks in a row, for each outcome.
TEST(TwoPlayer, WinnerBlink) {
    using C = Colour;
    struct Case {
        int p1, p2;
        std::optional<Player> guess;  // who then names the picture
        Game::Winner winner;
        // Only the panels listed are checked. The winner's name panel is lit after tick 1 and the
        // score panel after tick 2; a tie lights both players' panels together.
        std::map<Panel, C> first, second;  // after tick 1 (phase false) and tick 2
    };
    // The first three cases share out all 24 pairs, so the last match ends the game. The fourth
    // stops at 11 pairs and ends by a right guess, which wins for player 2 despite trailing 2 to
    // 9.
    const Case cases[] = {
        {13, 11, {}, Game::Winner::Player1,
         {{Panel::Clicks, C::WindowText}, {Panel::Player1, C::Red}, {Panel::Player2, C::WindowText}},
         {{Panel::Clicks, C::Red}, {Panel::Player1, C::WindowText}}},
        {11, 13, {}, Game::Winner::Player2,
         {{Panel::Matches, C::WindowText}, {Panel::Player2, C::Red}, {Panel::Player1, C::WindowText}},
         {{Panel::Matches, C::Red}, {Panel::Player2, C::WindowText}}},
        {12, 12, {}, Game::Winner::Tie,
         {{Panel::Clicks, C::WindowText}, {Panel::Matches, C::WindowText}, {Panel::Player1, C::Red}, {Panel::Player2, C::Red}},
         {{Panel::Clicks, C::Red}, {Panel::Matches, C::Red}, {Panel::Player1, C::WindowText}, {Panel::Player2, C::WindowText}}},
        {9, 2, Player::Two, Game::Winner::Player2,
         {{Panel::Matches, C::WindowText}, {Panel::Player2, C::Red}}, {{Panel::Matches, C::Red}}},
    };
    for (const Case& c : cases) {
        Match m;
        m.score(c.p1, c.p2);
        if (c.guess) {
            // A guess is credited to whoever has the turn, so the turn must be with the guesser
            // before it is judged.
            if (m.game.turn() != *c.guess) m.game.passTurn();
            m.game.guessJudged(true);
        }
        ASSERT_TRUE(m.game.over());
        // Both name panels start red, so a loser's panel found in the window text colour must have
        // been put out by the tick, not left that way by the last turn.
        m.view.setPanelColour(Panel::Player1, C::Red);
        m.view.setPanelColour(Panel::Player2, C::Red);
        EXPECT_EQ(m.game.winner(), c.winner) << c.p1 << ":" << c.p2;
        bool phase = m.game.blinkPhase();
        ASSERT_FALSE(phase);
        m.game.winnerTick();
        for (auto& [p, col] : c.first) EXPECT_EQ(m.view.panelColour(p), col) << c.p1 << ":" << c.p2 << " panel " << int(p);
        m.game.winnerTick();
        for (auto& [p, col] : c.second) EXPECT_EQ(m.view.panelColour(p), col) << c.p1 << ":" << c.p2 << " panel " << int(p);
        // Two ticks make a full cycle, bringing the phase back to false.
        EXPECT_FALSE(m.game.blinkPhase());
    }
}

TEST(TwoPlayer, StartingPlayerOfTheNextGame) {
    using P = Player;
    struct Case { std::optional<Player> guess; int p1, p2; bool blinking; bool player1Starts; };
    // A right guesser starts the next game even when behind, as at 1:5; otherwise the higher score
    // starts, and player 1 on a tie. Player 2 always scores last here, so 3:2 giving player 1 the
    // start shows that the score decides, not the turn left over. The last two cases show the same
    // rule for a game abandoned midway.
    for (const Case& c : {Case{P::Two, 5, 1, true, false}, Case{P::One, 1, 5, true, true},
                          Case{{}, 3, 4, true, false}, Case{{}, 4, 4, true, true},
                          Case{{}, 2, 3, false, false}, Case{{}, 3, 2, false, true}}) {
        Match m;
        m.score(c.p1, c.p2);
        if (c.guess) {
            // A right guess starts the blink.
            if (m.game.turn() != *c.guess) m.game.passTurn();
            m.game.guessJudged(true);
        } else if (c.blinking) {
            // Ends the game directly, without having to clear the board: 3:4 leaves 17 of the 24
            // pairs unfound.
            m.game.startWinnerBlink();
        }
        ASSERT_EQ(m.game.over(), c.blinking);
        m.game.newGame();
        const int guesser = c.guess ? int(*c.guess) + 1 : 0;
        EXPECT_EQ(m.player1Turn(), c.player1Starts) << guesser << " " << c.p1 << ":" << c.p2;
        // Checked along with player 1's panel so that both being lit, or neither, fails.
        EXPECT_EQ(m.view.panelColour(Panel::Player2) == Colour::Red, !c.player1Starts);
        EXPECT_EQ(m.game.guessWinner(), std::nullopt);
        EXPECT_FALSE(m.view.timer);
        EXPECT_EQ(m.view.count[Panel::Clicks], (Counted{Count::NewScore, 0}));
    }
}

TEST(TwoPlayer, RightGuessWinsAndWrongGuessPassesTheTurn) {
    Match m;
    m.game.guessJudged(false);
    EXPECT_EQ(m.sound.played.back(), (std::pair<std::string, int>{"/app/01.wav", 0}));
    EXPECT_FALSE(m.player1Turn());
    EXPECT_EQ(m.game.guessWinner(), std::nullopt);
    // The wrong guess handed the turn to player 2, so this right one is player 2's. It wins at 0:0
    // and empties the board with no pair matched.
    m.game.guessJudged(true);
    EXPECT_EQ(m.game.guessWinner(), Player::Two);
    EXPECT_EQ(m.view.visibleButtons(), 0);
    EXPECT_EQ(m.sound.played.back(), (std::pair<std::string, int>{"/app/19.wav", 0}));
    EXPECT_TRUE(m.view.timer);
    EXPECT_FALSE(m.view.commandEnabled[Command::Guess]);
    EXPECT_EQ(m.game.winner(), Game::Winner::Player2);
}

// The right guess starts the blink timer; leaving the mode must stop it and forget the guesser, so
// that switching back on begins cleanly with player 1.
TEST(TwoPlayer, SwitchingOffDuringTheBlinkStopsIt) {
    Match m;
    m.game.guessJudged(true);
    m.game.clickTwoPlayer();
    EXPECT_FALSE(m.view.timer);
    EXPECT_EQ(m.game.guessWinner(), std::nullopt);
    EXPECT_EQ(m.view.panelColour(Panel::Clicks), Colour::WindowText);
    m.game.clickTwoPlayer();
    EXPECT_TRUE(m.player1Turn());
}

}  // namespace
}  // namespace pairlet
