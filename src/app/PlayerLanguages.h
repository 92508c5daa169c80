#pragma once
#include <string>
#include <vector>

namespace pairlet {

// The player's ui languages as the rules take them ("de-DE", "de", "en-US"),
// most preferred first: which clues are read and which answers are taken.
std::vector<std::string> PlayerLanguages();

}  // namespace pairlet
