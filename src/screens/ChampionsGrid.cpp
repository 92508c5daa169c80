/*
 * Presents the champions' labels as a table to screen readers and lets the arrow keys walk through
 * it. The dialog hands its labels to the grid, which reads their text on demand instead of keeping
 * copies. Qt asks the factory for an accessible object of the grid; that object creates a cell for
 * each header and each place, and the cells call back into the grid for text, position and state.
 * The grid's current cell and highlighted row are the state they share. The factory must be
 * installed before the grid is first queried, and the labels must be set and filled before the
 * table is read out.
 */
#include "screens/ChampionsGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "widgets/Accessibility.h"

namespace pairlet {

namespace {

// Declared early because the constructor calls it, while its definition needs the accessible
// classes further down.
void installGridAccess();

}  // namespace

// The size is taken from the dialog once, so the dialog must have its final size by now. Starting
// at 0,0 makes label positions in the grid equal to positions in the dialog.
ChampionsGrid::ChampionsGrid(QWidget* dialog) : QWidget(dialog) {
    // Comes first, so that no query can reach the grid while Qt would still give it the ordinary
    // widget interface.
    installGridAccess();
    setObjectName(QStringLiteral("champions"));
    // The grid covers the whole dialog and would otherwise take clicks meant for widgets beneath
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keyboard focus stays with the dialog's other widgets; the dialog passes arrow keys on
    // through step().
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, dialog->width(), dialog->height());
}

// Keeps the pointers only, so the labels must live as long as the grid reads them. Their text may
// be filled in later.
void ChampionsGrid::setLabels(QLabel* nameHeader, QLabel* scoreHeader, const std::array<QLabel*, kRows>& names,
                              const std::array<QLabel*, kRows>& scores) {
    nameHeader_ = nameHeader;
    scoreHeader_ = scoreHeader;
    names_ = names;
    scores_ = scores;
}

QString ChampionsGrid::header(int column) const {
    //: Read by screen readers: the champions' table's first column, the places 1 to 10.
    if (column == 0) return tr("Rank");
    // Any column other than 0 and 1 is taken as the score.
    const QLabel* label = column == 1 ? nameHeader_ : scoreHeader_;
    return label ? label->text() : QString();
}

QString ChampionsGrid::cell(int row, int column) const {
    if (row < 0 || row >= kRows) return {};
    // The place is computed, not read from a label: row 0 gives "1" and row 9 gives "10".
    if (column == 0) return QString::number(row + 1);
    const QLabel* label = column == 1 ? names_[size_t(row)] : scores_[size_t(row)];
    return label ? label->text().trimmed() : QString();
}

// Row -1 means the headers. A row past the end, or a label not yet set, gives an empty rectangle.
QRect ChampionsGrid::cellRect(int row, int column) const {
    const QLabel* name = row < 0 ? nameHeader_ : row < kRows ? names_[size_t(row)] : nullptr;
    const QLabel* score = row < 0 ? scoreHeader_ : row < kRows ? scores_[size_t(row)] : nullptr;
    if (!name || !score) return {};
    // The place has no label on screen, so it gets a zero-width strip at the left edge of the
    // name. With the first name label at 8,64 and 17 high, the strip is at 8,64 and also 17 high.
    if (column == 0) return QRect(name->geometry().topLeft(), QSize(0, name->height()));
    return column == 1 ? name->geometry() : score->geometry();
}

// Joins the rows into one text, such as "1, NAME, 42. 2, NAME, 50." It reads the labels as they
// are now, so call it after they are filled.
QString ChampionsGrid::spoken() const {
    QStringList rows;
    for (int r = 0; r < kRows; ++r) {
        //: Read by screen readers: a row of the champions' table; %1 is the place, %2 the name, %3 the score.
        QString row = tr("%1, %2, %3").arg(cell(r, 0), cell(r, 1), cell(r, 2));
        //: Read by screen readers: the row just filed; %1 is the row as above.
        if (r == highlighted_) row = tr("%1, new").arg(row);
        rows << row + QLatin1Char('.');
    }
    return rows.join(QLatin1Char(' '));
}

// The test for row >= 0 matters because headers use row -1, which would equal a highlight of -1
// when there is no new champion.
QString ChampionsGrid::mark(int row) const {
    //: The champions table: read after each cell of the row the game just filed, as the arrow keys walk to it.
    return row >= 0 && row == highlighted_ ? tr("new champion") : QString();
}

// Returns true for the four arrow keys, even when the position can't move, so the dialog handles
// them no further. Other keys return false and change nothing.
bool ChampionsGrid::step(int key) {
    int row = currentRow_, column = currentColumn_;
    switch (key) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    default: return false;
    }
    // A negative row means the walk has not begun. The first arrow, whichever it is, only enters
    // the table: at the new champion's row if there is one, else at the first.
    if (currentRow_ < 0) {
        row = highlighted_ >= 0 && highlighted_ < kRows ? highlighted_ : 0;
        column = 0;
    }
    // Stops at the edges instead of wrapping round.
    currentRow_ = std::clamp(row, 0, kRows - 1);
    currentColumn_ = std::clamp(column, 0, kColumns - 1);
    // The cells follow the grid's headers in its accessible children.
    QAccessibleEvent focus(this, QAccessible::Focus);
    // Must match the order of the cells in GridAccessible. With three columns, row 0 column 1 is
    // child (0 + 1) * 3 + 1 = 4.
    focus.setChild((currentRow_ + 1) * kColumns + currentColumn_);
    TellAssistiveTools(&focus);
    return true;
}

