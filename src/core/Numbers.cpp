#include "core/Numbers.h"

#include <cmath>

namespace pairlet {

std::string TwoDigits(int n) {
    std::string s = std::to_string(n);
    if (n <= 9) s = "0" + s;
    return s;
}

int roundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));  // default FE_TONEAREST is half-to-even
}

}  // namespace pairlet
