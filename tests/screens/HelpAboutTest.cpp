/*
 * Checks the help texts and the two windows that show fixed text, how to play and about. A Window
 * value describes what is expected of a window; ShowAndAnswer opens the real one, compares the two
 * and hands it to the test's own callback, which reads the labels and closes it with a key.
 * HelpText is tested by itself first, and its result then serves as the expected text of the help
 * window's labels.
 */
#include <QLabel>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Layout.h"
#include "support/ModalDriver.h"
#include "widgets/Dialogs.h"
#include "widgets/Controls.h"
#include "screens/HelpAbout.h"

using pairlet::test::ModalDriver;
using pairlet::HelpText;

namespace {

// Compared character by character, double blanks and spelling included, so a change to the texts
// has to be made here as well. The heading is parted from the text by a carriage return alone,
// character 13.
TEST(HelpTexts, AreBuiltFromTheirPiecesExactly) {
    const QString cr(QChar(13));
    EXPECT_EQ(HelpText(1),
              "HOW TO WIN" + cr +
                  "Uncover the picture under the buttons and you win.  The fewer mouse clicks it "
                  "takes to uncover the picture the better.");
    EXPECT_EQ(HelpText(2),
              "SINGLE PLAYER MODE" + cr +
                  "Click on a button with the left mouse button and a sound and animation will "
                  "play.  Click on another button with the left mouse button and another sound "
                  "and animation will play.  If the sounds and animations match the buttons will "
                  "dissapear and a portion of the picture under the buttons will be displayed.");
    EXPECT_EQ(HelpText(3),
              "TWO PLAYER COMPETITION" + cr +
                  "Each player takes turns picking sets of buttons. When a player finds a match "
                  "they get another play.  If a player believes they know what the picture is "
                  "under the buttons they may attempt a guess by clicking on the Guess button.  "
                  "The player with the most matches once the picture is uncovered or the player "
                  "that can guess what the picture is, is the winner.");
    // Just outside the range of 1 to 3 the text is empty.
    EXPECT_TRUE(HelpText(0).isEmpty());
    EXPECT_TRUE(HelpText(4).isEmpty());
}

// Title only: no minimise, maximise or close box.
void ExpectTitleOnly(const QWidget* window, const char* title) {
    EXPECT_EQ(window->windowTitle(), title);
    const Qt::WindowFlags flags = window->windowFlags();
    // This flag turns off the title bar's default buttons; without it the platform may add a close
    // box of its own.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The result is zero only if none of the bits is set, so one check covers close, minimise and
    // maximise.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(window->isModal());
}

// What one of these windows is before anything in it is read: its default
// button, named okName, is the only one.
struct Window {
    const char* name;
    const char* title;
    QSize size;
    std::vector<Placed> layout;
    // The object name, by which the button is found; okCaption is what the player reads on it. In
    // the about window they are Command1 and OK.
    const char* okName;
    const char* okCaption;
};

// Shows the window, checks it is the one described and hands it and its
// button to answer, which closes it; afterwards no window is left open.
void ShowAndAnswer(const std::function<void()>& show, const Window& expected,
                   const std::function<void(QDialog*, pairlet::DialogButton*)>& answer) {
    // If show() opened nothing, the checks in the driver's callback would never run; this flag
    // makes that a failure.
    bool seen = false;
    {
        // The driver lives in a block of its own, so it is gone before the checks that follow.
        ModalDriver driver([&](QDialog* window) {
            seen = true;
            EXPECT_EQ(window->objectName(), expected.name);
            ExpectTitleOnly(window, expected.title);
            EXPECT_EQ(window->size(), expected.size);
            ExpectLayout(window, expected.layout);
            auto* ok = window->findChild<pairlet::DialogButton*>(expected.okName);
            // Leaves the callback before a missing button can be used, here or in answer.
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->caption(), expected.okCaption);
            EXPECT_TRUE(ok->isDefault());
            answer(window, ok);
        });
        // Comes back when answer has closed the window, so an answer that leaves it open would
        // hold the test here.
        show();
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(HowToPlay, ShowsTheThreeTextsHeadingsOnTheirOwnLines) {
    // Three rows, each a square button of 41 beside its text. The texts end at 88 + 377 = 465,
    // which leaves 16 at the right of 481, the same as at the left.
    const Window help{"HelpMe", "HOW TO PLAY PAIRLET", {481, 321},
                      {{"Command3D1", {16, 8, 41, 41}}, {"Label1", {88, 8, 377, 41}},
                       {"Command3D2", {16, 64, 41, 41}}, {"Label2", {88, 64, 377, 81}},
                       {"Command3D3", {16, 160, 41, 41}}, {"Label3", {88, 160, 377, 97}},
                       {"cmdOk", {20, 280, 437, 29}}},
                      "cmdOk", "Return to Game"};
    ShowAndAnswer([] { pairlet::ShowHowToPlay(nullptr); }, help, [](QDialog* window, pairlet::DialogButton* ok) {
        for (int i = 1; i <= 3; ++i) {
            auto* label = window->findChild<QLabel*>(QString("Label%1").arg(i));
            QString shown = HelpText(i);
            // HelpText parts the heading with a carriage return, while the label must hold a line
            // feed to break the line there; the window makes this change, so the expected text
            // needs it too.
            shown.replace(QChar(13), QChar('\n'));
            EXPECT_EQ(label->text(), shown);
            EXPECT_TRUE(label->wordWrap());
            ExpectTextFits(label, label->text(), label->size(), true);
        }
        ExpectTextFits(ok, ok->caption(), ok->size() - QSize(8, 4), false);
        QTest::keyClick(window, Qt::Key_Escape);  // no cancel key here
        EXPECT_TRUE(window->isVisible());
        // Sent to the window, not to the button: it is the default button that must react.
        QTest::keyClick(window, Qt::Key_Return);
    });
}

TEST(About, ShowsTitleVersionAndSubtitle) {
    // The button is centred to within a pixel: 64 at its left, and 234 - 64 - 105 = 65 at its
    // right.
    const Window about{"about", "ABOUT PAIRLET", {234, 249},
                       {{"Command3D1", {8, 8, 41, 41}}, {"Label1", {56, 16, 161, 17}},
                        {"Label2", {56, 32, 161, 17}}, {"Label4", {56, 72, 161, 25}},
                        {"Command1", {64, 200, 105, 33}}},
                       "Command1", "OK"};
    ShowAndAnswer([] { pairlet::ShowAbout(nullptr); }, about, [](QDialog* window, pairlet::DialogButton*) {
        // Pairs of object name and text, read in the loop below, where a label's grey background
        // and its fit are checked too.
        const std::pair<const char*, const char*> texts[] = {
            {"Label1", "PAIRLET"},
            {"Label2", "Version 5.0"},
            {"Label4", "A MultiMedia Game of Concentration"},
        };
        for (const auto& [name, text] : texts) {
            auto* label = window->findChild<QLabel*>(name);
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(192, 192, 192));
            ExpectTextFits(label, label->text(), label->size(), true);
        }
        // Enter alone closes this window, through its default button.
        QTest::keyClick(window, Qt::Key_Return);
    });
}

}  // namespace
