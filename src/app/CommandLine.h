#pragma once
#include <string>
#include <vector>

namespace pairlet {

// The game has no options of its own; only --help and --version answer
// without starting it.
struct CommandLine {
    bool play = true;     // start the game
    int exitCode = 0;     // when not playing
    std::string out;      // for stdout
    std::string err;      // for stderr
};

// args are the arguments after the program name. The texts are in the
// language of the catalogues installed, so --help is answered after them.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version);

}  // namespace pairlet
