#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "champions/Table.h"
#include "screens/ChampionDialogs.h"
#include "screens/ChampionsGrid.h"
#include "widgets/Accessibility.h"
#include "support/FakeMessages.h"

namespace pairlet {
namespace {

// Qt owns and caches the interface it returns, so it is not deleted here.
QAccessibleInterface* a11y(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The champions window as a screen reader gets it: one table of rank, name
// and score, the new row selected, and the whole table read with the window.
TEST(ChampionAccess, TheTableIsATableOfRankNameAndScoreWithTheNewRowSelected) {
    ChampionsTable table = StartingTable();
    const int row = InsertChampion(table, 0, "  Kay", 30);
    ASSERT_EQ(row, 1);
    TopTenDialog dialog(nullptr, table, 0, row);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QAccessibleInterface* grid = a11y(dialog.grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* t = grid->tableInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), 10);
    ASSERT_EQ(t->columnCount(), 3);
    const QString expected[3][3] = {{"1", "Quib", "25"}, {"2", "Kay", "30"}, {"3", "Quib", "50"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            QAccessibleInterface* cell = t->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), expected[r][c]) << r << "," << c;
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            EXPECT_EQ(cell->state().selected, r == 1);
            EXPECT_EQ(cell->parent(), grid);
            EXPECT_EQ(grid->indexOfChild(cell), 3 + r * 3 + c);  // after the three headers
        }
    QStringList headers;
    for (QAccessibleInterface* h : t->cellAt(0, 0)->tableCellInterface()->columnHeaderCells())
        headers << h->text(QAccessible::Name);
    for (int c = 1; c < 3; ++c)
        for (QAccessibleInterface* h : t->cellAt(4, c)->tableCellInterface()->columnHeaderCells())
            headers << h->text(QAccessible::Name);
    EXPECT_EQ(headers, (QStringList{"Rank", "Name", "Score"}));
    EXPECT_EQ(t->selectedRows(), QList<int>{1});
    EXPECT_TRUE(t->isRowSelected(1));
    EXPECT_EQ(t->cellAt(9, 0)->text(QAccessible::Name), "10");

    // No loose label with words is left to be read twice: the dialog holds
    // the table, the smiling faces and OK.
    QAccessibleInterface* window = a11y(&dialog);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
            ADD_FAILURE() << "loose label: " << child->text(QAccessible::Name).toStdString();
    }
    EXPECT_TRUE(window->text(QAccessible::Description).startsWith("1, Quib, 25. 2, Kay, 30, new. 3, Quib, 50."))
        << window->text(QAccessible::Description).toStdString();
    // The labels keep their places and looks.
    EXPECT_EQ(dialog.nameLabel(1)->mapTo(&dialog, QPoint(0, 0)), QPoint(8, 80));
}

TEST(ChampionAccess, TheNameBoxIsLabelledAndTheWindowNamed) {
    ChampionsTable table = StartingTable();
    ::FakeMessages messages;
    ChampionContext ctx{table, 0, 20, messages};
    ChampDialog dialog(nullptr, ctx);
    EXPECT_EQ(a11y(&dialog)->text(QAccessible::Name), "New champion");
    QAccessibleInterface* box = a11y(dialog.nameBox());
    EXPECT_EQ(box->text(QAccessible::Name), "You are a Champion!! Enter Your Name");
    const auto labels = box->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "You are a Champion!! Enter Your Name");
}

// The arrow keys walk the table, a screen reader told of each cell as of a
// move of the focus (it reads the row as it comes to it), the new
// champion's cells marked, stopping at the edges; the keyboard focus stays
// on OK, and Enter closes.
TEST(ChampionAccess, TheArrowKeysWalkTheTableRowByRowAndCellByCell) {
    ChampionsTable table = StartingTable();
    const int row = InsertChampion(table, 0, "Kay", 30);
    TopTenDialog dialog(nullptr, table, 0, row);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* focus = QApplication::focusWidget();
    QStringList heard;
    setAccessibilityListener([&](QAccessibleEvent* e) {
        if (e->type() != QAccessible::Focus) return;
        QAccessibleInterface* i = e->accessibleInterface();
        if (!i || i->role() != QAccessible::Cell) return;
        EXPECT_TRUE(i->state().focused);
        heard << i->text(QAccessible::Name) + " | " + i->text(QAccessible::Description);
    });
    const struct {
        Qt::Key key;
        const char* heard;
    } walk[] = {
        {Qt::Key_Down, "2 | new champion"},  // first to the new champion
        {Qt::Key_Right, "Kay | new champion"},
        {Qt::Key_Right, "30 | new champion"},
        {Qt::Key_Right, "30 | new champion"},  // the edge
        {Qt::Key_Up, "25 | "},
        {Qt::Key_Up, "25 | "},
        {Qt::Key_Down, "30 | new champion"},
        {Qt::Key_Down, "50 | "},
        {Qt::Key_Left, "Quib | "},
    };
    for (const auto& w : walk) {
        heard.clear();
        QTest::keyClick(&dialog, w.key);
        EXPECT_EQ(heard.join(" / ").toStdString(), w.heard);
    }
    for (int i = 0; i < 12; ++i) QTest::keyClick(&dialog, Qt::Key_Down);
    EXPECT_EQ(dialog.grid()->currentRow(), 9);
    EXPECT_EQ(heard.last().toStdString(), "Quib | ");
    EXPECT_EQ(dialog.grid()->cell(9, 1).toStdString() + "," + dialog.grid()->cell(9, 2).toStdString(), "Quib,225");
    setAccessibilityListener({});
    EXPECT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Esc does nothing, as ever";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace pairlet
