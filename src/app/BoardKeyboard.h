#pragma once
#include <QObject>

#include <array>
#include <functional>

#include "game/Game.h"

class QWidget;

namespace pairlet {

class SSCommand;

// The board by keyboard: one board button is the board's stop in the Tab
// chain, the arrows, Home and End move between the buttons still there,
// and a button that vanishes hands the focus on.
class BoardKeyboard : public QObject {
public:
    using Buttons = std::array<SSCommand*, kAllButtons>;
    // boardSize tells the layout the arrows follow; spare takes the focus
    // while the board is empty.
    BoardKeyboard(const Buttons& buttons, QWidget* spare, std::function<std::string()> boardSize);

    // Takes Tab from now on; -1 for none.
    void setTabStop(int index);
    // Before a button is hidden.
    void buttonVanishing(int index);
    // After a button is shown.
    void buttonShown(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool move(int from, int key);

    const Buttons& buttons_;
    QWidget* spare_;
    std::function<std::string()> boardSize_;
    int tabStop_ = -1;
    bool refocus_ = false;  // the board emptied under the focus
};

}  // namespace pairlet
