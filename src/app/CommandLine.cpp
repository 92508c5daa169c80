/*
 * Turns the arguments into a decision to play, or into the text and exit code for the caller to
 * print and return; nothing is printed here.
 */
#include "app/CommandLine.h"

namespace pairlet {

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version) {
    static const std::string kUsage = "Usage: pairlet [--help | --version]\n";
    CommandLine result;
    if (args.empty()) return result;
    result.play = false;
    if (args.size() == 1 && args[0] == "--help") {
        result.out = kUsage +
                     "Pairlet is a memory game played by ear: find the buttons whose sounds match\n"
                     "and uncover the hidden picture. Start it without arguments to play.\n"
                     "\n"
                     "  --help     show this help and exit\n"
                     "  --version  show the version and exit\n";
    } else if (args.size() == 1 && args[0] == "--version") {
        result.out = "pairlet " + version + "\n";
    } else {
        // Also reached when a known option has company: "--help --version" gives exit code 2 with
        // the usage line for stderr.
        result.exitCode = 2;
        result.err = kUsage;
    }
    return result;
}

}  // namespace pairlet
