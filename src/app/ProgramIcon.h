#pragma once
#include <QIcon>

namespace pairlet {

// The transparent program icon in every shipped size: window managers take
// the sizes they show from the window itself.
QIcon programIcon();

// Puts the program icon on every window once the first one is on screen:
// reading its seven sizes would hold that window up by a couple of
// milliseconds, and a window manager takes an icon set later as well.
void iconAfterFirstWindow();

}  // namespace pairlet
