#pragma once
#include <string>

namespace pairlet {

// "7" -> "07", 12 -> "12": sound and picture file names are built with it.
std::string TwoDigits(int n);

// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(double x);

}  // namespace pairlet
