#pragma once
// The main window as tests and the screenshot tour reach into it: its
// controls, the rules it plays, its timer and its file.
#include <QTimer>

#include "app/MainWindow.h"

namespace pairlet {

class MainWindowPeer : public MainWindow {
public:
    using MainWindow::MainWindow;

    Game& game() { return *game_; }
    Settings& settings() { return champions_.settings(); }
    const std::string& settingsPath() const { return champions_.path(); }
    int saveCount() const { return champions_.saveCount(); }

    SSCommand* boardButton(int i) const { return buttons_[size_t(i)]; }
    SSCommand* command(Command c) const { return commands_.at(c); }
    SSPanel* panel(Panel p) const { return panels_.at(p); }
    QAction* action(MenuItem m) const { return menu_.at(m); }
    QAction* newGameAction() const { return newGameAction_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* resetAction() const { return resetAction_; }
    QAction* positionsAction() const { return positionsAction_; }
    QLabel* picture() const { return picture_; }
    QWidget* client() const { return client_; }
    QTimer& winnerTimer() { return winner_; }
    Announcer& announcer() { return *announcer_; }
    const ScreenReaderNames& screenReaderNames() const { return *names_; }
    // The keys the set's sounds play by, by the board's sound number less one.
    const std::vector<std::string>& setClips() const { return setClips_; }
};

}  // namespace pairlet
