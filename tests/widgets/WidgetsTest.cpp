/*
 * Exercises what the player sees and hears of the controls: colours, caption sizes, dialog keys,
 * window placement, button pictures, the pointer and announced sentences. Several tests run a
 * table of inputs against expected results, while the picture and pointer tests read rendered
 * pixels. The announcer test gathers accessibility events through a listener that lives as long as
 * its Told object, so that object must exist before the sentences are delivered.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "core/Bitmap.h"
#include "widgets/Dialogs.h"
#include "widgets/Ui.h"
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"

namespace pairlet {
namespace {

TEST(Widgets, PanelReadsBackItsColourExactly) {
    SSPanel panel;
    panel.setForeColour(kRed);
    EXPECT_EQ(panel.foreColour(), QColor(255, 0, 0));
    // No exact value is asked of the second colour, only that it replaced the red.
    panel.setForeColour(windowTextColour());
    EXPECT_NE(panel.foreColour(), kRed);
}

TEST(Widgets, CaptionFontShrinksOnlyUntilEveryLineFits) {
    struct Case {
        QString text;
        int width;
    };
    const Case cases[] = {
        {"Player No.1", 57}, {"Player No.2", 57}, {"0 ", 57},
        {"Clicks: 0", 160},  {"Pairlet\nVersion 3.2", 50},
    };
    // pixelSize() is -1 for a font set in points, so the comparisons below need both fonts to be
    // sized in pixels.
    const QFont base = uiFont();
    for (const Case& c : cases) {
        const QFont fitted = FitCaptionFont(base, c.text, c.width);
        EXPECT_TRUE(fitted.bold());
        EXPECT_LE(fitted.pixelSize(), base.pixelSize());
        // Lines are measured one by one, because a newline breaks the caption and only the widest
        // line has to fit.
        for (const QString& line : c.text.split('\n'))
            EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(line), c.width) << line.toStdString();
        // One pixel larger would not fit, unless it is the font's own size.
        if (fitted.pixelSize() < base.pixelSize()) {
            QFont larger = fitted;
            larger.setPixelSize(fitted.pixelSize() + 1);
            int widest = 0;
            for (const QString& line : c.text.split('\n'))
                widest = std::max(widest, QFontMetrics(larger).horizontalAdvance(line));
            EXPECT_GT(widest, c.width) << c.text.toStdString();
        }
    }
    EXPECT_EQ(FitCaptionFont(base, "0 ", 57).pixelSize(), base.pixelSize());
}

// Enter presses the default button and Escape the cancel button from the
// text box; Space and Enter press the focused button; a disabled one is dead.
TEST(Widgets, DialogButtonsAnswerTheirKeys) {
    QDialog dialog;
    auto* text = new QLineEdit(&dialog);
    auto* cancel = new DialogButton("Cancel", &dialog);
    auto* ok = new DialogButton("OK", &dialog);
    // Cancel is created first and OK is the default, so the expected presses follow these roles
    // and not the order of creation.
    cancel->setCancel(true);
    ok->setDefault(true);
    int oks = 0, cancels = 0;
    QObject::connect(ok, &SSCommand::clicked, [&] { ++oks; });
    QObject::connect(cancel, &SSCommand::clicked, [&] { ++cancels; });
    dialog.show();
    struct Case {
        QWidget* focus;
        Qt::Key key;
        int oks, cancels;
    };
    // The focused button wins over the default: Return on Cancel counts 0 and 1, though OK is the
    // default. Space in the text box presses neither.
    const Case cases[] = {
        {text, Qt::Key_Return, 1, 0}, {text, Qt::Key_Enter, 1, 0}, {text, Qt::Key_Escape, 0, 1},
        {cancel, Qt::Key_Space, 0, 1}, {cancel, Qt::Key_Return, 0, 1}, {ok, Qt::Key_Space, 1, 0},
        {text, Qt::Key_Space, 0, 0},
    };
    for (const Case& c : cases) {
        oks = cancels = 0;
        // The key is sent to the given widget itself, so no case has to move the focus first.
        QTest::keyClick(c.focus, c.key);
        EXPECT_EQ(oks, c.oks) << c.focus->metaObject()->className() << " " << c.key;
        EXPECT_EQ(cancels, c.cancels) << c.focus->metaObject()->className() << " " << c.key;
    }
    EXPECT_TRUE(dialog.isVisible());  // the buttons, not the dialog, took Escape
    ok->setEnabled(false);
    oks = 0;
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(oks, 0);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The last case left cancels at 0, so 1 here means the mouse click alone counted, and Return
    // with OK disabled did not fall through to Cancel.
    EXPECT_EQ(cancels, 1);
}

TEST(Placement, CentredAcrossAndAThirdDown) {
    struct Case {
        QRect screen;
        QSize outer;
        QPoint at;
    };
    // Halves and thirds are cut down to whole pixels: (1024 - 345) / 2 = 339.5 gives 339 and (768
    // - 395) / 3 = 124.3 gives 124. The third screen starts at x = 1920, which is added to (1280 -
    // 259) / 2 = 510.
    const Case cases[] = {
        {{0, 0, 1024, 768}, {345, 395}, {339, 124}},
        {{0, 0, 1024, 768}, {283, 115}, {370, 217}},
        {{1920, 0, 1280, 1024}, {259, 113}, {1920 + 510, 303}},
    };
    for (const Case& c : cases) EXPECT_EQ(ModalPosition(c.screen, c.outer), c.at);
}

TEST(Widgets, HeldButtonShowsCopiesAndReleaseRestoresItsPicture) {
    SSCommand button;
    button.resize(40, 40);
    QPixmap pic(32, 32);
    pic.fill(QColor(10, 20, 30));
    button.setPicture(pic);
    button.show();
    QImage before = button.faceImage();
    EXPECT_EQ(before.pixel(20, 20), qRgb(10, 20, 30));
    {
        auto surface = button.acquireSurface();
        Bitmap black(32, 32, 0xff000000u);
        // The 8 by 8 copy must cover pixels 4 to 11 of the button in both directions, so (11, 11)
        // is black while (12, 12) still shows the picture and (3, 3) is untouched.
        surface->copyFrom(black, 0, 0, 8, 8, 4, 4);
        QImage held = button.faceImage();
        EXPECT_EQ(held.pixel(4, 4), qRgb(0, 0, 0));
        EXPECT_EQ(held.pixel(11, 11), qRgb(0, 0, 0));
        EXPECT_EQ(held.pixel(12, 12), qRgb(10, 20, 30));
        EXPECT_EQ(held.pixel(3, 3), before.pixel(3, 3));
    }
    // The inner block bounds how long the surface is held; after it the whole face, not just the
    // sampled pixels, must match the first image.
    EXPECT_EQ(button.faceImage(), before);
}

TEST(Pointer, CustomPointerIsALargeTwoColourArrow) {
    QCursor cursor = customPointer();
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    // A fixed format with alpha lets the loop compare exact colour values.
    QImage img = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(32, 32));
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            // Each pixel that is not fully transparent must be pure black or pure white, so a
            // smoothed edge would fail.
            ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
            white += c == qRgb(255, 255, 255);
        }
    EXPECT_GT(white, 100);
    EXPECT_NE(qAlpha(img.pixel(0, 0)), 0);  // the tip is the hot spot
}

}  // namespace
}  // namespace pairlet

#include <QAccessible>
#include <QStringList>

#include "widgets/Announcer.h"

namespace pairlet {
namespace {

// What Orca 43 speaks: a notification shown inside a status bar; its name
// read when the event is handled.
struct Told {
    QStringList names;
    std::vector<QObject*> objects;
    Told() {
        // The listener keeps a pointer to this object, which is why the destructor must take it
        // out again.
        setAccessibilityListener([this](QAccessibleEvent* e) {
            if (e->type() != QAccessible::ObjectShow) return;
            QAccessibleInterface* i = e->accessibleInterface();
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->role(), QAccessible::Notification);
            EXPECT_EQ(i->parent()->role(), QAccessible::StatusBar);
            EXPECT_TRUE(i->text(QAccessible::Description).isEmpty());
            // The name is read during delivery and kept, so a later change to the object would not
            // alter this list.
            names << i->text(QAccessible::Name);
            objects.push_back(e->object());
        });
    }
    ~Told() { setAccessibilityListener({}); }
};

TEST(Announcer, SentencesWaitForTheEventLoopAndEachKeepsAnObjectOfItsOwn) {
    QWidget window;
    window.resize(100, 100);
    Announcer announcer(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(announcer.region()->isVisible());  // takes no room on screen

    // Made after the window is up, so the window's own show events do not reach the role checks.
    Told told;
    announcer.say("No match.");
    announcer.say("Player 2 to play.");
    // An empty sentence must produce no event and no object; the counts of 2 and later 3 depend on
    // it.
    announcer.say("");
    EXPECT_TRUE(told.names.isEmpty()) << "told while the program may still be busy";
    QCoreApplication::processEvents();
    EXPECT_EQ(told.names, (QStringList{"No match.", "Player 2 to play."}));

    // Said again, and told at once before a window that waits for the player.
    announcer.say("No match.");
    // No event loop runs between say and this check, so flush has to deliver by itself.
    announcer.flush();
    EXPECT_EQ(told.names.size(), 3);
    ASSERT_EQ(told.objects.size(), 3u);
    EXPECT_NE(told.objects[2], told.objects[0]) << "a name once read is never changed";
    // The first object must still exist and answer with its own name, although the same sentence
    // has been said again since.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(told.objects[0])->text(QAccessible::Name), "No match.");
    EXPECT_EQ(announcer.held(), 3);
    // A delivery that say had already queued must find nothing left to tell after the flush.
    QCoreApplication::processEvents();
    EXPECT_EQ(told.names.size(), 3) << "told once";
}

}  // namespace
}  // namespace pairlet
