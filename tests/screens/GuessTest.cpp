/*
 * Works the guess box through the helper Guess, which opens it, lets the test act inside it and
 * returns the text that reached the judge. No value means that the box closed without judging. The
 * tests cover the ways to accept and to cancel, then the layout, the default and cancel buttons
 * and whether the texts fit.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

#include "support/BorderCheck.h"
#include "Layout.h"
#include "support/ModalDriver.h"
#include "widgets/Dialogs.h"
#include "screens/Guess.h"

using pairlet::test::ModalDriver;
using pairlet::DialogButton;
using pairlet::ShowGuess;

namespace {

// Opens the guess box, lets `act` work in it, and returns what judge got.
std::optional<QString> Guess(const std::function<void(QDialog*)>& act) {
    // An optional keeps "never judged" apart from "judged with an empty text", both of which the
    // tests expect somewhere.
    std::optional<QString> judged;
    // Set up first, because ShowGuess does not return until the box has been closed.
    ModalDriver driver(act);
    ShowGuess(nullptr, [&](const QString& typed) {
        judged = typed;
        // The judge's sound plays with the box still up.
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_TRUE(box && box->objectName() == "Guess" && box->isVisible());
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return judged;
}

// Blanks and capitals must arrive as typed; the box does no tidying of its own. The keys go to
// whichever widget has the focus, so this also shows that the player can type at once, without a
// click.
TEST(GuessDialog, EnterHandsTheTypedTextToTheJudge) {
    const auto judged = Guess([](QDialog*) {
        QTest::keyClicks(QApplication::focusWidget(), "  Race Car ");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(judged, QString("  Race Car "));
}

TEST(GuessDialog, OkWithAnEmptyBoxIsStillJudged) {
    const auto judged = Guess([](QDialog* box) {
        QTest::mouseClick(box->findChild<DialogButton*>("cmdOk"), Qt::LeftButton);
    });
    // Fails if the judge was not called, as an optional without a value does not equal an empty
    // string.
    EXPECT_EQ(judged, QString(""));
}

TEST(GuessDialog, CancelAndEscapeCloseWithoutJudging) {
    const std::function<void(QDialog*)> ways[] = {
        [](QDialog* box) { QTest::mouseClick(box->findChild<DialogButton*>("cmdCancel"), Qt::LeftButton); },
        [](QDialog*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [](QDialog* box) {
            auto* cancel = box->findChild<DialogButton*>("cmdCancel");
            // The text box has the focus at first and would take the space as a character.
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Space);
        },
    };
    for (const auto& way : ways) {
        const auto judged = Guess([&](QDialog* box) {
            // Something is typed first, to show that cancelling drops it.
            QTest::keyClicks(box->findChild<QLineEdit*>("txtGuess"), "tiger");
            way(box);
        });
        EXPECT_FALSE(judged.has_value());
    }
}

TEST(GuessDialog, LayoutAndLooks) {
    Guess([](QDialog* box) {
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box->isModal());
        ExpectOnePixelBorder(box, QSize(257, 111));
        auto* client = box->findChild<QWidget*>("client");
        ASSERT_NE(client, nullptr);
        // The text box and OK end at the same edge, 8 + 241 = 136 + 113 = 249, which leaves 8 of
        // the 257.
        ExpectLayout(client, {{"lblGuess", {8, 8, 289, 25}},
                              {"txtGuess", {8, 32, 241, 33}},
                              {"cmdCancel", {8, 72, 113, 33}},
                              {"cmdOk", {136, 72, 113, 33}}});
        auto* text = box->findChild<QLineEdit*>("txtGuess");
        EXPECT_EQ(QApplication::focusWidget(), text);
        EXPECT_TRUE(text->text().isEmpty());
        EXPECT_TRUE(box->findChild<DialogButton*>("cmdOk")->isDefault());
        // Both roles are checked on both buttons, so that Enter and Escape cannot end up on the
        // same one.
        EXPECT_FALSE(box->findChild<DialogButton*>("cmdOk")->isCancel());
        EXPECT_TRUE(box->findChild<DialogButton*>("cmdCancel")->isCancel());
        EXPECT_FALSE(box->findChild<DialogButton*>("cmdCancel")->isDefault());

        auto* label = box->findChild<QLabel*>("lblGuess");
        EXPECT_EQ(label->text(), "Type in what the picture is:");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // The label is wider than the box: its text must end inside it.
        ExpectTextFits(label, label->text(), QSize(client->width() - 8, label->height()), false);
        for (const char* button : {"cmdCancel", "cmdOk"}) {
            auto* b = box->findChild<DialogButton*>(button);
            EXPECT_EQ(b->caption(), button == std::string("cmdOk") ? "OK" : "Cancel");
            // The caption has to fit with 8 pixels to spare each way, 105 by 25 in a button of 113
            // by 33.
            ExpectTextFits(b, b->caption(), b->size() - QSize(8, 8), false);
        }
        // Closes the box so that ShowGuess, and with it Guess, can return; the result is of no
        // interest here.
        box->reject();
    });
}

}  // namespace
