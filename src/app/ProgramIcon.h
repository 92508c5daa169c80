#pragma once
#include <QIcon>

namespace pairlet {

// The transparent program icon in every shipped size; Qt decodes only the
// size a window manager asks for.
QIcon programIcon();

}  // namespace pairlet
