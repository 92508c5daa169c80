#pragma once
// The side screens: intro, guess, how to play, about, and the champions'
// name box and table.
#include "screens/ChampionFlow.h"
#include "screens/Guess.h"
#include "screens/HelpAbout.h"
#include "screens/Intro.h"
