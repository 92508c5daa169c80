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

private:
    QLabel* nameHeader_ = nullptr;
    QLabel* scoreHeader_ = nullptr;
    std::array<QLabel*, kRows> names_{};
    std::array<QLabel*, kRows> scores_{};
    int highlighted_ = -1;
};

}  // namespace pairlet
