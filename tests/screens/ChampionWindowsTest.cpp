/*
 * Drives the champion name box and the top ten table from inside their modal loops, with the keys
 * and clicks a player would use. The tests set up a table and a context, give a ModalDriver the
 * steps to take in the windows, then call CheckChampion or ShowTopTen, which come back once the
 * windows are closed. The driver must therefore exist before the call. Flags set inside the steps
 * show that the windows came up at all, as the checks in a step that never ran would go unnoticed.
 */
#include "screens/ChampionDialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "champions/ChampionsFile.h"
#include "champions/Table.h"
#include "support/BorderCheck.h"
#include "support/FakeMessages.h"
#include "support/ModalDriver.h"

using namespace pairlet;
using pairlet::test::ModalDriver;

namespace {

// Called again after a run, it gives the value an untouched table must still equal.
ChampionsTable freshTable() { return StartingTable(); }

// A step for the modal window called objectName; another window fails the test.
ModalDriver::Step named(const char* objectName, std::function<void(QDialog*)> action) {
    // Captures by value, so the step keeps its own copy of the action; of the name it keeps the
    // pointer alone, which has to outlive the driver, as a literal does.
    return [=](QDialog* d) {
        // A failed ASSERT returns from this lambda, not from the test: the action is skipped, so
        // its static_cast never meets a window of another type.
        ASSERT_EQ(d->objectName(), objectName);
        action(d);
    };
}

// The context refers to the table and the messages beside it, so both are declared before it, and
// a change made to table later is seen through ctx. A copy of a State would still point at the
// first one's table.
struct State {
    ChampionsTable table = freshTable();
    FakeMessages messages;
    ChampionContext ctx{table, 0, 20, messages};  // the 12-button block, 20 clicks
};

}  // namespace

