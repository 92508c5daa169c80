#pragma once
// The side screens: intro, guess, how to play, about.
#include "screens/Guess.h"
#include "screens/HelpAbout.h"
#include "screens/Intro.h"
