#pragma once

namespace pairlet {

// Hands the keyboard back to a window whose modal dialog closed, which a
// desktop without a window manager would not do. Once (widgets/Hooks.h).
void installOwnerActivation();

}  // namespace pairlet
