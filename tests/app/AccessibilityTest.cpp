#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <vector>

#include "AppFixture.h"
#include "widgets/Widgets.h"

namespace pairlet {
namespace {

using test::ShownApp;

QAccessibleInterface* a11y(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
QString name(QWidget* w) { return a11y(w)->text(QAccessible::Name); }

// Records what the widgets tell assistive tools while it lives.
class EventLog {
public:
    struct Event {
        QObject* object;
        QAccessible::Event type;
        QString value;
    };
    EventLog() {
        setAccessibilityListener([this](QAccessibleEvent* e) {
            QString value;
            if (e->type() == QAccessible::ValueChanged)
                value = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
            events_.push_back({e->object(), e->type(), value});
        });
    }
    ~EventLog() { setAccessibilityListener({}); }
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
    MainWindow& w = *app.window;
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
    MainWindow& w = *app.window;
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
        if (i != 3 && board[size_t(i)].first == board[3].first) partner = i;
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
    MainWindow& w = *app.window;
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
