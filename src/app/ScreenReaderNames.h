#pragma once
#include <QString>

#include <array>
#include <map>

#include "game/Clues.h"
#include "game/Game.h"

class QLabel;

namespace pairlet {

class SSCommand;
class SSPanel;

// What the game table tells a screen reader when asked: the board buttons'
// names with their row and column, their faces, whose turn it is, whose
// count a panel shows, and the clues to the hidden picture uncovered so far.
// Read from the game's own state and events, never from colours on screen.
class ScreenReaderNames : public GameListener {
public:
    using Buttons = std::array<SSCommand*, kAllButtons>;
    ScreenReaderNames(const Buttons& buttons, QLabel* picture, const std::map<Panel, SSPanel*>& panels,
                      const Game& game, const PictureClues& clues);

    // Named when first shown, not when built: see AssistiveToolsMayListen.
    void nameAll();
    void faceChanged(int index, Face face);
    // The turn, the mode or the end of a competition changed.
    void turnChanged();
    // The hidden picture's clues readable now, as its description says them.
    QString clues() const { return clues_; }

    // GameListener
    void dealt(int buttons) override;
    void pictureUncovered(const std::string& picture, int pairsFound, int pairs) override;

    // "Button 5, row 2, column 1": numbered along the rows, as a reader
    // expects, although the game numbers its buttons down the columns.
    static QString buttonName(int index, const BoardLayout& layout);

private:
    void nameButtons();

    const Buttons& buttons_;
    QLabel* picture_;
    const std::map<Panel, SSPanel*>& panels_;
    const Game& game_;
    const PictureClues& pictureClues_;
    std::array<QString, kAllButtons> faces_;  // told once named
    BoardSize boardSize_ = BoardSize::Intermediate;  // all buttons named until a deal
    QString clues_;
    bool named_ = false;
};

}  // namespace pairlet