namespace {

// One cell of the grid, or a column header (row -1). It has no widget of
// its own: it reads the grid's labels.
class GridCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(ChampionsGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The name carries the cell's content, and the description adds the new champion mark on the
    // highlighted row.
    QString text(QAccessible::Text t) const override {
        if (!grid_) return {};
        if (t == QAccessible::Description) return grid_->mark(row_);
        if (t != QAccessible::Name) return {};
        return row_ < 0 ? grid_->header(column_) : grid_->cell(row_, column_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Cell rectangles are relative to the grid, while assistive tools expect screen coordinates.
    QRect rect() const override {
        if (!grid_) return {};
        const QRect r = grid_->cellRect(row_, column_);
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.selectable = row_ >= 0;
        s.selected = isSelected();
        s.focusable = row_ >= 0;
        // This is the position step() keeps, not Qt's keyboard focus, which the grid doesn't take.
        s.focused = grid_ && row_ >= 0 && row_ == grid_->currentRow() && column_ == grid_->currentColumn();
        s.invisible = !grid_ || !grid_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed because the second base class lies at a different address within the
        // object, and a void pointer can't correct for that later.
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return grid_ && row_ >= 0 && row_ == grid_->highlighted(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Becomes null when the grid is destroyed, so a cell that is still held answers as invalid
    // instead of reading a dead widget.
    QPointer<ChampionsGrid> grid_;
    int row_, column_;
};

// The grid as a table: the three column headers, then the cells row by row.
// The labels it holds are left out, so nothing is read twice.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The order fixes the child indexes: headers are 0 to 2, the first place is 3 to 5 and the
    // tenth 30 to 32. step(), header() and cellAt() rely on it.
    explicit GridAccessible(ChampionsGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        for (int c = 0; c < ChampionsGrid::kColumns; ++c) cells_.push_back(new GridCell(grid, -1, c));
        for (int r = 0; r < ChampionsGrid::kRows; ++r)
            for (int c = 0; c < ChampionsGrid::kColumns; ++c) cells_.push_back(new GridCell(grid, r, c));
        // Registering gives each cell an id and hands its ownership to Qt's accessibility cache.
        for (QAccessibleInterface* cell : cells_) QAccessible::registerAccessibleInterface(cell);
    }
    // Removal from the cache also deletes the cell, so a separate delete would free it twice.
    ~GridAccessible() override {
        // Cells have no object of their own whose end would remove them.
        for (QAccessibleInterface* cell : cells_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }

    ChampionsGrid* grid() const { return static_cast<ChampionsGrid*>(widget()); }

    QString text(QAccessible::Text t) const override {
        //: Read by screen readers: the champions' table's name.
        if (t == QAccessible::Name) return ChampionsGrid::tr("Champions");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(cells_.size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? cells_[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] == child) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Has no range check; the column must be 0 to 2.
    QAccessibleInterface* header(int column) const { return cells_[size_t(column)]; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        // Skips the header row: row 2 column 1 is (2 + 1) * 3 + 1 = 10.
        return cells_[size_t((row + 1) * ChampionsGrid::kColumns + column)];
    }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            for (int c = 0; c < columnCount(); ++c) cells << cellAt(row, c);
        return cells;
    }
    QString columnDescription(int column) const override { return grid()->header(column); }
    int columnCount() const override { return ChampionsGrid::kColumns; }
    QString rowDescription(int) const override { return {}; }
    int rowCount() const override { return ChampionsGrid::kRows; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override { return {}; }
    // The highlighted champion is reported as the selection, so the list has one row or none.
    QList<int> selectedRows() const override {
        const int row = grid()->highlighted();
        return row >= 0 && row < rowCount() ? QList<int>{row} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == grid()->highlighted(); }
    // Selection mirrors the highlight, so requests to change it are refused here and in the three
    // methods below.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::vector<QAccessibleInterface*> cells_;
};

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    if (!grid_ || row_ < 0) return {};
    // The cast holds because gridFactory makes a GridAccessible for this class. The header
    // returned is the table's own child, not a new object.
    auto* table = static_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid_.data()));
    return {table->header(column_)};
}

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ChampionsGrid::staticMetaObject.className()))
        return new GridAccessible(static_cast<ChampionsGrid*>(object));
    // Null lets Qt go on to its other factories for widgets that aren't this grid.
    return nullptr;
}

void installGridAccess() {
    // One factory serves all grids, so later constructors return at once. The plain flag is enough
    // because widgets are created on the GUI thread.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(gridFactory);
}

}  // namespace

}  // namespace pairlet
