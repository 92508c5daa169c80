/*
 * Draws a frameless modal dialog with its own border, and lets its buttons answer Enter and Escape
 * by filtering the key presses that reach their window.
 */
#include "widgets/Dialogs.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/Ui.h"

namespace pairlet {

TitlelessDialog::TitlelessDialog(QWidget* parent, QSize clientSize)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    // The border is added outside the client area: a 200 by 100 client gives a 202 by 102 window.
    setFixedSize(clientSize + QSize(2 * kBorder, 2 * kBorder));
    styleWindow(this, kGrey);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(QRect(QPoint(kBorder, kBorder), clientSize));
}

void TitlelessDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0, 0, 0));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
    // to stay inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

DialogButton::DialogButton(const QString& caption, QWidget* parent) : SSCommand(parent) {
    setCaption(caption);
}

void DialogButton::setDefault(bool on) {
    default_ = on;
    watchWindow();
}

void DialogButton::setCancel(bool on) {
    cancel_ = on;
    watchWindow();
}

// Keys the focused control leaves unused reach the window; this button
// takes Enter or Escape there before the dialog's own handling.
void DialogButton::watchWindow() {
    // The window is looked up only when a role is set, so the button must already be in its
    // dialog; without a parent, window() is the button itself.
    QWidget* top = window();
    if (top == watched_ || top == this) return;
    if (watched_) watched_->removeEventFilter(this);
    watched_ = top;
    top->installEventFilter(this);
}

bool DialogButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::KeyPress && isEnabled() && isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if ((enter && default_) || (key == Qt::Key_Escape && cancel_)) {
            emit clicked();
            return true;
        }
    }
    return SSCommand::eventFilter(watched, event);
}

}  // namespace pairlet
