#include "app/CommandLine.h"

#include <QCoreApplication>

namespace pairlet {

namespace {

// Printed in the player's language when a catalogue is installed; the
// option names stay as they are typed.
std::string text(const char* source) { return QCoreApplication::translate("CommandLine", source).toStdString(); }

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& version) {
    //: pairlet --help and a wrong argument: the usage line. Keep "pairlet", "--help" and "--version" as they are.
    const std::string usage = text(QT_TRANSLATE_NOOP("CommandLine", "Usage: pairlet [--help | --version]")) + "\n";
    CommandLine result;
    if (args.empty()) return result;
    if ((args.size() == 2 && args[0] == "--set" && !args[1].empty()) ||
        (args.size() == 1 && args[0].rfind("--set=", 0) == 0 && args[0].size() > 6)) {
        result.set = args.size() == 2 ? args[1] : args[0].substr(6);
        return result;
    }
    result.play = false;
    if (args.size() == 1 && args[0] == "--help") {
        result.out = usage +
                     //: pairlet --help, printed in a terminal: keep the line break and lines under 80 characters.
                     text(QT_TRANSLATE_NOOP("CommandLine",
                                            "Pairlet is a memory game played by ear: find the buttons whose sounds match\n"
                                            "and uncover the hidden picture. Start it without arguments to play.")) +
                     "\n"
                     "\n"
                     //: pairlet --help: what --help does; the column starts after "  --version  ".
                     "  --help     " + text(QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")) + "\n" +
                     //: pairlet --help: what --version does.
                     "  --version  " + text(QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")) + "\n";
        //: pairlet --help: what --set does, aligned with the lines above; keep "--set NAME-OR-FOLDER" and the
        //: README's section title "Make your own set" as they are, and lines under 80 characters.
        result.out += text(QT_TRANSLATE_NOOP("CommandLine",
                                             "  --set NAME-OR-FOLDER\n"
                                             "             play a set of your own sounds and pictures: a set's name or\n"
                                             "             folder (see \"Make your own set\" in the README)\n"));
    } else if (args.size() == 1 && args[0] == "--version") {
        result.out = "pairlet " + version + "\n";
    } else {
        result.exitCode = 2;
        result.err = usage;
    }
    return result;
}

}  // namespace pairlet
