#pragma once

namespace pairlet {

// The program-wide hooks our widgets need: the accessibility factory, the
// focus ring's watch on input and the owner's activation after a modal
// dialog. Installed once, as the application object is made (Controls.cpp);
// a second call does nothing.
void installHooks();

}  // namespace pairlet
