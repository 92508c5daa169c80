#include "app/ScreenReaderNames.h"

#include <QCoreApplication>
#include <QLabel>

#include <utility>

#include "widgets/Controls.h"

namespace pairlet {

namespace {

// Names and descriptions a screen reader reads; none is shown.
QString named(const char* text) { return QCoreApplication::translate("ScreenReader", text); }

QString faceText(Face face) {
    //: Read with a board button: its sound's face is turned up.
    return face == Face::Up ? named(QT_TRANSLATE_NOOP("ScreenReader", "face up"))
                            //: Read with a board button: its face is turned down.
                            : named(QT_TRANSLATE_NOOP("ScreenReader", "face down"));
}

}  // namespace

// The button array and panel map are held by reference, so they must outlive this object and be
// filled before nameAll runs.
ScreenReaderNames::ScreenReaderNames(const Buttons& buttons, QLabel* picture, const std::map<Panel, SSPanel*>& panels,
                                     const Game& game, const PictureClues& clues)
    : buttons_(buttons), picture_(picture), panels_(panels), game_(game), pictureClues_(clues) {
    faces_.fill(faceText(Face::Down));
}

QString ScreenReaderNames::buttonName(int index, const BoardLayout& layout) {
    const int columns = layout.columns;
    const int row = index % layout.rows;
    const int column = index / layout.rows;
    //: A board button's name: %1 is its number along the rows, %2 its row (from the top), %3 its column (from the left).
    return named(QT_TRANSLATE_NOOP("ScreenReader", "Button %1, row %2, column %3"))
        .arg(row * columns + column + 1)
        .arg(row + 1)
        .arg(column + 1);
}

void ScreenReaderNames::nameAll() {
    if (named_) return;
    named_ = true;
    //: The name of the picture under the buttons.
    picture_->setAccessibleName(named(QT_TRANSLATE_NOOP("ScreenReader", "Hidden picture")));
    picture_->setAccessibleDescription(clues_);
    nameButtons();
    for (int i = 0; i < kAllButtons; ++i) buttons_[size_t(i)]->setAccessibleDescription(faces_[size_t(i)]);
    turnChanged();
}

void ScreenReaderNames::nameButtons() {
    const BoardLayout& layout = BoardLayout::of(boardSize_);
    for (int i = 0; i < kAllButtons; ++i) {
        //: The name of a board button not on the board now; %1 is its number.
        const QString name = i < layout.buttons ? buttonName(i, layout)
                                                : named(QT_TRANSLATE_NOOP("ScreenReader", "Button %1")).arg(i + 1);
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
    //: The picture's description: %1 is the clues read so far, each after the other with the separator below.
    const QString clues = readable.isEmpty() ? QString()
                                             : named(QT_TRANSLATE_NOOP("ScreenReader", "Clues: %1"))
                                                   //: What stands between two clues in "Clues: %1".
                                                   .arg(readable.join(named(QT_TRANSLATE_NOOP("ScreenReader", "; "))));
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
        //: A player's panel's name once a game ends level; %1 is the panel's caption ("Player No.1").
        if (over && winner == Winner::Tie) name = named(QT_TRANSLATE_NOOP("ScreenReader", "%1, tie")).arg(name);
        //: The winner's panel's name; %1 is the panel's caption ("Player No.1").
        else if (over && mine) name = named(QT_TRANSLATE_NOOP("ScreenReader", "%1, winner")).arg(name);
        //: The panel's name of the player whose turn it is; %1 is the panel's caption ("Player No.1").
        else if (!over && game_.twoPlayerMode() && toPlay)
            name = named(QT_TRANSLATE_NOOP("ScreenReader", "%1, to play")).arg(name);
        if (panel->accessibleName() != name) panel->setAccessibleName(name);
    }
    // In two-player mode the count panels show bare numbers: say whose.
    const bool two = game_.twoPlayerMode();
    const std::pair<Panel, const char*> counts[] = {
        //: The description of the left count panel in a two-player game, which shows a bare number.
        {Panel::Clicks, QT_TRANSLATE_NOOP("ScreenReader", "matches of Player No.1")},
        //: The description of the right count panel in a two-player game, which shows a bare number.
        {Panel::Matches, QT_TRANSLATE_NOOP("ScreenReader", "matches of Player No.2")}};
    for (const auto& [p, whose] : counts) {
        const QString description = two ? named(whose) : QString();
        if (panels_.at(p)->accessibleDescription() != description) panels_.at(p)->setAccessibleDescription(description);
    }
}

}  // namespace pairlet
