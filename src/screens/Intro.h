#pragma once
#include <QColor>
#include <QString>

#include <string>

#include "core/Random.h"
#include "core/Sound.h"
#include "widgets/Ui.h"

class QWidget;

namespace pairlet {

// The welcome window, shown modally before the first deal. Plays random
// sounds 02..25 one after another through the player and gives the two
// title captions a new random colour whenever one ends; only CONTINUE
// closes it, stopping the sound. Below 8 bits of colour depth it first
// says so. appDir ends with "/".
// The caller shows the hourglass from the return until its first deal ends.
void ShowIntro(QWidget* parent, const std::string& appDir, WavePlayer& player, Random& random,
               Messages& messages, int colourDepth);

// The draws behind it, for r in [0, 1).
int IntroSoundNumber(float r);   // 2..25, the ends half as likely
int IntroColourIndex(float r);   // 1..7, all equally likely
QColor IntroCaptionColour(int k);  // row k of the colour table
QString IntroTitle();            // "Pairlet", char 13, "Version 3.2"

}  // namespace pairlet
