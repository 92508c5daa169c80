#include "app/GameNarrator.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "widgets/Counted.h"

namespace pairlet {

namespace {

// Every sentence is spoken by the screen reader, never shown.
QString said(const char* text) { return QCoreApplication::translate("Narrator", text); }

QString playerName(Player p) {
    //: Spoken: a player, put in the sentences below as %1.
    return p == Player::One ? said(QT_TRANSLATE_NOOP("Narrator", "Player 1"))
                            //: Spoken: a player, put in the sentences below as %1.
                            : said(QT_TRANSLATE_NOOP("Narrator", "Player 2"));
}

QString clicksCount(int n) {
    //: Spoken after each click: the clicks so far.
    return Counted("Narrator", QT_TRANSLATE_N_NOOP("Narrator", "%n clicks."), "1 click.", n);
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
    //: Spoken as a board is dealt; %n is 12 or 48.
    say_(QCoreApplication::translate("Narrator", "New game, %n buttons.", nullptr, buttons));
}

void GameNarrator::firstToPlay(Player player) {
    //: Spoken: whose turn it is; %1 is "Player 1" or "Player 2".
    say_(said(QT_TRANSLATE_NOOP("Narrator", "%1 to play.")).arg(playerName(player)));
}

void GameNarrator::picked(int, const std::string&) {
    // A second pick is told by its match or mismatch.
    if (!open_) {
        //: Spoken: a first button of two turned face up.
        say_(said(QT_TRANSLATE_NOOP("Narrator", "Face up.")));
        sayClicks();
    }
    open_ = !open_;
}

// Told after what the click did: "Face up. 3 clicks."
void GameNarrator::clicksCounted(int clicks) { clicks_ = clicksCount(clicks); }

void GameNarrator::sayClicks() {
    // Clearing the text below makes each count heard once; with no new count stored, nothing is
    // said.
    if (clicks_.isEmpty()) return;
    say_(clicks_);
    clicks_.clear();
}

void GameNarrator::matched(int, int, int pairsFound, int pairsLeft) {
    open_ = false;
    if (pairsLeft == 0)
        //: Spoken: the last pair is found; %n is 6 or 24.
        say_(QCoreApplication::translate("Narrator", "Match! All %n pairs found.", nullptr, pairsFound));
    else
        //: Spoken: a pair is found; %n is the pairs found so far, %1 the pairs still hidden.
        say_(Counted("Narrator", QT_TRANSLATE_N_NOOP("Narrator", "Match! %n pairs found, %1 left."),
                     "Match! 1 pair found, %1 left.", pairsFound)
                 .arg(pairsLeft));
    sayClicks();
}

void GameNarrator::mismatched(int, int) {
    open_ = false;
    //: Spoken: the two buttons turned up do not match.
    say_(said(QT_TRANSLATE_NOOP("Narrator", "No match.")));
    sayClicks();
}

void GameNarrator::scored(Player player, int matches) {
    //: Spoken in a two-player game: %1 is "Player 1" or "Player 2", %n the pairs they found.
    say_(Counted("Narrator", QT_TRANSLATE_N_NOOP("Narrator", "%1 has %n pairs."), "%1 has 1 pair.", matches)
             .arg(playerName(player)));
}

void GameNarrator::turnPassed(Player toPlay) { say_(said("%1 to play.").arg(playerName(toPlay))); }

void GameNarrator::won(int clicks, int) {
    //: Spoken: a one-player game is won; %n is the clicks it took.
    say_(Counted("Narrator", QT_TRANSLATE_N_NOOP("Narrator", "You won in %n clicks!"), "You won in 1 click!", clicks));
}

void GameNarrator::guessed(Player guesser, bool right) {
    //: Spoken: %1 is "Player 1" or "Player 2".
    if (right) say_(said(QT_TRANSLATE_NOOP("Narrator", "%1 guessed right!")).arg(playerName(guesser)));
    //: Spoken: %1 is "Player 1" or "Player 2".
    else say_(said(QT_TRANSLATE_NOOP("Narrator", "%1 guessed wrong.")).arg(playerName(guesser)));
}

void GameNarrator::competitionOver(Winner winner) {
    switch (winner) {
    //: Spoken: the end of a two-player game.
    case Winner::Player1: say_(said(QT_TRANSLATE_NOOP("Narrator", "Game over: Player 1 wins."))); break;
    //: Spoken: the end of a two-player game.
    case Winner::Player2: say_(said(QT_TRANSLATE_NOOP("Narrator", "Game over: Player 2 wins."))); break;
    //: Spoken: the end of a two-player game, both players with as many pairs.
    case Winner::Tie: say_(said(QT_TRANSLATE_NOOP("Narrator", "Game over: a tie."))); break;
    }
}

void GameNarrator::modeChanged(bool twoPlayer) {
    twoPlayer_ = twoPlayer;
    //: Spoken: the mode chosen in the Options menu.
    if (twoPlayer) say_(said(QT_TRANSLATE_NOOP("Narrator", "Two-player competition.")));
    //: Spoken: the mode chosen in the Options menu.
    else say_(said(QT_TRANSLATE_NOOP("Narrator", "One player.")));
}

void GameNarrator::championFiled(int place, int clicks) {
    //: Spoken: a name is filed in the champions' table; %1 is its place (1 to 10), %n the clicks.
    say_(Counted("Narrator", QT_TRANSLATE_N_NOOP("Narrator", "New champion: number %1 of 10, %n clicks."),
                 "New champion: number %1 of 10, 1 click.", clicks)
             .arg(place));
}

void GameNarrator::pictureUncovered(const std::string& picture, int pairsFound, int pairs) {
    // Clues help only a guess, and a guess only while the board is not clear.
    if (!twoPlayer_ || pairsFound >= pairs) return;
    const auto readable = clues_.readableOf(picture, pairsFound, pairs);
    for (int i = cluesTold_; i < int(readable.size()); ++i)
        //: Spoken: a clue to the hidden picture; %1 is the clue's words.
        say_(said(QT_TRANSLATE_NOOP("Narrator", "Clue: %1.")).arg(QString::fromStdString(readable[size_t(i)])));
    cluesTold_ = std::max(cluesTold_, int(readable.size()));
}

}  // namespace pairlet
