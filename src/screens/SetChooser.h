#pragma once
// The window that picks which set is played: the game's own first, then
// every set found, each with what it holds and which boards it can deal.
#include <QString>

#include <vector>

class QWidget;

namespace pairlet {

struct SetChoiceRow {
    QString name;    // in the player's language
    QString detail;  // what it holds and which boards it deals
};

// The row chosen, or -1 when the window was closed without a choice.
// `current` is the row played now, selected as the window opens.
int ChooseSet(QWidget* parent, const std::vector<SetChoiceRow>& rows, int current);

}  // namespace pairlet