TEST(ChampionWindows, RefusedNamesThenChampionHighlighted) {
    State s;
    struct Refusal {
        QString typed;
        QString text;
        QString title;
    };
    // The third name is 20 characters long and has a comma too; it gets the message about length,
    // so length is checked before commas.
    const std::vector<Refusal> refusals = {
        {"Ann,B", "Please do not use a comma in your name", "Don't Use Commas"},
        {"", "Please type in your name", "No Name"},
        {"abcdefghij,klmnopqrs", "Please use less than 17 characters", "Name To Long"},
    };

    bool champSeen = false, topTenSeen = false;
    ModalDriver driver({named("Champ", [&](QDialog* d) {
        champSeen = true;
        auto* champ = static_cast<ChampDialog*>(d);
        // The busy state is begun before CheckChampion below, so this shows that it is lifted
        // while the window waits for the player.
        EXPECT_FALSE(isBusy());
        EXPECT_FALSE(champ->windowFlags() & Qt::WindowTitleHint);
        ExpectOnePixelBorder(champ, QSize(281, 113));
        EXPECT_EQ(champ->nameBox()->parentWidget(), champ->client());
        EXPECT_EQ(champ->nameBox()->geometry(), QRect(32, 48, 217, 25));
        EXPECT_EQ(champ->okButton()->parentWidget(), champ->client());
        EXPECT_EQ(champ->okButton()->geometry(), QRect(32, 80, 217, 25));
        EXPECT_EQ(champ->okButton()->caption(), "OK");
        EXPECT_TRUE(champ->okButton()->isDefault());

        for (const Refusal& r : refusals) {
            // A refused name stays in the box, so it has to be cleared before the next one is
            // typed.
            champ->nameBox()->clear();
            QTest::keyClicks(champ->nameBox(), r.typed);
            QTest::mouseClick(champ->okButton(), Qt::LeftButton);
            // Guards the back() calls below, which must not be made on an empty list.
            ASSERT_FALSE(s.messages.shown.empty());
            EXPECT_TRUE(s.messages.shown.back().stopIcon);
            EXPECT_EQ(s.messages.shown.back().text, r.text);
            EXPECT_EQ(s.messages.shown.back().title, r.title);
            EXPECT_TRUE(champ->isVisible());
            EXPECT_EQ(champ->nameBox()->text(), r.typed);
            EXPECT_EQ(champ->focusWidget(), champ->nameBox());
        }
        // One message for each refusal and no more.
        EXPECT_EQ(s.messages.shown.size(), refusals.size());

        // Neither Esc nor closing the window gets the player out without a name.
        QTest::keyClick(champ->nameBox(), Qt::Key_Escape);
        champ->close();
        EXPECT_TRUE(champ->isVisible());

        champ->nameBox()->clear();
        // The two leading blanks are typed on purpose: they must come through unchanged to the
        // label, the context and the table.
        QTest::keyClicks(champ->nameBox(), "  Ann");
        QTest::keyClick(champ->nameBox(), Qt::Key_Return);
    }),
                        named("TopTen", [&](QDialog* d) {
        topTenSeen = true;
        auto* top = static_cast<TopTenDialog*>(d);
        EXPECT_EQ(top->windowTitle(), "PAIRLET CHAMPS");
        EXPECT_EQ(top->size(), QSize(257, 273));
        // Rows are 16 apart and labels 17 high, so neighbours share a pixel line: row 3 is at 112,
        // row 9 at 112 + 6 * 16 = 208. The columns share one as well, 8 + 121 being one more than
        // 128.
        EXPECT_EQ(top->nameLabel(3)->geometry(), QRect(8, 112, 121, 17));
        EXPECT_EQ(top->scoreLabel(9)->geometry(), QRect(128, 208, 121, 17));
        EXPECT_EQ(top->okButton()->geometry(), QRect(8, 236, 241, 29));
        EXPECT_EQ(top->okButton()->caption(), "OK");
        EXPECT_TRUE(top->okButton()->isDefault());

        EXPECT_EQ(top->nameLabel(0)->text(), "  Ann");
        EXPECT_EQ(top->scoreLabel(0)->text(), "20");
        // 20 clicks go in at the top and push the others down one row, so the former ninth score,
        // 225, is now the tenth and the former tenth is gone.
        EXPECT_EQ(top->scoreLabel(9)->text(), "225");
        for (int i = 0; i < 10; ++i) {
            const bool lit = i == 0;
            // A label paints its palette's background when autoFillBackground is set, so this flag
            // is what marks the new row.
            EXPECT_EQ(top->nameLabel(i)->autoFillBackground(), lit) << i;
            EXPECT_EQ(top->scoreLabel(i)->autoFillBackground(), lit) << i;
        }
        EXPECT_EQ(top->nameLabel(0)->palette().color(QPalette::Window), QColor(255, 255, 224));

        QTest::keyClick(top, Qt::Key_Escape);
        EXPECT_TRUE(top->isVisible());
        QTest::mouseClick(top->okButton(), Qt::LeftButton);
    })});

    beginBusy();
    // 9 is the last row of the block that starts at row 0; for the block at row 10 it is 19.
    CheckChampion(nullptr, 9, s.ctx);
    endBusy();

    EXPECT_TRUE(champSeen);
    EXPECT_TRUE(topTenSeen);
    EXPECT_EQ(s.ctx.champName, "  Ann");
    EXPECT_EQ(s.table[0], (Champion{"  Ann", 20}));
    EXPECT_EQ(s.table[9].score, 225);
}

// Fewer clicks are better, and a tie with the tenth score does not enter: no window opens and the
// table stays as it was.
TEST(ChampionWindows, EqualToTheTenthOpensNothing) {
    State s;
    s.ctx.clicks = 250;
    ModalDriver none(std::vector<ModalDriver::Step>{});  // ends a dialog that should not be there
    CheckChampion(nullptr, 9, s.ctx);
    EXPECT_EQ(s.table, freshTable());
}

