/*
 * Gives Qt's accessibility layer an interface object for each of the program's own control types,
 * and passes accessibility events the other way. Once installAccessibility has registered the
 * factory, Qt's requests reach AccessibleInterfaceFor, which picks the wrapper by the object's
 * class; the wrappers read the live widget at each call and keep no copy of its state. Events go
 * through TellAssistiveTools, first to an optional listener and then to Qt, once a window has been
 * exposed. The listener and the exposed flag are unguarded statics, so calls belong on the GUI
 * thread.
 */
#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include "widgets/Announcer.h"
#include "widgets/Controls.h"

namespace pairlet {

namespace {

// The role is fixed when the object is made: a focus policy changed later does not turn a picture
// into a button.
class CommandAccessible final : public QAccessibleWidget {
public:
    // A button that cannot take the focus only decorates: a picture.
    explicit CommandAccessible(SSCommand* button)
        : QAccessibleWidget(button, button->focusPolicy() == Qt::NoFocus ? QAccessible::Graphic : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return PlainCaption(static_cast<SSCommand*>(widget())->caption());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        // Checked again, as the button may have changed since its actions were listed. A hidden
        // but enabled button still lists the press, which then does nothing.
        if (role() == QAccessible::Button && widget()->isEnabled() && widget()->isVisible())
            static_cast<SSCommand*>(widget())->click();
    }
};

class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(SSPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    // With the accessible name "Score" and a caption reading 120, the name is "Score" and the
    // value 120; with no accessible name, both are 120.
    QString text(QAccessible::Text t) const override {
        const QString caption = PlainCaption(static_cast<SSPanel*>(widget())->caption());
        if (t == QAccessible::Value) return caption;
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return caption;
        return QAccessibleWidget::text(t);
    }
};

class AreaAccessible final : public QAccessibleWidget {
public:
    explicit AreaAccessible(ControlArea* area) : QAccessibleWidget(area) {}

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = shown();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return int(shown().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // The count, child and indexOfChild all use this list, so their indexes agree: with A, a
    // hidden B and C, the count is 2, C has index 1 and B gives -1. It is rebuilt at each call, so
    // an index holds only until a child is shown, hidden, added or removed.
    QList<QWidget*> shown() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden()) list.append(w);
        }
        return list;
    }
};

// Qt asks for each class of the object from its own up; the first answer
// is the object's own type's.
QAccessibleInterface* factory(const QString&, QObject* object) { return AccessibleInterfaceFor(object); }

std::function<void(QAccessibleEvent*)>& listener() {
    static std::function<void(QAccessibleEvent*)> l;
    return l;
}

}  // namespace

QAccessibleInterface* AccessibleInterfaceFor(QObject* object) {
    if (auto* button = qobject_cast<SSCommand*>(object)) return new CommandAccessible(button);
    if (auto* panel = qobject_cast<SSPanel*>(object)) return new PanelAccessible(panel);
    if (auto* area = qobject_cast<ControlArea*>(object)) return new AreaAccessible(area);
    // Orca speaks a notification being shown, and inside a status bar
    // without the word "notification".
    if (auto* region = qobject_cast<AnnounceRegion*>(object)) return new QAccessibleWidget(region, QAccessible::StatusBar);
    if (auto* slot = qobject_cast<AnnounceSlot*>(object)) return new QAccessibleWidget(slot, QAccessible::Notification);
    // Also the answer for a null object; Qt then goes on to its other ways of finding an
    // interface.
    return nullptr;
}

void installAccessibility() {
    static bool installed = false;
    // Without an application the flag stays unset, so a later call can still install.
    if (installed || !qApp) return;
    installed = true;
    QAccessible::installFactory(factory);
}

void TellAssistiveTools(QAccessibleEvent* event) {
    if (listener()) listener()(event);
    if (AssistiveToolsMayListen()) QAccessible::updateAccessibility(event);
}

void setAccessibilityListener(std::function<void(QAccessibleEvent*)> l) { listener() = std::move(l); }

bool AssistiveToolsMayListen() {
    static bool shown = false;
    // Stays true once a window has been exposed, even if all are hidden later; until then each
    // call looks again.
    if (!shown) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        shown = std::any_of(windows.begin(), windows.end(), [](QWindow* w) { return w->isExposed(); });
    }
    return shown;
}

}  // namespace pairlet
