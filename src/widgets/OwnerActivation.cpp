/*
 * Watches the application's events for a modal window being hidden and then activates its owner's
 * window. The filter consumes nothing.
 */
#include "widgets/OwnerActivation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace pairlet {

namespace {

class OwnerActivation final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && w->isModal() && w->parentWidget()) {
            // The parent may be a control inside the owner, hence window().
            QWidget* owner = w->parentWidget()->window();
            if (owner->isVisible()) owner->activateWindow();
        }
        return false;
    }
};

bool installed = false;

}  // namespace

void installOwnerActivation() {
    // Without an application object nothing is marked as installed, so a later call can still
    // succeed.
    if (installed || !qApp) return;
    installed = true;
    auto* filter = new OwnerActivation;
    filter->setObjectName(QStringLiteral("ownerActivation"));
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace pairlet
