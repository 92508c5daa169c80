#pragma once
// All of the widgets' units at once, for the code that included them here
// before they were split; new code includes the unit it uses.
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/FocusRing.h"
#include "widgets/Hooks.h"
#include "widgets/Images.h"
