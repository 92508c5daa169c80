#pragma once
#include <QObject>

#include <array>
#include <functional>

#include "game/Game.h"

class QWidget;

namespace pairlet {

class ControlArea;
class SSCommand;

// The board by keyboard: one board button is the board's stop in the Tab
// chain, the arrows, Home and End move between the buttons still there,
// and a button that vanishes hands the focus on. A screen reader speaks
// every move of the focus, so a batch of changes moves it once at most.
class BoardKeyboard : public QObject {
public:
    using Buttons = std::array<SSCommand*, kAllButtons>;
    // layout tells the board the arrows follow; spare (New Game) takes
    // the focus while the board is empty; the focus is never left on
    // goodbye, where one Enter would end the program.
    BoardKeyboard(const Buttons& buttons, ControlArea* area, QWidget* spare, QWidget* goodbye,
                  std::function<const BoardLayout&()> layout, std::function<int()> openPick);

    // Around a deal, a mode switch or a judged guess: the focus stays where
    // it is while buttons vanish and come back, then moves once: to the
    // board's first button if it was on the board, else to the spare if it
    // was lost or is on goodbye.
    void hold();
    void release();
    // Before a top button is hidden or disabled.
    void commandVanishing(QWidget* command);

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

    int firstShown() const;
    bool onBoard(const QWidget* widget) const;

    const Buttons& buttons_;
    ControlArea* area_;
    QWidget* spare_;
    QWidget* goodbye_;
    std::function<const BoardLayout&()> layout_;
    std::function<int()> openPick_;  // vanishes with its partner: no place for the focus
    int tabStop_ = -1;
    bool refocus_ = false;  // the board emptied under the focus
    int holds_ = 0;
    bool heldOnBoard_ = false;  // the focus was on the board when held
};

}  // namespace pairlet
