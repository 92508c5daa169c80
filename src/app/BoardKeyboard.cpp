#include "app/BoardKeyboard.h"

#include <QKeyEvent>

#include <algorithm>

#include "game/BoardFocus.h"
#include "widgets/Widgets.h"

namespace pairlet {

BoardKeyboard::BoardKeyboard(const Buttons& buttons, QWidget* spare, std::function<std::string()> boardSize)
    : buttons_(buttons), spare_(spare), boardSize_(std::move(boardSize)) {
    for (SSCommand* b : buttons_) {
        // Only the board's tab stop takes Tab; arrows move between buttons.
        b->setFocusPolicy(Qt::ClickFocus);
        b->installEventFilter(this);
    }
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    if (found == buttons_.end()) return false;
    const int index = int(found - buttons_.begin());
    if (event->type() == QEvent::FocusIn) {
        setTabStop(index);
        refocus_ = false;
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && move(index, key->key())) return true;
    }
    return false;
}

bool BoardKeyboard::move(int from, int key) {
    BoardMove move;
    switch (key) {
    case Qt::Key_Left: move = BoardMove::Left; break;
    case Qt::Key_Right: move = BoardMove::Right; break;
    case Qt::Key_Up: move = BoardMove::Up; break;
    case Qt::Key_Down: move = BoardMove::Down; break;
    case Qt::Key_Home: move = BoardMove::First; break;
    case Qt::Key_End: move = BoardMove::Last; break;
    default: return false;
    }
    std::vector<bool> shown(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) shown[i] = !buttons_[i]->isHidden();
    const int to = MoveOnBoard(BoardLayout::of(boardSize_()), shown, from, move);
    if (to != from && to >= 0) buttons_[size_t(to)]->setFocus(Qt::TabFocusReason);
    return true;
}

void BoardKeyboard::setTabStop(int index) {
    if (tabStop_ == index) return;
    if (tabStop_ >= 0) buttons_[size_t(tabStop_)]->setFocusPolicy(Qt::ClickFocus);
    tabStop_ = index;
    if (index >= 0) buttons_[size_t(index)]->setFocusPolicy(Qt::StrongFocus);
}

// A button about to vanish hands the board's tab stop, and the focus if it
// has it, to the next button still there (else the one before); when none
// is left the focus waits on the spare and comes back with the next deal.
void BoardKeyboard::buttonVanishing(int index) {
    SSCommand* b = buttons_[size_t(index)];
    if (b->isHidden()) return;
    const bool focused = b->window()->focusWidget() == b;
    if (index != tabStop_ && !focused) return;
    int next = -1;
    for (int i = index + 1; i < kAllButtons && next < 0; ++i)
        if (!buttons_[size_t(i)]->isHidden()) next = i;
    for (int i = index - 1; i >= 0 && next < 0; --i)
        if (!buttons_[size_t(i)]->isHidden()) next = i;
    setTabStop(next);
    if (!focused) return;
    if (next >= 0) {
        buttons_[size_t(next)]->setFocus(Qt::OtherFocusReason);
    } else {
        refocus_ = true;
        spare_->setFocus(Qt::OtherFocusReason);
    }
}

void BoardKeyboard::buttonShown(int index) {
    SSCommand* b = buttons_[size_t(index)];
    if (tabStop_ < 0 || buttons_[size_t(tabStop_)]->isHidden()) setTabStop(index);
    QWidget* focus = b->window()->focusWidget();
    if (refocus_ && (!focus || focus == spare_)) {
        refocus_ = false;
        b->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace pairlet
