/*
 * Runs the intro window with a scripted random source and a player that makes no sound. Both write
 * to one log, so the order of seeding, opening, playing and closing can be compared as a single
 * list. The test decides when a sound ends by calling finish(), which leads to a new title colour
 * and the next sound. The functions that turn a draw into a sound number or a colour are tested on
 * their own first.
 */
#include <QAccessible>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

#include "support/FakeMessages.h"
#include "support/Fakes.h"
#include "Layout.h"
#include "support/ModalDriver.h"
#include "widgets/Controls.h"
#include "screens/Intro.h"

using pairlet::test::ModalDriver;
using pairlet::SSCommand;
using pairlet::test::FakeWavePlayer;
using pairlet::test::Log;
using pairlet::test::ScriptedRandom;
using pairlet::SSPanel;

namespace {

// The largest float below 1, standing for the highest draw, where a rounding mistake would lead
// past the last sound or colour.
const float kJustBelowOne = std::nextafter(1.0f, 0.0f);

// The lowest draw gives 2 and the highest 25, so both ends of the range are covered.
TEST(IntroDraws, SoundsAreNumberedTwoToTwentyFive) {
    const std::pair<float, int> cases[] = {
        {0.0f, 2}, {0.05f, 3}, {0.5f, 13} /* 12.5 rounds to even */, {kJustBelowOne, 25}};
    for (const auto& [r, n] : cases) EXPECT_EQ(pairlet::IntroSoundNumber(r), n) << r;
}

TEST(IntroDraws, ColoursFollowTheTable) {
    // The two extremes and the middle: 0.5 gives 4, the middle one of seven.
    const std::pair<float, int> draws[] = {{0.0f, 1}, {0.5f, 4}, {kJustBelowOne, 7}};
    for (const auto& [r, k] : draws) EXPECT_EQ(pairlet::IntroColourIndex(r), k) << r;
    const QColor table[] = {{0, 0, 0},   {255, 255, 0}, {0, 255, 0},  {0, 255, 255},
                            {255, 0, 0}, {0, 0, 255},   {255, 0, 255}};
    // Colour numbers start at one and the array at zero, hence k - 1.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(pairlet::IntroCaptionColour(k), table[k - 1]) << k;
}

// The player keeps a reference to the log, so the log is declared first and lives longer.
struct IntroRun {
    Log log;
    FakeWavePlayer player{log};
    FakeMessages messages;
};

SSPanel* Panel(QDialog* intro, const char* name) { return intro->findChild<SSPanel*>(name); }

void Continue(QDialog* intro) {
    QTest::mouseClick(intro->findChild<SSCommand*>("btnCon"), Qt::LeftButton);
}

TEST(Intro, PlaysRandomSoundsAndRecoloursTheTitleUntilContinue) {
    IntroRun run;
    // Sound 02, then per end of sound: a colour, the next sound.
    ScriptedRandom random(run.log, {0.0f, 0.5f, kJustBelowOne, 0.5f, 0.2f, 0.8f, 0.05f});
    // After the first sound the script goes in pairs of colour and sound. The colour draws are
    // 0.5, 0.5 and 0.8; they give colours 4, 4 and 6, which are cyan, cyan and blue.
    const QColor black(0, 0, 0), cyan(0, 255, 255), blue(0, 0, 255);
    std::vector<QColor> colours;
    ModalDriver driver([&](QDialog* intro) {
        // The first sound started while loading, before the window showed.
        EXPECT_EQ(run.log, (Log{"reseed", "open /app/02.wav", "play"}));
        EXPECT_EQ(Panel(intro, "pnlTop")->foreColour(), black);
        for (int i = 0; i < 3; ++i) {
            // finish() calls what the intro has set as listener; processing the events then lets
            // anything it queued take place before the colour is read.
            run.player.finish();
            QCoreApplication::processEvents();
            colours.push_back(Panel(intro, "pnlTop")->foreColour());
            EXPECT_EQ(Panel(intro, "pnlBottom")->foreColour(), colours.back());
        }
        // From here on the log holds just what closing the window does.
        run.log.clear();
        Continue(intro);
    });
    pairlet::ShowIntro(nullptr, "/app/", run.player, random, run.messages, 24);

    EXPECT_EQ(colours, (std::vector<QColor>{cyan, cyan, blue}));
    EXPECT_EQ(run.log, (Log{"stop", "close"}));
    // The player outlives the window, so the listener must be taken off it, or the next end of a
    // sound would call into a window that is gone.
    EXPECT_FALSE(run.player.listening());
    EXPECT_TRUE(run.messages.shown.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Intro, EachEndOfSoundClosesThenStartsTheNext) {
    IntroRun run;
    // The three draws are sound 02 at the start, then colour 1 and sound 25 when it ends.
    ScriptedRandom random(run.log, {0.0f, 0.0f, kJustBelowOne});
    ModalDriver driver([&](QDialog* intro) {
        run.log.clear();
        run.player.finish();
        QCoreApplication::processEvents();
        // A draw leaves no trace in the log but a reseed does: the first belongs to the colour and
        // the second to the sound. The old file is closed before the new one is opened.
        EXPECT_EQ(run.log, (Log{"reseed", "close", "reseed", "open /app/25.wav", "play"}));
        Continue(intro);
    });
    pairlet::ShowIntro(nullptr, "/app/", run.player, random, run.messages, 24);
}

TEST(Intro, OnlyContinueClosesIt) {
    IntroRun run;
    // One draw, for the first sound; no sound ends in this test, and a second draw would fail it.
    ScriptedRandom random(run.log, {0.3f});
    ModalDriver driver([&](QDialog* intro) {
        // Neither Esc nor a request to close may end the intro; the events are processed first, so
        // that a delayed close would show.
        QTest::keyClick(intro, Qt::Key_Escape);
        intro->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(intro->isVisible());
        Continue(intro);
    });
    pairlet::ShowIntro(nullptr, "/app/", run.player, random, run.messages, 24);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Intro, EnterOnTheNamedContinueClosesIt) {
    IntroRun run;
    ScriptedRandom random(run.log, {0.3f});
    ModalDriver driver([&](QDialog* intro) {
        auto* button = intro->findChild<SSCommand*>("btnCon");
        // Comes before the key is sent: the button has to have the focus from the start, without a
        // click or Tab.
        ASSERT_EQ(QApplication::focusWidget(), button);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(a11y->role(), QAccessible::Button);
        EXPECT_EQ(a11y->text(QAccessible::Name), "CONTINUE");
        QTest::keyClick(button, Qt::Key_Return);
    });
    pairlet::ShowIntro(nullptr, "/app/", run.player, random, run.messages, 24);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Intro, LowColourDepthIsToldBeforeTheWindow) {
    // 4 bits make 16 colours and 8 make 256, so 8 is the lowest depth that opens without the
    // message.
    for (const int depth : {4, 8}) {
        IntroRun run;
        ScriptedRandom random(run.log, {0.0f});
        bool introUp = false;
        // Looks around at the moment of the message: no visible intro among the top windows, and a
        // log without so much as a reseed.
        run.messages.onShow = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                introUp = introUp || (w->objectName() == "intro" && w->isVisible());
            EXPECT_TRUE(run.log.empty()) << "no sound before the message";
        };
        bool opened = false;
        ModalDriver driver([&](QDialog* intro) {
            opened = true;
            Continue(intro);
        });
        pairlet::ShowIntro(nullptr, "/app/", run.player, random, run.messages, depth);
        // The message is only advice; the intro follows it at both depths.
        EXPECT_TRUE(opened);
        EXPECT_FALSE(introUp);
        if (depth < 8) {
            ASSERT_EQ(run.messages.shown.size(), 1u);
            EXPECT_FALSE(run.messages.shown[0].stopIcon);
            EXPECT_EQ(run.messages.shown[0].text, "Sounds-N-Pairlet runs best using 256 Colors or more");
            EXPECT_EQ(run.messages.shown[0].title, "SOUNDS-N-PAIRLET INFORMATION");
        } else {
            EXPECT_TRUE(run.messages.shown.empty());
        }
    }
}

TEST(Intro, LayoutAndCaptions) {
    IntroRun run;
    ScriptedRandom random(run.log, {0.0f});
    ModalDriver driver([&](QDialog* intro) {
        EXPECT_EQ(intro->windowTitle(), "WELCOME TO PAIRLET");
        EXPECT_FALSE(intro->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
        EXPECT_EQ(intro->width(), 337);
        ExpectLayout(intro, {{"pnlTitle", {24, 8, 289, 65}},
                             {"pnlBottom", {32, 40, 273, 25}},
                             {"btnCon", {24, 85, 289, 33}}});
        // pnlTop sits inside pnlTitle, so its place counts from there: 24 + 8 = 32, in line with
        // pnlBottom, which is placed in the window itself.
        ExpectLayout(Panel(intro, "pnlTitle"), {{"pnlTop", {8, 8, 273, 25}}});
        // The height is not fixed, but it must reach the lower edge of the button, at 118.
        EXPECT_GE(intro->height(), 85 + 33);
        EXPECT_EQ(Panel(intro, "pnlTitle")->caption(), QString("Pairlet") + QChar(13) + "Version 3.2");
        const std::pair<const char*, const char*> captions[] = {
            {"pnlTop", "PAIRLET"}, {"pnlBottom", "A MultiMedia Game of Concentration"}};
        for (const auto& [name, caption] : captions) {
            SSPanel* panel = Panel(intro, name);
            EXPECT_EQ(panel->caption(), caption);
            // Two pixels are kept free on each side, which leaves 269 by 21 of a panel of 273 by
            // 25.
            ExpectTextFits(panel, panel->caption(), panel->size() - QSize(4, 4), false);
        }
        auto* button = intro->findChild<SSCommand*>("btnCon");
        EXPECT_EQ(button->caption(), "CONTINUE");
        // ShowIntro returns only after this, so it has to be the last step.
        Continue(intro);
    });
    pairlet::ShowIntro(nullptr, "/app/", run.player, random, run.messages, 24);
}

}  // namespace
