#include <QApplication>

#include "app/MainWindow.h"
#include "platform/Files.h"
#include "platform/SdlSound.h"
#include "screens/Screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    if (!window.startUp()) return 0;
    window.show();
    return app.exec();
}
