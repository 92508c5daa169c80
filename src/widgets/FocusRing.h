#pragma once

class QPainter;
class QRect;
class QWidget;

namespace pairlet {

// Keyboard focus is shown by a ring on the focused control, but only after
// the keyboard was used: a mouse press hides it again.
bool focusRingShown(const QWidget* widget);
// The ring lies on the bevel of r, outside the face that pictures and
// effects use.
void drawFocusRing(QPainter& p, const QRect& r);

// Starts watching the program's input for the ring; once (widgets/Hooks.h).
void installFocusRing();

}  // namespace pairlet
