#pragma once
// The settings file's two option lines as the game's options, and back:
// the one place that knows their text.
#include <string>

#include "game/Game.h"

namespace pairlet {

// "beginner" is the 12-button board and any other line the 48-button one;
// "lib16" the cartoons, "liball" both and any other line the photographs.
// A line the game never writes itself is not named (see Options).
Options OptionsOf(const std::string& libraryLine, const std::string& sizeLine);

// The lines a save writes: the option's own name, or the line as it was
// read while the game has not named that option.
std::string LibraryLine(const Options& options, const std::string& asRead);
std::string SizeLine(const Options& options, const std::string& asRead);

}  // namespace pairlet
