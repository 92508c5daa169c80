/*
 * Checks which accessibility interface a widget is given, asked both straight from the factory and
 * through Qt's own query, and that the application-wide hooks are in place when a test begins. The
 * first test puts our controls in one window, runs a table of cases over them, then expects null
 * from the factory for plain Qt objects. The second counts named children of the application
 * before and after repeated installs. Both need a running application object.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/Hooks.h"

namespace pairlet {
namespace {

// An interface the factory made, let go through Qt's cache as Qt lets go of its own.
void Release(QAccessibleInterface* iface) {
    // Registering yields the id that the delete call needs. Dropping the interface from the cache
    // also makes a later query for the same object build a new one rather than find this one. Null
    // is passed over, so callers may hand on whatever the factory returned.
    if (iface) QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(iface));
}

// Our classes, a subclass among them, get our interfaces by their type; what
// Qt describes itself gets none from us.
TEST(AccessibilityFactory, OurClassesGetOurInterfacesAndQtsWidgetsNone) {
    QWidget window;
    auto* button = new SSCommand(&window);
    // The carriage return must come back as a single space in the accessible name.
    button->setCaption(QString("New") + QChar(13) + "Game");
    auto* picture = new SSCommand(&window);
    // The focus policy is all that differs from the button above, and it alone turns the role into
    // Graphic.
    picture->setFocusPolicy(Qt::NoFocus);
    auto* dialogButton = new DialogButton("Return to Game", &window);
    auto* panel = new SSPanel(&window);
    panel->setCaption("Clicks: 7");
    auto* area = new ControlArea(&window);
    // The window is never shown, so isVisible() is false for all three buttons; the expected count
    // of 2 therefore rests on the explicit hide().
    new SSCommand(area);
    new SSCommand(area);
    (new SSCommand(area))->hide();
    Announcer announcer(&window);
    auto* slot = new AnnounceSlot(announcer.region());

    struct Case {
        const char* what;
        QObject* object;
        QAccessible::Role role;
        // Optional extra checks, run once for each route to the interface; an empty function is
        // skipped.
        std::function<void(QAccessibleInterface*)> more;
    };
    const std::vector<Case> cases = {
        {"button", button, QAccessible::Button,
         [](QAccessibleInterface* i) {
             EXPECT_EQ(i->text(QAccessible::Name), "New Game");
             EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
         }},
        {"button without focus: a picture", picture, QAccessible::Graphic, {}},
        {"subclass", dialogButton, QAccessible::Button,
         [](QAccessibleInterface* i) { EXPECT_EQ(i->text(QAccessible::Name), "Return to Game"); }},
        {"panel", panel, QAccessible::StaticText,
         [](QAccessibleInterface* i) {
             EXPECT_EQ(i->text(QAccessible::Name), "Clicks: 7");
             EXPECT_EQ(i->text(QAccessible::Value), "Clicks: 7");
         }},
        {"control area", area, QAccessible::Client,
         [](QAccessibleInterface* i) { EXPECT_EQ(i->childCount(), 2) << "the hidden button is left out"; }},
        {"announcer's region", announcer.region(), QAccessible::StatusBar, {}},
        {"announced sentence", slot, QAccessible::Notification, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* ours = AccessibleInterfaceFor(c.object);
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(ours->object(), c.object);
        EXPECT_EQ(ours->role(), c.role);
        if (c.more) c.more(ours);
        Release(ours);
        // And Qt, asking for the object's own class first, gets the same.
        QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(c.object);
        // This interface stays in Qt's cache, which owns it, so it is not released here.
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->role(), c.role);
        if (c.more) c.more(asked);
    }

    QWidget plain;
    QPushButton push("OK");
    QLabel label("Clicks: 7");
    QObject object;
    for (QObject* o : std::initializer_list<QObject*>{&plain, &push, &label, &object, qApp}) {
        QAccessibleInterface* none = AccessibleInterfaceFor(o);
        EXPECT_EQ(none, nullptr) << o->metaObject()->className();
        Release(none);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&push)->text(QAccessible::Name), "OK") << "Qt's own";
}

// Counts by object name among direct children, so an install that added a second filter would show
// as 2.
int Filters(const char* name) { return int(qApp->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly).size()); }

// The hooks are in before any control is made, without a call, and once only.
TEST(Hooks, InstalledAtStartAndOnlyOnce) {
    EXPECT_EQ(Filters("focusRing"), 1);
    EXPECT_EQ(Filters("ownerActivation"), 1);
    installHooks();
    installHooks();
    EXPECT_EQ(Filters("focusRing"), 1);
    EXPECT_EQ(Filters("ownerActivation"), 1);
    // The factory is checked by its effect: Qt's query gives a panel our StaticText role.
    SSPanel panel;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&panel)->role(), QAccessible::StaticText);
}

}  // namespace
}  // namespace pairlet
