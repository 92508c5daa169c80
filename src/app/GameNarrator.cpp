#include "app/GameNarrator.h"

#include <QCoreApplication>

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

}  // namespace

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
