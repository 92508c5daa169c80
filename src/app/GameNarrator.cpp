/*
 * Turns the game's events into short sentences, handed to say_ as the events come. The click count
 * is held back: clicksCounted stores its text, and the next first pick, match or mismatch speaks
 * it after its own result. open_ tells a first pick from a second, and cluesTold_ keeps a clue
 * from being told twice in one deal.
 */
#include "app/GameNarrator.h"

#include <algorithm>

namespace pairlet {

namespace {

QString playerName(Player p) { return p == Player::One ? QStringLiteral("Player 1") : QStringLiteral("Player 2"); }

QString counted(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

}  // namespace

void GameNarrator::dealt(int buttons) {
    // A deal resets the pick and the clues told, but not twoPlayer_, which lasts until
    // modeChanged.
    open_ = false;
    cluesTold_ = 0;
    say_(QStringLiteral("New game, %1 buttons.").arg(buttons));
}

void GameNarrator::firstToPlay(Player player) { say_(playerName(player) + QStringLiteral(" to play.")); }

void GameNarrator::picked(int, const std::string&) {
    // A second pick is told by its match or mismatch.
    if (!open_) {
        say_(QStringLiteral("Face up."));
        sayClicks();
    }
    // Two picks in a row bring this back to false; matched and mismatched clear it as well.
    open_ = !open_;
}

// Told after what the click did: "Face up. 3 clicks."
void GameNarrator::clicksCounted(int clicks) { clicks_ = counted(clicks, "click.", "clicks."); }

void GameNarrator::sayClicks() {
    // Clearing the text below makes each count heard once; with no new count stored, nothing is
    // said.
    if (clicks_.isEmpty()) return;
    say_(clicks_);
    clicks_.clear();
}

void GameNarrator::matched(int, int, int pairsFound, int pairsLeft) {
    open_ = false;
    if (pairsLeft == 0) say_(QStringLiteral("Match! All %1 pairs found.").arg(pairsFound));
    else say_(QStringLiteral("Match! %1 found, %2 left.").arg(counted(pairsFound, "pair", "pairs")).arg(pairsLeft));
    sayClicks();
}

void GameNarrator::mismatched(int, int) {
    open_ = false;
    say_(QStringLiteral("No match."));
    sayClicks();
}

void GameNarrator::scored(Player player, int matches) {
    say_(playerName(player) + QStringLiteral(" has ") + counted(matches, "pair.", "pairs."));
}

void GameNarrator::turnPassed(Player toPlay) { say_(playerName(toPlay) + QStringLiteral(" to play.")); }

void GameNarrator::won(int clicks, int) { say_(QStringLiteral("You won in %1").arg(counted(clicks, "click!", "clicks!"))); }

void GameNarrator::guessed(Player guesser, bool right) {
    say_(playerName(guesser) + (right ? QStringLiteral(" guessed right!") : QStringLiteral(" guessed wrong.")));
}

void GameNarrator::competitionOver(Winner winner) {
    switch (winner) {
    case Winner::Player1: say_(QStringLiteral("Game over: Player 1 wins.")); break;
    case Winner::Player2: say_(QStringLiteral("Game over: Player 2 wins.")); break;
    case Winner::Tie: say_(QStringLiteral("Game over: a tie.")); break;
    }
}

void GameNarrator::modeChanged(bool twoPlayer) {
    twoPlayer_ = twoPlayer;
    say_(twoPlayer ? QStringLiteral("Two-player competition.") : QStringLiteral("One player."));
}

void GameNarrator::championFiled(int place, int clicks) {
    say_(QStringLiteral("New champion: number %1 of 10, %2").arg(place).arg(counted(clicks, "click.", "clicks.")));
}

void GameNarrator::pictureUncovered(const std::string& picture, int pairsFound, int pairs) {
    // Clues help only a guess, and a guess only while the board is not clear.
    if (!twoPlayer_ || pairsFound >= pairs) return;
    // The readable clues are taken to keep their order as the list grows. With one told and three
    // readable, those at 1 and 2 are spoken and cluesTold_ becomes 3.
    const auto readable = clues_.readableOf(picture, pairsFound, pairs);
    for (int i = cluesTold_; i < int(readable.size()); ++i)
        say_(QStringLiteral("Clue: %1.").arg(QString::fromStdString(readable[size_t(i)])));
    // The larger value stays, so a shorter list later cannot lower the count and have old clues
    // told again.
    cluesTold_ = std::max(cluesTold_, int(readable.size()));
}

}  // namespace pairlet
