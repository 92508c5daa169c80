#pragma once
#include <QString>

class QWidget;

namespace pairlet {

// Heading, char 13, then the body of help label 1, 2 or 3; empty otherwise.
QString HelpText(int label);

void ShowHowToPlay(QWidget* parent);
void ShowAbout(QWidget* parent);

}  // namespace pairlet
