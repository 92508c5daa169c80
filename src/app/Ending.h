#pragma once
#include <functional>

namespace pairlet {

// However the program is left (Goodbye, Exit, the close box, a signal, a
// logout, the display going away), the settings are written once, and
// only once the game has started: before that the file was not read.
class Ending {
public:
    struct Steps {
        std::function<void()> stopTimers;    // nothing ticks while the program ends
        std::function<void()> save;          // may tell the player it failed
        std::function<void()> saveQuietly;   // no windows: the display is gone
        std::function<void()> closeWindow;   // the close box's way, once ended
        std::function<void()> leave;         // leaves the event loop
        // A name typed in the open champion's box is filed (see
        // FileTypedChampion); closeBox: windows may still be touched.
        std::function<void(bool closeBox)> fileTypedName = [](bool) {};
    };
    explicit Ending(Steps steps) : steps_(std::move(steps)) {}

    // The settings are read and the data found: there is something to save.
    void gameStarted() { started_ = true; }
    // Start-up gave up, or the program ends before it has started.
    void abandon() { ended_ = true; }
    bool started() const { return started_; }
    bool ended() const { return ended_; }
    // The ending's own save is under way (and may be telling the player).
    bool saving() const { return saving_; }

    // Goodbye and Exit: save, close, leave.
    void leaveGame();
    // The three endings from outside file a champion whose name is typed and
    // would be accepted, then save.
    // A signal: as Exit once started; before that, just leave.
    void fromOutside();
    // The session manager's request before logout: the file is written now.
    void forSession();
    // exit() called from a library: write the file without touching a window.
    void atExit();
    // The window is closing by itself (the close box).
    void windowClosing();

private:
    void save();

    Steps steps_;
    bool started_ = false;
    bool ended_ = false;
    bool saving_ = false;
};

}  // namespace pairlet
