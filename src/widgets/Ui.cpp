#include "widgets/Ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace pairlet {

QColor windowTextColour() { return QColor(0, 0, 0); }
QColor faceColour() { return QColor(192, 192, 192); }

QFont uiFont(double points, bool bold) {
    // Liberation Sans keeps the narrow metrics the layouts were drawn for.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The families after the first found are asked in turn for the letters
    // it lacks: Debian's Noto for Arabic and Simplified Chinese (without it
    // fontconfig gives the Japanese forms), ahead of DejaVu's plainer Arabic.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QCursor customPointer() {
    // Built at the first call and then shared; it makes a QPixmap, so the application object must
    // exist by then.
    static const QCursor cursor = [] {
        // A large arrow pointing up-left, hot spot at its tip (0, 0).
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        QPolygon arrow;
        arrow << QPoint(0, 0) << QPoint(0, 27) << QPoint(7, 21) << QPoint(12, 31)
              << QPoint(17, 29) << QPoint(12, 19) << QPoint(20, 19);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        p.end();
        // Two colours only: every pixel is black, white or transparent.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                QRgb c = img.pixel(x, y);
                if (qAlpha(c) < 128) img.setPixel(x, y, qRgba(0, 0, 0, 0));
                else img.setPixel(x, y, qGray(c) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        return QCursor(QPixmap::fromImage(img), 0, 0);
    }();
    return cursor;
}

void styleWindow(QWidget* window, const QColor& background) {
    window->setCursor(customPointer());
    window->setFont(uiFont());
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, windowTextColour());
    pal.setColor(QPalette::ButtonText, windowTextColour());
    pal.setColor(QPalette::Button, faceColour());
    window->setPalette(pal);
    // Without this a child widget would not paint its own Window colour.
    window->setAutoFillBackground(true);
}

namespace {
bool busy = false;
}

void beginBusy() {
    // A second call while busy adds no override cursor, so one endBusy() ends the wait however
    // many calls began it.
    if (busy || !qApp) return;
    busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void endBusy() {
    // When busy, the whole stack of override cursors is emptied, including any set elsewhere.
    if (!busy || !qApp) return;
    busy = false;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool isBusy() { return busy; }

// A 400 by 300 window on a 1920 by 1080 screen at (0, 0) goes to x = 1520 / 2 = 760 and y = 780 /
// 3 = 260.
QPoint ModalPosition(const QRect& screen, QSize outer) {
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 3};
}

namespace {

// The frame the window manager put around the last framed window: the best
// guess for a window that is not framed yet.
QMargins lastFrame;

bool hasFrame(const QWidget* window) { return !(window->windowFlags() & Qt::FramelessWindowHint); }

QRect screenArea(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// All four margins are zero while the window has no frame, which poll() takes as "not framed yet".
QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window manager frames a window only after it is shown. Until then the
// window is placed with the last frame seen; once its own frame is known it
// is placed again by that, unless it has been moved meanwhile.
class FramePlacer final : public QObject {
public:
    // The class has no Q_OBJECT, so placeModal finds an existing placer by this name and a
    // dynamic_cast.
    static inline const QString kName = QStringLiteral("framePlacer");

    explicit FramePlacer(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kName);
        window->installEventFilter(this);
        timer_.setInterval(15);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    }
    // Remembers where the program put the window, so that poll() can tell whether it has been
    // moved since.
    void placed() { at_ = window_->pos(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Each show starts a fresh count; the event itself is passed on.
        if (event->type() == QEvent::Show) {
            tries_ = 0;
            timer_.start();
        }
        return false;
    }

private:
    void poll() {
        const QMargins frame = frameOf(window_);
        if (frame.isNull()) {
            // 40 tries 15 ms apart give the window manager about 600 ms.
            if (++tries_ >= 40) timer_.stop();  // no window manager frames it
            return;
        }
        timer_.stop();
        // Kept even if the window has been moved, since the next window's first placing relies on
        // it.
        lastFrame = frame;
        if (window_->pos() != at_) return;
        const QSize outer = window_->frameGeometry().size();
        window_->move(ModalPosition(screenArea(window_), outer));
        at_ = window_->pos();
    }

    QWidget* window_;
    QTimer timer_;
    QPoint at_;
    int tries_ = 0;
};

}  // namespace

// Call it before showing a framed window, so the placer's filter sees the Show event. A visible
// window is placed by its real frame, a hidden frameless one by its bare size.
void placeModal(QWidget* window) {
    const QRect area = screenArea(window);
    if (area.isEmpty()) return;
    QSize outer = window->frameGeometry().size();
    if (!window->isVisible() && hasFrame(window)) {
        // With margins of 1 left, 24 top, 1 right and 1 bottom, a 400 by 300 window counts as 402
        // by 325. Before any frame has been seen the margins are zero.
        outer = window->size().grownBy(lastFrame);
        auto* placer = dynamic_cast<FramePlacer*>(
            window->findChild<QObject*>(FramePlacer::kName, Qt::FindDirectChildrenOnly));
        // The window owns its placer, and placing it again reuses the same one, so filters and
        // timers do not pile up.
        if (!placer) placer = new FramePlacer(window);
        window->move(ModalPosition(area, outer));
        // Must follow the move, as it records the resulting position.
        placer->placed();
        return;
    }
    if (!window->isVisible()) outer = window->size();
    window->move(ModalPosition(area, outer));
}

int screenColourDepth() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}

static void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title) {
    // exec() returns only when the box is closed, so the busy state is noted here and put back
    // afterwards.
    bool wasBusy = isBusy();
    endBusy();  // the hourglass would hide the pointer over the OK button
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setCursor(customPointer());
    box.exec();
    if (wasBusy) beginBusy();
}

void QtMessages::stop(QWidget* parent, const QString& text, const QString& title) {
    showBox(parent, QMessageBox::Critical, text, title);
}

void QtMessages::info(QWidget* parent, const QString& text, const QString& title) {
    showBox(parent, QMessageBox::Information, text, title);
}

}  // namespace pairlet
