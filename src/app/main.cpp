#include <QApplication>

#include "app/MainWindow.h"
#include "platform/Files.h"
#include "platform/SdlSound.h"
#include "platform/Signals.h"
#include "screens/Screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pairlet::OutsideEnding outsideEnding;  // before SDL starts: signals, logout and a lost display save
    app.setWindowIcon(QIcon(QStringLiteral(":/pairlet/pairlet.png")));
    app.setFont(pairlet::uiFont());

    pairlet::SdlSoundPlayer sound;
    pairlet::SdlWavePlayer introPlayer;
    pairlet::ClockRandom random;
    pairlet::SleepPauser pauser;
    pairlet::QtMessages messages;
    const std::string appDir = pairlet::executableDir();

    pairlet::MainWindow window(pairlet::Services{
        appDir, sound, random, pauser, messages, [&](QWidget* parent) {
            pairlet::ShowIntro(parent, appDir, introPlayer, random, messages, pairlet::screenColourDepth());
        }});
    outsideEnding.setHandlers({[&] { window.endFromOutside(); }, [&] { window.saveForSession(); },
                               [&] { window.saveAtExit(); }});
    if (!window.startUp()) return 0;
    window.show();
    return app.exec();
}
