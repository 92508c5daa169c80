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
    } else if (args.size() == 1 && args[0] == "--version") {
        result.out = "pairlet " + version + "\n";
    } else {
        result.exitCode = 2;
        result.err = usage;
    }
    return result;
}

}  // namespace pairlet
