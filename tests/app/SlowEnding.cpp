// A program that saves a file slowly when it is asked to end from outside:
// the endings from outside of the program itself, and a save that stops
// after its temporary file is written, saying "writing" as it stops, until
// a signal ends it. Its ending saves <file> with <bytes>.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

#include "system/SafeFile.h"
#include "system/Signals.h"

using namespace pairlet;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: slow_ending <file> <bytes>\n");
        return 2;
    }
    const std::string file = argv[1];
    const std::string bytes = argv[2];
    OutsideEnding outside;
    SetBeforeFlushHook([] {
        std::fputs("writing\n", stdout);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(60));  // cut short by the signal
    });
    outside.setHandlers({[&] {
                             ReplaceFile(file, bytes);
                             QCoreApplication::exit(0);
                         },
                         {},
                         {}});
    return app.exec();
}
