#include "widgets/Hooks.h"

#include "widgets/Accessibility.h"
#include "widgets/FocusRing.h"
#include "widgets/OwnerActivation.h"

namespace pairlet {

void installHooks() {
    installAccessibility();
    installFocusRing();
    installOwnerActivation();
}

}  // namespace pairlet
