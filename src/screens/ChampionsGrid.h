#pragma once
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace pairlet {

// Holds the champions table's labels, so that screen readers get one table
// of rank, name and score, with a new champion's row selected, instead of
// 22 loose labels. It covers the dialog, so the labels keep their places,
// and draws nothing.
class ChampionsGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 3;  // rank, name, score

    explicit ChampionsGrid(QWidget* dialog);

    void setLabels(QLabel* nameHeader, QLabel* scoreHeader, const std::array<QLabel*, kRows>& names,
                   const std::array<QLabel*, kRows>& scores);
    void setHighlighted(int row) { highlighted_ = row; }
    int highlighted() const { return highlighted_; }
    QString header(int column) const;
    QString cell(int row, int column) const;
    // Where a cell shows, in the grid's coordinates; row -1 is the header.
    // The rank has no box of its own: the row's left edge.
    QRect cellRect(int row, int column) const;
    // "1, Ann, 20. 2, Bea, 25, new. …": the whole table to be read out.
    QString spoken() const;
    // Said with each cell of the new champion's row: "new champion"; empty
    // for the others. A screen reader reads the whole row on its own as the
    // walk comes to it ("3. Anna. 25."), so nothing else is added.
    QString mark(int row) const;

    // The arrow keys walk the cells, a screen reader following (the focus
    // stays where it is, and nothing is drawn): the first press goes to
    // the new champion's row, else the first, then each stops at the edges.
    // False for any other key.
    bool step(int key);
    // The cell walked to; row -1 before the first press.
    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }

private:
    QLabel* nameHeader_ = nullptr;
    QLabel* scoreHeader_ = nullptr;
    std::array<QLabel*, kRows> names_{};
    std::array<QLabel*, kRows> scores_{};
    int highlighted_ = -1;
    int currentRow_ = -1;
    int currentColumn_ = 0;
};

}  // namespace pairlet
