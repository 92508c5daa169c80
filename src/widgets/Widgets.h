#pragma once
// The controls, images, accessibility, focus ring and hooks at once, for code
// that uses several of them; most code includes only the unit it uses.
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/FocusRing.h"
#include "widgets/Hooks.h"
#include "widgets/Images.h"
