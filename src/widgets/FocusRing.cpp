#include "widgets/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "widgets/Controls.h"

namespace pairlet {

namespace {

// Whether the last input came from the keyboard; the ring shows only then.
class FocusCue final : public QObject {
public:
    bool keyboard = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
            // Input before the first of our buttons is up does not count: the
            // Enter that closes a message at start leaves no ring on the intro.
            if (!counting_ && qobject_cast<SSCommand*>(watched)) counting_ = true;
            break;
        case QEvent::KeyPress:
            if (counting_) set(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (counting_) set(false);
            break;
        default: break;
        }
        return false;
    }

private:
    bool counting_ = false;

    void set(bool on) {
        if (keyboard == on) return;
        keyboard = on;
        if (QWidget* focused = QApplication::focusWidget()) focused->update();
    }
};

FocusCue* focusCue = nullptr;

const QColor kFocusRing(0, 0, 160);

}  // namespace

void installFocusRing() {
    if (focusCue || !qApp) return;
    focusCue = new FocusCue;
    focusCue->setObjectName(QStringLiteral("focusRing"));
    focusCue->setParent(qApp);
    qApp->installEventFilter(focusCue);
}

bool focusRingShown(const QWidget* widget) { return focusCue && focusCue->keyboard && widget->hasFocus(); }

void drawFocusRing(QPainter& p, const QRect& r) {
    // Inside the black outline, over the two bevel lines.
    p.save();
    p.setPen(QPen(kFocusRing, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
    p.restore();
}

}  // namespace pairlet
