#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <map>

#include "AppFixture.h"
#include "support/ModalDriver.h"
#include "screens/ChampionDialogs.h"
#include "game/BoardFocus.h"
#include "widgets/Controls.h"
#include "widgets/FocusRing.h"
#include "game/Answers.h"
#include "screens/Guess.h"

namespace pairlet {
namespace {

using test::ShownApp;

// A closed dialog hands the keyboard back to its window.
void reactivate() {
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000)) << "no widget has the keyboard";
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    reactivate();
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QTest::keyClick(target, key, modifiers);
}

int focusedButton(MainWindowPeer& w) {
    for (int i = 0; i < kAllButtons; ++i)
        if (QApplication::focusWidget() == w.boardButton(i)) return i;
    return -1;
}

// Tabs until the widget has the focus; false when a round trip missed it.
bool tabTo(QWidget* widget) {
    for (int i = 0; i < 8 && QApplication::focusWidget() != widget; ++i) press(Qt::Key_Tab);
    return QApplication::focusWidget() == widget;
}

bool tabToBoard(MainWindowPeer& w) {
    for (int i = 0; i < 8 && focusedButton(w) < 0; ++i) press(Qt::Key_Tab);
    return focusedButton(w) >= 0;
}

// Walks with the arrows: across to the target's column, then along it.
void arrowTo(MainWindowPeer& w, int target) {
    const int rows = w.game().layout().rows;
    for (int step = 0; step < 20 && focusedButton(w) != target; ++step) {
        const int at = focusedButton(w);
        ASSERT_GE(at, 0);
        const int across = target / rows - at / rows;
        press(across > 0 ? Qt::Key_Right : across < 0 ? Qt::Key_Left : target > at ? Qt::Key_Down : Qt::Key_Up);
    }
    ASSERT_EQ(focusedButton(w), target);
}

std::vector<std::vector<int>> pairsOf(MainWindowPeer& w) { return test::PairsOnBoard(w.game().board()); }

// Picks every pair by arrows and Space from the board's focus; the windows
// a won game opens come up and are answered before it returns.
void winByKeys(MainWindowPeer& w) {
    for (const auto& pair : pairsOf(w)) {
        for (int i : pair) {
            arrowTo(w, i);
            press(Qt::Key_Space);
        }
    }
    test::RunQueuedWindows(&w);
}

// Answers the modal windows as they come up, by keys alone: types the text
// into whatever has the focus, then presses the key.
class KeyAnswers {
public:
    struct Answer {
        QString text;
        Qt::Key key;
    };
    explicit KeyAnswers(const std::vector<Answer>& script) : driver_(steps(script)) {}
    std::vector<QString> answered;  // object names of the windows answered

private:
    std::vector<test::ModalDriver::Step> steps(const std::vector<Answer>& script) {
        std::vector<test::ModalDriver::Step> out;
        for (const Answer& a : script)
            out.push_back([this, a](QDialog* modal) {
                answered.push_back(modal->objectName());
                QWidget* focus = QApplication::focusWidget();
                ASSERT_TRUE(focus && modal->isAncestorOf(focus)) << modal->objectName().toStdString();
                if (!a.text.isEmpty()) QTest::keyClicks(focus, a.text);
                QTest::keyClick(QApplication::focusWidget(), a.key);
            });
        return out;
    }

    test::ModalDriver driver_;
};

TEST(Keyboard, ArrowsWalkTheGridPassVanishedButtonsAndStopAtEdges) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::Goodbye));
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedButton(w), 0);

    // Button i sits in column i / 6, row i % 6. A negative key vanishes
    // that button, as a match does.
    struct Step {
        int key;
        int expected;
    };
    const Step steps[] = {
        {Qt::Key_Up, 0},     {Qt::Key_Left, 0},   {Qt::Key_Down, 1},  {Qt::Key_Right, 7},
        {Qt::Key_End, 47},   {Qt::Key_Right, 47}, {Qt::Key_Down, 47}, {Qt::Key_Up, 46},
        {Qt::Key_Home, 0},
        // Vanished buttons are passed over, in a column and across columns.
        {-1, 0}, {-2, 0}, {Qt::Key_Down, 3},
        {-6, 3}, {-7, 3}, {-8, 3}, {-9, 3}, {-10, 3}, {-11, 3}, {Qt::Key_Right, 15},
        {Qt::Key_Left, 3},
        // The focused button vanishing hands the focus to the next one.
        {-3, 4}, {Qt::Key_Home, 0}, {Qt::Key_Down, 4}, {Qt::Key_Up, 0},
    };
    for (const Step& s : steps) {
        if (s.key < 0) w.setButtonVisible(-s.key, false);
        else press(Qt::Key(s.key));
        EXPECT_EQ(focusedButton(w), s.expected) << "after " << s.key;
    }

    // Tab leaves the board and comes back to the same button.
    press(Qt::Key_Up);
    press(Qt::Key_Right);  // column 1 is gone: to 12
    ASSERT_EQ(focusedButton(w), 12);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedButton(w), 12);
}

