#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QWidget;

namespace pairlet {

// Outer blanks removed, capital letters; blanks inside stay as typed.
QString NormaliseGuess(const QString& typed);
// The accepted answers for a picture ("05lib256"); none for an unknown one.
QStringList AcceptedAnswers(const std::string& pictureName);
bool IsRightGuess(const std::string& pictureName, const QString& typed);

// The modal guess box: no title bar, Enter = OK, Escape = Cancel. OK hands
// the typed text to judge before the box closes, so whatever judge plays
// is heard while the box is still on screen; Cancel calls nothing. clues
// (the hidden picture's, as far as uncovered) describe the text box to
// screen readers.
void ShowGuess(QWidget* parent, const std::function<void(const QString&)>& judge, const QString& clues = {});

}  // namespace pairlet
