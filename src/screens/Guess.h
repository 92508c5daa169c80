#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace pairlet {

// The modal guess box: no title bar, Enter = OK, Escape = Cancel. OK hands
// the typed text to judge before the box closes, so whatever judge plays
// is heard while the box is still on screen; Cancel calls nothing. clues
// (the hidden picture's, as far as uncovered) describe the text box to
// screen readers.
void ShowGuess(QWidget* parent, const std::function<void(const QString&)>& judge, const QString& clues = {});

}  // namespace pairlet