TEST(Keyboard, SpaceAndEnterPickExactlyAsAClickDoes) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    ASSERT_TRUE(tabToBoard(w));
    auto pairs = pairsOf(w);
    const int first = pairs[0][0], other = pairs[1][0];

    arrowTo(w, first);
    press(Qt::Key_Space);
    EXPECT_EQ(w.game().firstPick(), first);
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "Clicks: 1");
    EXPECT_GT(app.pauser.total, 0.0);  // the reveal ran
    press(Qt::Key_Space);              // the open first pick again: nothing
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "Clicks: 1");

    arrowTo(w, other);
    press(Qt::Key_Return);
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "Clicks: 2");
    EXPECT_EQ(w.game().firstPick(), kNoPick);
    EXPECT_TRUE(w.boardButton(first)->isVisible());  // no match: both stay
    EXPECT_EQ(app.sound.played.size(), 2u);
}

TEST(Keyboard, FocusRingShowsAfterKeysOnlyAndStaysOffTheIcon) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    QTest::mouseClick(w.picture(), Qt::LeftButton);
    SSCommand* focused = w.command(Command::NewGame);
    ASSERT_TRUE(focused->hasFocus());
    EXPECT_FALSE(focusRingShown(focused));  // focus, but no key pressed yet

    ASSERT_TRUE(tabToBoard(w));
    SSCommand* b = w.boardButton(0);
    const QImage ring = b->faceImage();
    const QImage plain = w.boardButton(1)->faceImage();
    EXPECT_TRUE(focusRingShown(b));
    EXPECT_NE(ring, plain);
    EXPECT_EQ(ring.copy(4, 4, 32, 32), plain.copy(4, 4, 32, 32));  // the icon, where effects draw
    EXPECT_EQ(ring.pixel(0, 20), plain.pixel(0, 20));              // the black outline

    QTest::mouseClick(w.picture(), Qt::LeftButton);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(focusRingShown(b));
    EXPECT_EQ(b->faceImage(), plain);
}

TEST(Keyboard, AWholeGameByKeysAloneFromTheBoardToGoodbye) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    KeyAnswers answers({{"Kay", Qt::Key_Return}, {"", Qt::Key_Return}});
    ASSERT_TRUE(tabToBoard(w));
    winByKeys(w);
    EXPECT_EQ(w.panel(Panel::Clicks)->caption(), "Clicks: 12");
    EXPECT_EQ(answers.answered, (std::vector<QString>{"Champ", "TopTen"}));
    EXPECT_EQ(w.settings().champions[0].name, "Kay");

    // The empty board left the focus on New Game; the next deal brings it back.
    reactivate();
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));
    press(Qt::Key_Space);
    EXPECT_EQ(focusedButton(w), 0);
    ASSERT_TRUE(tabTo(w.command(Command::Goodbye)));
    press(Qt::Key_Space);
    EXPECT_EQ(app.ends, 1);
    EXPECT_TRUE(app.folder.read("pairlet.ini").contains("\r\nKay,12\r\n"));
}

