// One running copy of the program for the tests of several copies on one
// file: the real main window, champions file and endings from outside, with a
// known deal, no intro and no sound. A line "win" on its input wins the board
// (after the misses asked for), names the champion and answers "filed" once
// the champion is written; SIGTERM ends it as it ends the program. The
// champions are kept where the program would keep them for that folder.
#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppFixture.h"
#include "screens/ChampionDialogs.h"
#include "support/ModalDriver.h"
#include "support/PrintedMessages.h"
#include "system/Locations.h"
#include "system/Signals.h"

using namespace pairlet;

namespace {

void say(const char* line) {
    std::fputs(line, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: champion_copy <folder> <name> <misses>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int misses = std::atoi(argv[3]);

    OutsideEnding outside;
    test::FakeSound sound;
    test::ScriptedRandom random({}, 0.37f);
    test::NoPause pauser;
    test::PrintedMessages messages;
    // Where the program itself keeps the champions for this folder.
    const Locations where = FindLocations(folder, userDataDir(), SystemFileProbe());
    CopyDefaultSettings(where);
    MainWindowPeer window(
        Services{folder, sound, random, pauser, messages, {}, {}, where.settingsFile, where.defaultSettings, where.sharedFolder});
    outside.setHandlers(
        {[&] { window.endFromOutside(); }, [&] { window.saveForSession(); }, [&] { window.saveAtExit(); }});
    if (!window.startUp()) return 1;
    window.show();

    // Answers the champion's name box, then the table, which shows once the
    // champion is in the file.
    std::optional<test::ModalDriver> answer;
    const std::vector<test::ModalDriver::Step> steps = {test::Expect<ChampDialog>([&](ChampDialog* champ) {
                                                            champ->nameBox()->setText(name);
                                                            champ->okButton()->click();
                                                        }),
                                                        test::Expect<TopTenDialog>([](TopTenDialog* table) {
                                                            say("filed");
                                                            table->okButton()->click();
                                                        })};

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) {
            input.setEnabled(false);
            return;
        }
        answer.emplace(steps, std::chrono::seconds(60));
        const auto pairs = test::PairsOnBoard(window.game().board());
        for (int i = 0; i < misses; ++i) {
            window.game().clickButton(pairs[0][0]);
            window.game().clickButton(pairs[1][0]);
        }
        for (const auto& pair : pairs)
            for (int button : pair) window.game().clickButton(button);
    });
    return app.exec();
}
