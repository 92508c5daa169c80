#include "widgets/Hooks.h"

#include <QApplication>

#include "widgets/Accessibility.h"
#include "widgets/FocusRing.h"
#include "widgets/OwnerActivation.h"

namespace pairlet {

void installHooks() {
    // Only a widgets application has windows to hook; --help is answered
    // with a bare core application.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    installAccessibility();
    installFocusRing();
    installOwnerActivation();
}

}  // namespace pairlet
