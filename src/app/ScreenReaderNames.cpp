#include "app/ScreenReaderNames.h"

#include <QLabel>

#include <utility>

#include "widgets/Widgets.h"

namespace pairlet {

namespace {

QString faceText(Face face) { return face == Face::Up ? QStringLiteral("face up") : QStringLiteral("face down"); }

}  // namespace

ScreenReaderNames::ScreenReaderNames(const Buttons& buttons, QLabel* picture, const std::map<Panel, SSPanel*>& panels,
                                     const Game& game)
    : buttons_(buttons), picture_(picture), panels_(panels), game_(game) {
    faces_.fill(faceText(Face::Down));
}

void ScreenReaderNames::nameAll() {
    if (named_) return;
    named_ = true;
    picture_->setAccessibleName(QStringLiteral("Hidden picture"));
    for (int i = 0; i < kAllButtons; ++i) {
        buttons_[size_t(i)]->setAccessibleName(QStringLiteral("Button %1").arg(i + 1));
        buttons_[size_t(i)]->setAccessibleDescription(faces_[size_t(i)]);
    }
    turnChanged();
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
