#pragma once
#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;

namespace pairlet {

// What assistive tools get for our own classes (controls, control areas, the
// announcer's region and sentences), found by the object's type, so that
// subclasses get them too; null for any other object, which Qt describes.
QAccessibleInterface* AccessibleInterfaceFor(QObject* object);
// Hands AccessibleInterfaceFor to Qt; once (widgets/Hooks.h).
void installAccessibility();

// The program's widgets tell assistive tools of changes (a panel's new
// caption); a listener, if set, hears the same. Tests listen here: an
// offscreen screen has no assistive tools.
void setAccessibilityListener(std::function<void(QAccessibleEvent*)> listener);
// Tells assistive tools (once any may listen) and that listener of an event.
void TellAssistiveTools(QAccessibleEvent* event);

// Nothing can listen before the program's first window is on screen, and the
// first word to assistive tools starts the connection to them (several
// milliseconds): names given before then wait.
bool AssistiveToolsMayListen();

}  // namespace pairlet
