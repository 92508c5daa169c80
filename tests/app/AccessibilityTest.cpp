#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <vector>

#include "AppFixture.h"
#include "support/ModalDriver.h"
#include "game/Answers.h"
#include "screens/Guess.h"
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"

namespace pairlet {
namespace {

using test::ShownApp;

QAccessibleInterface* a11y(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
QString name(QWidget* w) { return a11y(w)->text(QAccessible::Name); }

// Records what the widgets tell assistive tools while it lives.
class EventLog {
public:
    // Copied out of the event, which lives only as long as the call that reports it. The object
    // pointer serves for comparison.
    struct Event {
        QObject* object;
        QAccessible::Event type;
        QString value;
    };
    EventLog() {
        setAccessibilityListener([this](QAccessibleEvent* e) {
            QString value;
            // Only a value change has this class, so the cast must follow the type check; other
            // events keep an empty value.
            if (e->type() == QAccessible::ValueChanged)
                value = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
            events_.push_back({e->object(), e->type(), value});
        });
    }
    // The listener captured this object, so it has to go before the log does.
    ~EventLog() { setAccessibilityListener({}); }
    // An empty value matches any, so has() can ask just whether an event of that type came. The
    // order of events plays no part.
    bool has(QObject* object, QAccessible::Event type, const QString& value = {}) const {
        for (const Event& e : events_)
            if (e.object == object && e.type == type && (value.isEmpty() || e.value == value)) return true;
        return false;
    }

private:
    std::vector<Event> events_;
};

TEST(Accessibility, ControlsAreNamedByWhatTheyShow) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;
    struct Expected {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    };
    const Expected table[] = {
        {w.command(Command::NewGame), QAccessible::Button, "New Game"},
        {w.command(Command::Goodbye), QAccessible::Button, "Goodbye"},
        {w.boardButton(0), QAccessible::Button, "Button 1, row 1, column 1"},
        {w.boardButton(1), QAccessible::Button, "Button 5, row 2, column 1"},
        {w.boardButton(11), QAccessible::Button, "Button 12, row 3, column 4"},
        {w.panel(Panel::Clicks), QAccessible::StaticText, "Clicks: 0"},
        {w.panel(Panel::Matches), QAccessible::StaticText, "Matches: 0"},
        {w.picture(), QAccessible::Graphic, "Hidden picture"},
    };
    for (const Expected& e : table) {
        QAccessibleInterface* i = a11y(e.widget);
        ASSERT_NE(i, nullptr) << e.name.toStdString();
        EXPECT_EQ(i->role(), e.role) << e.name.toStdString();
        EXPECT_EQ(i->text(QAccessible::Name), e.name);
    }
    EXPECT_EQ(a11y(w.boardButton(0))->text(QAccessible::Description), "face down");
    EXPECT_EQ(a11y(w.panel(Panel::Clicks))->text(QAccessible::Value), "Clicks: 0");
    EXPECT_TRUE(a11y(w.boardButton(0))->state().focusable);
    EXPECT_TRUE(a11y(w.picture())->text(QAccessible::Description).isEmpty());  // never the answer
}

TEST(Accessibility, APickIsToldAndVanishedButtonsLeaveTheTree) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;
    QAccessibleInterface* area = a11y(w.client());
    auto inTree = [&](QWidget* widget) { return area->indexOfChild(a11y(widget)) >= 0; };
    // 12 buttons, two top buttons, two panels, the picture.
    EXPECT_EQ(area->childCount(), 17);
    EXPECT_FALSE(inTree(w.command(Command::Guess)));
    EXPECT_FALSE(inTree(w.boardButton(12)));

    EventLog log;
    // A screen reader's press is a click.
    QAccessibleInterface* b = a11y(w.boardButton(3));
    ASSERT_TRUE(b->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.game().firstPick(), 3);
    EXPECT_EQ(b->text(QAccessible::Description), "face up");
    EXPECT_TRUE(log.has(w.panel(Panel::Clicks), QAccessible::ValueChanged, "Clicks: 1"));
    EXPECT_TRUE(log.has(w.panel(Panel::Clicks), QAccessible::NameChanged));
    EXPECT_EQ(name(w.panel(Panel::Clicks)), "Clicks: 1");

