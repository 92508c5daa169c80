#include "app/CommandLine.h"

#include <QCoreApplication>

namespace pairlet {

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version) {
    static const std::string kUsage = "Usage: pairlet [--help | --version]\n";
    CommandLine result;
    if (args.empty()) return result;
    if ((args.size() == 2 && args[0] == "--set" && !args[1].empty()) ||
        (args.size() == 1 && args[0].rfind("--set=", 0) == 0 && args[0].size() > 6)) {
        result.set = args.size() == 2 ? args[1] : args[0].substr(6);
        return result;
    }
    result.play = false;
    if (args.size() == 1 && args[0] == "--help") {
        //: pairlet --help's last lines, aligned with the lines above them (--help, --version).
        result.out = kUsage +
                     "Pairlet is a memory game played by ear: find the buttons whose sounds match\n"
                     "and uncover the hidden picture. Start it without arguments to play.\n"
                     "\n"
                     "  --help     show this help and exit\n"
                     "  --version  show the version and exit\n" +
                     QCoreApplication::translate(
                         "CommandLine",
                         "  --set NAME-OR-FOLDER\n"
                         "             play a set of your own sounds and pictures: a set's name or\n"
                         "             folder (see \"Make your own set\" in the README)\n")
                         .toStdString();
    } else if (args.size() == 1 && args[0] == "--version") {
        result.out = "pairlet " + version + "\n";
    } else {
        result.exitCode = 2;
        result.err = kUsage;
    }
    return result;
}

}  // namespace pairlet
