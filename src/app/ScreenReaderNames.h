#pragma once
#include <QString>

#include <array>
#include <map>

#include "game/Game.h"

class QLabel;

namespace pairlet {

class SSCommand;
class SSPanel;

// What the game table tells a screen reader: the board buttons' names and
// faces, whose turn it is and whose count a panel shows. Read from the
// game's own state, never from colours on screen.
class ScreenReaderNames {
public:
    using Buttons = std::array<SSCommand*, kAllButtons>;
    ScreenReaderNames(const Buttons& buttons, QLabel* picture, const std::map<Panel, SSPanel*>& panels,
                      const Game& game);

    // Named when first shown, not when built: see AssistiveToolsMayListen.
    void nameAll();
    void faceChanged(int index, Face face);
    // The turn, the mode or the end of a competition changed.
    void turnChanged();

private:
    const Buttons& buttons_;
    QLabel* picture_;
    const std::map<Panel, SSPanel*>& panels_;
    const Game& game_;
    std::array<QString, kAllButtons> faces_;  // told once named
    bool named_ = false;
};

}  // namespace pairlet
