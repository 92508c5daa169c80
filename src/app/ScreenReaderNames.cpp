#include "app/ScreenReaderNames.h"

#include <QLabel>

#include <utility>

#include "widgets/Controls.h"

namespace pairlet {

namespace {

QString faceText(Face face) { return face == Face::Up ? QStringLiteral("face up") : QStringLiteral("face down"); }

}  // namespace

ScreenReaderNames::ScreenReaderNames(const Buttons& buttons, QLabel* picture, const std::map<Panel, SSPanel*>& panels,
                                     const Game& game, const PictureClues& clues)
    : buttons_(buttons), picture_(picture), panels_(panels), game_(game), pictureClues_(clues) {
    faces_.fill(faceText(Face::Down));
}

QString ScreenReaderNames::buttonName(int index, const BoardLayout& layout) {
    const int columns = layout.columns;
    const int row = index % layout.rows;
    const int column = index / layout.rows;
    return QStringLiteral("Button %1, row %2, column %3").arg(row * columns + column + 1).arg(row + 1).arg(column + 1);
}

void ScreenReaderNames::nameAll() {
    if (named_) return;
    named_ = true;
    picture_->setAccessibleName(QStringLiteral("Hidden picture"));
    picture_->setAccessibleDescription(clues_);
    nameButtons();
    for (int i = 0; i < kAllButtons; ++i) buttons_[size_t(i)]->setAccessibleDescription(faces_[size_t(i)]);
    turnChanged();
}

void ScreenReaderNames::nameButtons() {
    const BoardLayout& layout = BoardLayout::of(boardSize_);
    for (int i = 0; i < kAllButtons; ++i) {
        const QString name = i < layout.buttons ? buttonName(i, layout) : QStringLiteral("Button %1").arg(i + 1);
        if (buttons_[size_t(i)]->accessibleName() != name) buttons_[size_t(i)]->setAccessibleName(name);
    }
}

void ScreenReaderNames::dealt(int) {
    if (game_.boardSize() == boardSize_) return;
    boardSize_ = game_.boardSize();
    if (named_) nameButtons();
}

void ScreenReaderNames::pictureUncovered(const std::string& picture, int pairsFound, int pairs) {
    QStringList readable;
    for (const std::string& clue : pictureClues_.readableOf(picture, pairsFound, pairs))
        readable << QString::fromStdString(clue);
    const QString clues = readable.isEmpty() ? QString() : QStringLiteral("Clues: ") + readable.join(QStringLiteral("; "));
    if (clues == clues_) return;
    clues_ = clues;
    if (named_) picture_->setAccessibleDescription(clues_);
}

void ScreenReaderNames::faceChanged(int index, Face face) {
    faces_[size_t(index)] = faceText(face);
    if (named_ && buttons_[size_t(index)]->accessibleDescription() != faces_[size_t(index)])
        buttons_[size_t(index)]->setAccessibleDescription(faces_[size_t(index)]);
}

void ScreenReaderNames::turnChanged() {
    if (!named_) return;
    const bool over = game_.over();
    const Winner winner = game_.winner();
    for (Panel p : {Panel::Player1, Panel::Player2}) {
        SSPanel* panel = panels_.at(p);
        QString name = panel->caption();
        const bool mine = (p == Panel::Player1) == (winner == Winner::Player1);
        const bool toPlay = (p == Panel::Player1) == (game_.turn() == Player::One);
        if (over && winner == Winner::Tie) name += QStringLiteral(", tie");
        else if (over && mine) name += QStringLiteral(", winner");
        else if (!over && game_.twoPlayerMode() && toPlay) name += QStringLiteral(", to play");
        if (panel->accessibleName() != name) panel->setAccessibleName(name);
    }
    // In two-player mode the count panels show bare numbers: say whose.
    const bool two = game_.twoPlayerMode();
    const std::pair<Panel, const char*> counts[] = {{Panel::Clicks, "matches of Player No.1"},
                                                    {Panel::Matches, "matches of Player No.2"}};
    for (const auto& [p, whose] : counts) {
        const QString description = two ? QString::fromLatin1(whose) : QString();
        if (panels_.at(p)->accessibleDescription() != description) panels_.at(p)->setAccessibleDescription(description);
    }
}

}  // namespace pairlet