    // Its partner vanishes with it.
    const auto& board = w.game().board();
    int partner = -1;
    for (int i = 0; i < 12; ++i)
        if (i != 3 && board[size_t(i)].sound == board[3].sound) partner = i;
    ASSERT_GE(partner, 0);
    a11y(w.boardButton(partner))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(inTree(w.boardButton(3)));
    EXPECT_FALSE(inTree(w.boardButton(partner)));
    EXPECT_TRUE(a11y(w.boardButton(3))->state().invisible);
    EXPECT_EQ(area->childCount(), 15);
    EXPECT_TRUE(log.has(w.panel(Panel::Matches), QAccessible::ValueChanged, "Matches: 1"));
}

TEST(Accessibility, TheRedNamePanelSaysWhoseTurnItIs) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started);
    MainWindowPeer& w = *app.window;
    w.action(MenuItem::TwoPlayer)->trigger();
    EXPECT_EQ(name(w.panel(Panel::Player1)), "Player No.1, to play");
    EXPECT_EQ(name(w.panel(Panel::Player2)), "Player No.2");
    EXPECT_EQ(name(w.command(Command::Guess)), "Guess?");
    EXPECT_EQ(a11y(w.panel(Panel::Matches))->text(QAccessible::Description), "matches of Player No.2");
    w.game().passTurn();
    EXPECT_EQ(name(w.panel(Panel::Player1)), "Player No.1");
    EXPECT_EQ(name(w.panel(Panel::Player2)), "Player No.2, to play");
    w.game().guessJudged(true);  // player 2 names the picture
    EXPECT_EQ(name(w.panel(Panel::Player2)), "Player No.2, winner");
    EXPECT_EQ(name(w.panel(Panel::Player1)), "Player No.1");
    w.game().newGame();
    EXPECT_EQ(name(w.panel(Panel::Player2)), "Player No.2, to play");
}

}  // namespace
}  // namespace pairlet

namespace pairlet {
namespace {

using test::ShownApp;

// What the announcer says: notifications shown inside a status bar, the
// only thing Orca 43 speaks without a move of the focus.
class Spoken {
public:
    Spoken() {
        setAccessibilityListener([this](QAccessibleEvent* e) {
            // Everything else the widgets report, such as the panels' new values, comes through
            // the same listener and is not an announcement.
            if (e->type() != QAccessible::ObjectShow) return;
            QAccessibleInterface* i = e->accessibleInterface();
            if (!i || i->role() != QAccessible::Notification) return;
            EXPECT_EQ(i->parent()->role(), QAccessible::StatusBar);
            // Only the name is recorded, so a description would be text this log misses.
            EXPECT_TRUE(i->text(QAccessible::Description).isEmpty());
            // Read while the event is being delivered, when the notification still holds this
            // text.
            said << i->text(QAccessible::Name);
        });
    }
    ~Spoken() { setAccessibilityListener({}); }
    QStringList said;
    // What was said once the program is back in its event loop.
    std::string text() {
        // Announcements may wait for the event loop, so pending events run before the list is
        // read. The list is not emptied; a test clears it between stages.
        QCoreApplication::processEvents();
        return said.join(" | ").toStdString();
    }
};

void pick(MainWindowPeer& w, int i) {
    QAccessible::queryAccessibleInterface(w.boardButton(i))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

TEST(Accessibility, EveryEventOfAGameIsSpokenInOrderWithoutMovingTheFocus) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    Spoken spoken;
    test::ModalDriver champion({[](QDialog*) {
                                    QTest::keyClicks(QApplication::focusWidget(), "Kay");
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                },
                                [](QDialog*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }});
    QWidget* focus = QApplication::focusWidget();
    const auto pairs = test::PairsOnBoard(w.game().board());
    pick(w, pairs[0][0]);
    pick(w, pairs[1][0]);
    for (const auto& pair : pairs) {
        pick(w, pair[0]);
        pick(w, pair[1]);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), focus) << "picked by the screen reader's press, not the focus";
    QStringList expected = {"Face up.", "1 click.", "No match.", "2 clicks."};
    for (int k = 1; k <= 6; ++k) {
        expected << "Face up." << QString("%1 clicks.").arg(2 * k + 1);
        expected << (k < 6 ? QString("Match! %1 found, %2 left.").arg(k == 1 ? "1 pair" : QString("%1 pairs").arg(k)).arg(6 - k)
                           : QString("Match! All 6 pairs found."));
        expected << QString("%1 clicks.").arg(2 * k + 2);
    }
    expected << "You won in 14 clicks!" << "New champion: number 1 of 10, 14 clicks.";
    EXPECT_EQ(spoken.text(), expected.join(" | ").toStdString());

