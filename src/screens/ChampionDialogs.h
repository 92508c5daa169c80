#pragma once
#include <array>
#include <string>

#include <QDialog>

#include "champions/SettingsText.h"
#include "screens/ChampionFlow.h"
#include "screens/ChampionsGrid.h"
#include "widgets/Dialogs.h"

class QLabel;
class QLineEdit;

namespace pairlet {

// Asks a new champion for a name. It has no title bar and no way out but a
// name that is accepted: Escape and closing from outside do nothing.
class ChampDialog : public TitlelessDialog {
    Q_OBJECT
public:
    ChampDialog(QWidget* parent, ChampionContext& ctx);

    QLineEdit* nameBox() const { return txtChamp_; }
    DialogButton* okButton() const { return cmdOk_; }

    void reject() override {}

    // Takes the typed name as OK does, but says nothing when it is refused;
    // closes the box only when closeBox (the display may be gone). True when
    // the name was taken.
    bool takeNameQuietly(bool closeBox);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void okClicked();
    bool takeName();

    ChampionContext& ctx_;
    QLineEdit* txtChamp_;
    DialogButton* cmdOk_;
    bool accepted_ = false;
};

// The ten champions of the board's block (starting at firstRow: 0 or 10), as
// the table holds them when it shows; highlighted is the display row (0..9) of a new champion, or -1.
class TopTenDialog : public QDialog {
    Q_OBJECT
public:
    TopTenDialog(QWidget* parent, const ChampionsTable& table, int firstRow, int highlighted = -1);

    QLabel* nameLabel(int row) const { return lblNames_[row]; }
    QLabel* scoreLabel(int row) const { return lblScores_[row]; }
    DialogButton* okButton() const { return cmdOk_; }
    ChampionsGrid* grid() const { return grid_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate();
    void setHighlighted(int row, bool on);

    const ChampionsTable& table_;
    const int firstRow_;
    const int highlighted_;
    std::array<QLabel*, 10> lblNames_{};
    std::array<QLabel*, 10> lblScores_{};
    ChampionsGrid* grid_;
    DialogButton* cmdOk_;
    bool activated_ = false;
};

}  // namespace pairlet
