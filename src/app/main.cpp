#include <QApplication>
#include <QLocale>
#include <QThreadPool>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/Languages.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "system/Files.h"
#include "system/Locations.h"
#include "sound/SoundPlayers.h"
#include "sound/SoundStack.h"
#include "system/Signals.h"
#include "screens/Screens.h"

int main(int argc, char** argv) {
    // Answered before any window system is needed, in the player's language.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (!pairlet::ParseCommandLine(args, PAIRLET_VERSION).play) {
        QCoreApplication core(argc, argv);
        const pairlet::Locations where =
            pairlet::FindLocations(pairlet::executableDir(), pairlet::userDataDir(), pairlet::SystemFileProbe());
        pairlet::InstallTranslations(where.dataDir, QLocale::system().uiLanguages());
        const pairlet::CommandLine line = pairlet::ParseCommandLine(args, PAIRLET_VERSION);
        std::fputs(line.out.c_str(), stdout);
        std::fputs(line.err.c_str(), stderr);
        return line.exitCode;
    }

    QApplication app(argc, argv);
    const pairlet::Locations where =
        pairlet::FindLocations(pairlet::executableDir(), pairlet::userDataDir(), pairlet::SystemFileProbe());
    // Before any window: Qt takes the layout direction from the catalogue.
    pairlet::InstallTranslations(where.dataDir, QLocale::system().uiLanguages());
    pairlet::OutsideEnding outsideEnding;  // signals, logout and a lost display save
    // One name for the desktop: the X11 window class comes from the
    // application name, the Wayland app id from the desktop file name, and
    // both must be the desktop entry's. The per-user folder keeps its own name.
    QApplication::setApplicationName(QStringLiteral(PAIRLET_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(PAIRLET_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PAIRLET_APP_ID));
    pairlet::iconAfterFirstWindow();
    app.setFont(pairlet::uiFont());
    // Qt converts and scales large images (the pictures) on its pool's
    // threads; they end with their work rather than wake 30 s later to end.
    QThreadPool::globalInstance()->setExpiryTimeout(0);

    // The sound output is chosen here and handed to the players; at the end
    // its threads get a fifth of a second. Static, so an end through exit()
    // (a lost display) stops them too before the process's statics go.
    static pairlet::SoundStack soundStack;
    pairlet::SoundAfterFirstWindow soundAfterFirstWindow(soundStack.queue());
    pairlet::OutputSoundPlayer sound(soundStack.queue(), &pairlet::OutsideEnding::asked());
    pairlet::OutputWavePlayer introPlayer(soundStack.queue());
    pairlet::ClockRandom random;
    // The effects' pauses end at once when the program is asked to end.
    pairlet::SleepPauser pauser(pairlet::OutsideEnding::wakeFd());
    pairlet::QtMessages messages;
    pairlet::CopyDefaultSettings(where);
    const std::string appDir = where.dataDir;

    pairlet::MainWindow window(pairlet::Services{
        appDir, sound, random, pauser, messages,
        [&](QWidget* parent) {
            pairlet::ShowIntro(parent, appDir, introPlayer, random, messages, pairlet::screenColourDepth());
        },
        {}, where.settingsFile, where.defaultSettings, where.sharedFolder, &pairlet::OutsideEnding::asked()});
    outsideEnding.setHandlers({[&] { window.endFromOutside(); }, [&] { window.saveForSession(); },
                               [&] { window.saveAtExit(); }});
    if (!window.startUp()) return 0;
    window.show();
    return app.exec();
}
