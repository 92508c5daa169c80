// A binary of its own: what it checks happens once in a process, before the
// first of our buttons is up.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "widgets/Controls.h"
#include "widgets/FocusRing.h"

namespace pairlet {
namespace {

// The Enter that closes a message at start leaves no ring on the first
// button; a key pressed once it is up does, and a click hides the ring.
TEST(FocusRing, KeysBeforeTheFirstButtonIsUpLeaveNoRing) {
    {
        QWidget message;
        message.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
        QTest::keyClick(&message, Qt::Key_Return);
    }
    QWidget window;
    auto* button = new SSCommand(&window);
    button->setGeometry(0, 0, 80, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_FALSE(focusRingShown(button));
    QTest::keyClick(&window, Qt::Key_Shift);
    EXPECT_TRUE(focusRingShown(button));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(90, 5));
    EXPECT_FALSE(focusRingShown(button));
}

}  // namespace
}  // namespace pairlet
