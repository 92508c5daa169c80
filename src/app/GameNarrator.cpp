#include "app/GameNarrator.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace pairlet {

namespace {

QString playerName(Player p) { return p == Player::One ? QStringLiteral("Player 1") : QStringLiteral("Player 2"); }

QString counted(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

// Each count has a text of its own for one, so English reads right with no
// translation loaded; a translation gives every plural form of the other.
QString pairsOf(Player p, int n) {
    if (p == Player::One)
        return n == 1
                   //: The review key (F2), two players: player 1's pairs, e.g. "Player 1 has 1 pair".
                   ? QCoreApplication::translate("GameNarrator", "Player 1 has %n pair", nullptr, n)
                   //: The review key (F2), two players: player 1's pairs, e.g. "Player 1 has 3 pairs".
                   : QCoreApplication::translate("GameNarrator", "Player 1 has %n pairs", nullptr, n);
    return n == 1
               //: The review key (F2), two players: player 2's pairs, e.g. "Player 2 has 1 pair".
               ? QCoreApplication::translate("GameNarrator", "Player 2 has %n pair", nullptr, n)
               //: The review key (F2), two players: player 2's pairs, e.g. "Player 2 has 3 pairs".
               : QCoreApplication::translate("GameNarrator", "Player 2 has %n pairs", nullptr, n);
}

}  // namespace

QString GameNarrator::review(const Standing& s) {
    if (!s.twoPlayer) {
        const QString clicks =
            s.clicks == 1
                //: The review key (F2), one player: the clicks so far, "1 click".
                ? QCoreApplication::translate("GameNarrator", "%n click", nullptr, s.clicks)
                //: The review key (F2), one player: the clicks so far, e.g. "12 clicks".
                : QCoreApplication::translate("GameNarrator", "%n clicks", nullptr, s.clicks);
        const QString found =
            s.pairsFound == 1
                //: The review key (F2), one player: the pairs found so far, "1 pair found".
                ? QCoreApplication::translate("GameNarrator", "%n pair found", nullptr, s.pairsFound)
                //: The review key (F2), one player: the pairs found so far, e.g. "3 pairs found".
                : QCoreApplication::translate("GameNarrator", "%n pairs found", nullptr, s.pairsFound);
        const int left = std::max(s.pairs - s.pairsFound, 0);
        //: The review key (F2), one player: %1 the clicks ("12 clicks"), %2 the pairs found ("3 pairs
        //: found"), %n the pairs still on the board.
        return QCoreApplication::translate("GameNarrator", "%1, %2, %n left.", nullptr, left).arg(clicks, found);
    }
    QString turn;
    if (s.over)
        //: The review key (F2), two players, once the game is over; the pairs follow.
        turn = QCoreApplication::translate("GameNarrator", "Game over");
    else if (s.turn == Player::One)
        //: The review key (F2), two players: whose turn it is; the pairs follow.
        turn = QCoreApplication::translate("GameNarrator", "Player 1 to play");
    else
        //: The review key (F2), two players: whose turn it is; the pairs follow.
        turn = QCoreApplication::translate("GameNarrator", "Player 2 to play");
    QStringList clues;
    for (const std::string& c : s.clues) clues << QString::fromStdString(c);
    const QString told =
        clues.isEmpty()
            //: The review key (F2), two players: no clue to the hidden picture is uncovered yet.
            ? QCoreApplication::translate("GameNarrator", "no clues yet")
            //: The review key (F2), two players: %1 the clues uncovered so far, vague first, each
            //: followed by a comma ("an animal, black stripes").
            : QCoreApplication::translate("GameNarrator", "clues: %1").arg(clues.join(QStringLiteral(", ")));
    //: The review key (F2), two players, one sentence: %1 whose turn ("Player 2 to play" or "Game over"),
    //: %2 and %3 both players' pairs ("Player 1 has 3 pairs"), %4 the clues ("clues: an animal").
    return QCoreApplication::translate("GameNarrator", "%1; %2, %3; %4.")
        .arg(turn, pairsOf(Player::One, s.matches1), pairsOf(Player::Two, s.matches2), told);
}

void GameNarrator::dealt(int buttons) {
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
    open_ = !open_;
}

// Told after what the click did: "Face up. 3 clicks."
void GameNarrator::clicksCounted(int clicks) { clicks_ = counted(clicks, "click.", "clicks."); }

void GameNarrator::sayClicks() {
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
    const auto readable = clues_.readableOf(picture, pairsFound, pairs);
    for (int i = cluesTold_; i < int(readable.size()); ++i)
        say_(QStringLiteral("Clue: %1.").arg(QString::fromStdString(readable[size_t(i)])));
    cluesTold_ = std::max(cluesTold_, int(readable.size()));
}

}  // namespace pairlet