TEST(ChampionWindows, MenuShowingOfTheLargeBoardHighlightsNothing) {
    State s;
    s.ctx.firstRow = 10;  // the 48-button block
    // The name is given as UTF-8 bytes, which the label must decode. The score is a double: a half
    // is shown as 37.5, a whole number without decimals, as 300 in the next row.
    s.table[10] = {"Zo\xC3\xAB", 37.5};
    bool seen = false;
    ModalDriver driver(named("TopTen", [&](QDialog* d) {
        seen = true;
        auto* top = static_cast<TopTenDialog*>(d);
        EXPECT_EQ(top->nameLabel(0)->text(), QString::fromUtf8("Zo\xC3\xAB"));
        EXPECT_EQ(top->scoreLabel(0)->text(), "37.5");
        EXPECT_EQ(top->scoreLabel(1)->text(), "300");
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(top->nameLabel(i)->autoFillBackground()) << i;
        QTest::mouseClick(top->okButton(), Qt::LeftButton);
    }));
    ShowTopTen(nullptr, s.ctx);
    EXPECT_TRUE(seen);
    EXPECT_EQ(s.table[10].score, 37.5);
}

// The new champion is filed and written before the table shows it, and the
// filing is told with its place in the board's block.
TEST(ChampionWindows, TheNewChampionIsInTheFileByTheTimeTheTableShows) {
    // The file lives in a directory of its own, removed when the test ends.
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/pairlet.ini").toStdString();
    ChampionsFile file(path);
    file.table() = freshTable();
    // This is save number one; the counts checked below include it.
    ASSERT_TRUE(file.save("lib16", "intermediate").ok);

    State s;
    // Here the context works on the file's own table; State lends nothing but its messages.
    ChampionContext ctx{file.table(), 10, 290, s.messages, [&] { file.save("lib16", "intermediate"); }};
    // Stays empty unless filed is called, and an empty optional equals no pair, so a missing call
    // fails the check in the second step.
    std::optional<std::pair<int, double>> filed;
    ctx.filed = [&](int place, double score) {
        EXPECT_EQ(file.saveCount(), 2) << "told before the save";
        filed = {place, score};
    };

    bool seen = false;
    ModalDriver driver({named("Champ", [&](QDialog* d) {
        EXPECT_EQ(file.saveCount(), 1);
        auto* champ = static_cast<ChampDialog*>(d);
        QTest::keyClicks(champ->nameBox(), "Bea");
        QTest::keyClick(champ->nameBox(), Qt::Key_Return);
    }),
                        named("TopTen", [&](QDialog* d) {
        seen = true;
        // Read afresh from disk, since file.table() would hold Bea even if nothing had been
        // written.
        const std::optional<Settings> onDisk = LoadSettings(path);
        EXPECT_TRUE(onDisk && onDisk->champions[11] == (Champion{"Bea", 290})) << "not in the file yet";
        // The place counts from one and the labels from zero: place 2 is label 1 and table row 10
        // + 1 = 11.
        EXPECT_EQ(filed, (std::pair<int, double>{2, 290}));
        auto* top = static_cast<TopTenDialog*>(d);
        EXPECT_EQ(top->nameLabel(1)->text(), "Bea");
        EXPECT_TRUE(top->nameLabel(1)->autoFillBackground());
        QTest::mouseClick(top->okButton(), Qt::LeftButton);
    })});
    CheckChampion(nullptr, 19, ctx);
    EXPECT_TRUE(seen);
    EXPECT_EQ(file.saveCount(), 2);
}

// From the menu the table only shows: nothing is filed, written or told.
TEST(ChampionWindows, TheMenuShowingWritesNothing) {
    // State's 20 clicks would be good enough for the table and a name is set below, so it is the
    // way the table is opened that keeps Ann out of it.
    State s;
    int saves = 0, filings = 0;
    s.ctx.saveTable = [&] { ++saves; };
    s.ctx.filed = [&](int, double) { ++filings; };
    s.ctx.champName = "Ann";
    ModalDriver driver(named("TopTen", [&](QDialog* d) {
        auto* top = static_cast<TopTenDialog*>(d);
        EXPECT_EQ(top->nameLabel(0)->text(), "Quib");
        QTest::mouseClick(top->okButton(), Qt::LeftButton);
    }));
    ShowTopTen(nullptr, s.ctx);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(filings, 0);
    EXPECT_EQ(s.table, freshTable());
}
