/*
 * Gives the program's windows a common look and placement: colours, font, pointer, the hourglass
 * state and message boxes. styleWindow puts the first three on a window, and showBox suspends the
 * hourglass around a modal box and brings it back afterwards. The busy flag and the pointer are
 * shared by the whole program.
 */
#include "platform/Ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace pairlet {

QColor windowTextColour() { return QColor(0, 0, 0); }
QColor faceColour() { return QColor(192, 192, 192); }

QFont uiFont(double points, bool bold) {
    // Liberation Sans keeps the narrow metrics the layouts were drawn for.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    // Points become pixels at a fixed 96 dpi, so 9 points are 12 pixels whatever the screen
    // reports.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QCursor customPointer() {
    // Drawn once, on the first call, which needs the application object to exist because of the
    // pixmap.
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
        // End painting before the pixels are read and rewritten below.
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
    // Without auto-fill a plain child widget would not paint the palette's Window colour.
    window->setAutoFillBackground(true);
}

namespace {
// A flag, not a depth count: repeated beginBusy calls are ended by a single endBusy.
bool busy = false;
}

void beginBusy() {
    if (busy || !qApp) return;
    busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void endBusy() {
    if (!busy || !qApp) return;
    // Clear the whole stack of override cursors, whoever pushed them, so the window's own pointer
    // shows again.
    busy = false;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool isBusy() { return busy; }

void placeModal(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->geometry();
    QSize outer = window->frameGeometry().size();
    if (!window->isVisible()) {
        // Before the first show the frame is not known yet; the client size is.
        outer = window->size();
    }
    // Centred across, with a third of the spare height above: a 345-pixel window on a 1080-pixel
    // screen starts 245 down.
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 3);
}

int screenColourDepth() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}

static void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title) {
    // Remembered because endBusy clears the flag; the hourglass returns only if it was on before
    // the box.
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
