#pragma once
#include <string>
#include <vector>

namespace pairlet {

// --help and --version answer without starting the game; --set NAME-OR-FOLDER
// (or --set=...) starts it with a set of the player's.
struct CommandLine {
    bool play = true;     // start the game
    std::string set;      // the set to play; empty: the one chosen last time
    int exitCode = 0;     // when not playing
    std::string out;      // for stdout
    std::string err;      // for stderr
};

// args are the arguments after the program name. The texts are in the
// language of the catalogues installed, so --help is answered after them.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version);

}  // namespace pairlet
