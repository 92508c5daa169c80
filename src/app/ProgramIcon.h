#pragma once
#include <QIcon>

namespace pairlet {

// The transparent program icon in every shipped size: window managers take
// the sizes they show from the window itself.
QIcon programIcon();

}  // namespace pairlet
