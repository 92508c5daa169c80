#pragma once
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace pairlet {

// Light grey of most windows, yellow of text boxes, red of the turn marker.
inline const QColor kGrey(192, 192, 192);
inline const QColor kTextBoxYellow(255, 255, 192);
inline const QColor kRed(255, 0, 0);
// Fixed, not the desktop theme's: the board's look does not depend on it.
QColor windowTextColour();  // black window text
QColor faceColour();        // light grey face of the 3-D controls

// The program's font at a given point size, bold unless asked otherwise.
// Sized in pixels as on a 96-dpi screen so layouts hold on every display.
QFont uiFont(double points = 8.0, bool bold = true);

// The custom pointer every window shares: a large white arrow, black outline.
QCursor customPointer();
// Applies the custom pointer and the program font and colours to a window.
void styleWindow(QWidget* window, const QColor& background);

// The program-wide pointer: the hourglass while a long handler runs, the
// custom pointer otherwise. Not nested: endBusy() always restores the default.
void beginBusy();
void endBusy();
bool isBusy();
class BusyPointer {
public:
    BusyPointer() { beginBusy(); }
    ~BusyPointer() { endBusy(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// left = (screen width - width) / 2, top = (screen height - height) / 3,
// with the outer window size: the window manager's frame included, also
// when it frames the window only after it is shown.
void placeModal(QWidget* window);
// Where a window of the given outer size goes on the screen.
QPoint ModalPosition(const QRect& screen, QSize outer);

// Bits per pixel of the screen.
int screenColourDepth();

// Message boxes with an OK button; injectable so tests see what was said.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void stop(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual void info(QWidget* parent, const QString& text, const QString& title) = 0;
};

class QtMessages final : public Messages {
public:
    void stop(QWidget* parent, const QString& text, const QString& title) override;
    void info(QWidget* parent, const QString& text, const QString& title) override;
};

}  // namespace pairlet
