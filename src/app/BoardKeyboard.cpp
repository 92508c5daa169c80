#include "app/BoardKeyboard.h"

#include <QKeyEvent>

#include <algorithm>

#include "game/BoardFocus.h"
#include "widgets/Controls.h"

namespace pairlet {

BoardKeyboard::BoardKeyboard(const Buttons& buttons, ControlArea* area, QWidget* spare, QWidget* goodbye,
                             std::function<const BoardLayout&()> layout, std::function<int()> openPick)
    : buttons_(buttons),
      area_(area),
      spare_(spare),
      goodbye_(goodbye),
      layout_(std::move(layout)),
      openPick_(std::move(openPick)) {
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
    const int to = MoveOnBoard(layout_(), shown, from, move);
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
    const bool focused = b->window()->focusWidget() == b && holds_ == 0;
    if (index != tabStop_ && !focused) return;
    // Not to the open first pick either: a match takes it away next.
    const int open = openPick_ ? openPick_() : -1;
    auto stays = [&](int i) { return !buttons_[size_t(i)]->isHidden() && i != open; };
    int next = -1;
    for (int i = index + 1; i < kAllButtons && next < 0; ++i)
        if (stays(i)) next = i;
    for (int i = index - 1; i >= 0 && next < 0; --i)
        if (stays(i)) next = i;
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
    if (refocus_ && holds_ == 0 && (!focus || focus == spare_)) {
        refocus_ = false;
        b->setFocus(Qt::OtherFocusReason);
    }
}

bool BoardKeyboard::onBoard(const QWidget* widget) const {
    return widget && std::find(buttons_.begin(), buttons_.end(), widget) != buttons_.end();
}

int BoardKeyboard::firstShown() const {
    for (int i = 0; i < kAllButtons; ++i)
        if (!buttons_[size_t(i)]->isHidden()) return i;
    return -1;
}

void BoardKeyboard::hold() {
    if (holds_++ > 0) return;
    heldOnBoard_ = refocus_ || onBoard(spare_->window()->focusWidget());
    area_->holdFocus(true);
}

void BoardKeyboard::release() {
    if (holds_ == 0 || --holds_ > 0) return;
    area_->holdFocus(false);
    // The window's own focus, also while a modal dialog has the keyboard:
    // moved there, it is spoken when the window is active again.
    QWidget* focus = spare_->window()->focusWidget();
    const int first = firstShown();
    auto usable = [](const QWidget* w) { return w && !w->isHidden() && w->isEnabled(); };
    QWidget* target = focus;
    if (heldOnBoard_ && first >= 0) target = buttons_[size_t(first)];
    else if (!usable(focus) || focus == goodbye_) target = usable(spare_) || first < 0 ? spare_ : buttons_[size_t(first)];
    refocus_ = heldOnBoard_ && first < 0;
    if (first >= 0 && (tabStop_ < 0 || buttons_[size_t(tabStop_)]->isHidden())) setTabStop(first);
    if (target && target != focus) target->setFocus(Qt::OtherFocusReason);
}

void BoardKeyboard::commandVanishing(QWidget* command) {
    if (holds_ > 0 || command->window()->focusWidget() != command) return;
    // Not down the Tab chain, where goodbye waits: to the board, else New Game.
    const int stop = tabStop_ >= 0 && !buttons_[size_t(tabStop_)]->isHidden() ? tabStop_ : firstShown();
    if (stop >= 0) buttons_[size_t(stop)]->setFocus(Qt::OtherFocusReason);
    else if (command != spare_ && !spare_->isHidden() && spare_->isEnabled()) spare_->setFocus(Qt::OtherFocusReason);
}

}  // namespace pairlet