TEST(Keyboard, TwoPlayersPickAndGuessByKeys) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    press(Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(w.game().twoPlayerMode());

    // A failed pair passes the turn.
    ASSERT_TRUE(tabToBoard(w));
    auto pairs = pairsOf(w);
    arrowTo(w, pairs[0][0]);
    press(Qt::Key_Space);
    arrowTo(w, pairs[1][0]);
    press(Qt::Key_Space);
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);

    // Escape cancels a guess; Enter hands in the right one.
    const QString answer = QString::fromStdString(AcceptedAnswers(w.game().pictureName()).front()).toLower();
    KeyAnswers answers({{"", Qt::Key_Escape}, {answer, Qt::Key_Return}});
    ASSERT_TRUE(tabTo(w.command(Command::Guess)));
    press(Qt::Key_Space);
    EXPECT_EQ(w.game().guessWinner(), std::nullopt);
    EXPECT_EQ(w.panel(Panel::Player2)->foreColour(), kRed);
    press(Qt::Key_Space);
    EXPECT_EQ(answers.answered, (std::vector<QString>{"Guess", "Guess"}));
    EXPECT_EQ(w.game().guessWinner(), Player::Two);
    EXPECT_TRUE(w.winnerTimer().isActive());

    ASSERT_TRUE(tabTo(w.command(Command::Goodbye)));
    press(Qt::Key_Return);
    EXPECT_EQ(app.ends, 1);
}

}  // namespace
}  // namespace pairlet

namespace pairlet {
namespace {

using test::ShownApp;

// Counts the focus landing on a widget: each one a screen reader speaks.
class FocusMoves {
public:
    FocusMoves() {
        connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
            if (now) landed.push_back(now);
        });
    }
    ~FocusMoves() { QObject::disconnect(connection_); }
    std::vector<QWidget*> landed;

private:
    QMetaObject::Connection connection_;
};

TEST(Keyboard, ADealOrAModeSwitchMovesTheFocusOnceAndNeverThroughTheButtons) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    ASSERT_TRUE(tabToBoard(w));
    arrowTo(w, 15);

    struct Step {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<QWidget*()> lands;  // where the focus ends
        size_t moves;                     // how often it moved to get there
    };
    auto button = [&w](int i) { return [&w, i] { return static_cast<QWidget*>(w.boardButton(i)); }; };
    auto command = [&w](Command c) { return [&w, c] { return static_cast<QWidget*>(w.command(c)); }; };
    const Step steps[] = {
        {"new game from the board", Qt::Key_N, Qt::ControlModifier, button(0), 1},
        {"two players from the board's first button", Qt::Key_C, Qt::ControlModifier, button(0), 0},
        {"arrow", Qt::Key_Right, Qt::NoModifier, button(6), 1},
        {"one player from the board", Qt::Key_C, Qt::ControlModifier, button(0), 1},
        {"12 buttons from the board", Qt::Key_B, Qt::ControlModifier, button(0), 0},
        {"Shift+Tab to Goodbye", Qt::Key_Backtab, Qt::ShiftModifier, command(Command::Goodbye), 1},
        {"48 buttons from Goodbye", Qt::Key_I, Qt::ControlModifier, command(Command::NewGame), 1},
        {"two players from New Game", Qt::Key_C, Qt::ControlModifier, command(Command::NewGame), 0},
        {"new game from New Game", Qt::Key_N, Qt::ControlModifier, command(Command::NewGame), 0},
    };
    for (const Step& s : steps) {
        FocusMoves moves;
        press(s.key, s.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), s.lands()) << s.what;
        EXPECT_EQ(moves.landed.size(), s.moves) << s.what;
    }
}

TEST(Keyboard, NoWayOfPlayingLeavesTheFocusOnGoodbye) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    QWidget* goodbye = w.command(Command::Goodbye);

    // Two players switched on while on Goodbye: one Enter would end it all.
    ASSERT_TRUE(tabTo(goodbye));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));

    // A right guess greys Guess? out under the focus.
    const QString answer = QString::fromStdString(AcceptedAnswers(w.game().pictureName()).front());
    KeyAnswers answers({{answer, Qt::Key_Return}});
    ASSERT_TRUE(tabTo(w.command(Command::Guess)));
    press(Qt::Key_Space);
    ASSERT_EQ(answers.answered, (std::vector<QString>{"Guess"}));
    reactivate();
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));

    // Back to one player from Goodbye, then a won game from the board.
    ASSERT_TRUE(tabTo(goodbye));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));
    press(Qt::Key_B, Qt::ControlModifier);
    KeyAnswers champion({{"Kay", Qt::Key_Return}, {"", Qt::Key_Return}});
    ASSERT_TRUE(tabToBoard(w));
    winByKeys(w);
    ASSERT_EQ(champion.answered, (std::vector<QString>{"Champ", "TopTen"}));
    reactivate();
    EXPECT_EQ(QApplication::focusWidget(), w.command(Command::NewGame));
}

}  // namespace
}  // namespace pairlet