    spoken.said.clear();
    w.newGameAction()->trigger();
    w.action(MenuItem::TwoPlayer)->trigger();
    EXPECT_EQ(spoken.text(), "New game, 12 buttons. | Two-player competition. | New game, 48 buttons. | Player 1 to play.");
    spoken.said.clear();
    const auto board = test::PairsOnBoard(w.game().board());
    pick(w, board[0][0]);
    pick(w, board[1][0]);
    pick(w, board[2][0]);
    pick(w, board[2][1]);
    w.game().guessJudged(false);
    w.game().guessJudged(true);
    EXPECT_EQ(spoken.text(), "Face up. | No match. | Player 2 to play. | Face up. | Match! 1 pair found, 23 left. | "
                             "Player 2 has 1 pair. | Player 2 guessed wrong. | Player 1 to play. | "
                             "Player 1 guessed right! | Game over: Player 1 wins.");
}

TEST(Accessibility, CluesToTheHiddenPictureAreReadableAsItIsUncovered) {
    ShownApp app("intermediate");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    w.action(MenuItem::TwoPlayer)->trigger();
    const PictureClues clues = PictureClues::load(app.folder.appDir() + "clues.txt");
    const auto& all = clues.of(w.game().pictureName());
    ASSERT_GE(all.size(), 5u) << w.game().pictureName();
    auto description = [&] { return a11y(w.picture())->text(QAccessible::Description).toStdString(); };
    EXPECT_EQ(description(), "");

    Spoken spoken;
    const auto pairs = test::PairsOnBoard(w.game().board());
    int found = 0;
    for (int share = 1; share <= 2; ++share) {
        while (PictureClues::readable(int(all.size()), found, 24) < share) {
            pick(w, pairs[size_t(found)][0]);
            pick(w, pairs[size_t(found)][1]);
            ++found;
        }
        std::string readable = "Clues: " + all[0];
        if (share == 2) readable += "; " + all[1];
        EXPECT_EQ(description(), readable) << found << " pairs found";
        QCoreApplication::processEvents();
        EXPECT_TRUE(spoken.said.contains(QString::fromStdString("Clue: " + all[size_t(share - 1)] + ".")));
    }

    // The guess box is named, labelled by its label and reads the clues.
    bool looked = false;
    test::ModalDriver guess([&](QDialog* box) {
        EXPECT_EQ(a11y(box)->text(QAccessible::Name), "Guess the picture");
        QWidget* text = QApplication::focusWidget();
        EXPECT_EQ(a11y(text)->text(QAccessible::Name), "Type in what the picture is:");
        EXPECT_EQ(a11y(text)->text(QAccessible::Description).toStdString(), description());
        const auto labels = a11y(text)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Type in what the picture is:");
        looked = true;
        QTest::keyClick(text, Qt::Key_Escape);
    });
    w.command(Command::Guess)->click();
    EXPECT_TRUE(looked);

    // Never the answer, even with the whole picture uncovered.
    w.game().guessJudged(true);
    for (const std::string& accepted : AcceptedAnswers(w.game().pictureName()))
        EXPECT_FALSE(QString::fromStdString(description()).toUpper().contains(QString::fromStdString(accepted)));
}

// F2 tells where the game stands, in one sentence, the focus left where it
// is; Sound Positions, last in 0ptions behind a separator, is off at first,
// and each switch is told, its mark following and the sound told of it.
TEST(Accessibility, TheReviewKeyAndTheSoundPositionsAreSpoken) {
    ShownApp app("beginner");
    ASSERT_TRUE(app.started && app.active);
    MainWindowPeer& w = *app.window;
    Spoken spoken;
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_EQ(spoken.text(), "0 clicks, 0 pairs found, 6 left.");
    const auto pairs = test::PairsOnBoard(w.game().board());
    pick(w, pairs[0][0]);
    pick(w, pairs[0][1]);
    pick(w, pairs[1][0]);
    spoken.text();
    spoken.said.clear();
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_EQ(spoken.text(), "3 clicks, 1 pair found, 5 left.");
    EXPECT_EQ(QApplication::focusWidget(), focus);

    QAction* positions = w.positionsAction();
    ASSERT_TRUE(positions);
    const QList<QAction*> items = positions->parentWidget()->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.back(), positions) << "last in its menu";
    // In the last group, after the sets' item, behind one separator.
    EXPECT_EQ(items[items.size() - 2]->text(), "S&et...");
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    EXPECT_EQ(positions->text(), "Sound P&ositions");
    EXPECT_TRUE(positions->isCheckable());
    EXPECT_FALSE(positions->isChecked());
    EXPECT_FALSE(app.sound.stereo);
    spoken.text();
    spoken.said.clear();
    positions->trigger();
    EXPECT_TRUE(positions->isChecked());
    EXPECT_TRUE(app.sound.stereo);
    positions->trigger();
    EXPECT_FALSE(positions->isChecked());
    EXPECT_FALSE(app.sound.stereo);
    EXPECT_EQ(spoken.text(), "Sound positions on | Sound positions off");
}

}  // namespace
}  // namespace pairlet
