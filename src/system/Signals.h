#pragma once
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace pairlet {

// Brings the ways the program is ended from outside to its own ending, on
// the main thread and between events:
// - SIGTERM, SIGINT and SIGHUP: the handlers only write the signal's number
//   to a pipe, whose reader calls `end` from the event loop, so an effect or
//   a synchronous sound runs to its end first. A second SIGINT ends at once,
//   taking the temporary file of a save under way with it.
// - The session manager's request to save before logout: `save`.
// - exit() called from inside a library, as Qt's X11 plugin does when the
//   display goes away: `lastSave`, from an exit handler, with no windows.
// One at a time. The sound libraries are told to leave the signals alone.
class OutsideEnding : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> end;
        std::function<void()> save;
        std::function<void()> lastSave;
    };

    OutsideEnding();
    ~OutsideEnding() override;

    void setHandlers(Handlers handlers);

    // Set by the signal handlers themselves, before the event loop hears of
    // it: what waits outside the event loop (a synchronous sound) can stop
    // waiting at once.
    static const std::atomic<bool>& asked();

    // Readable from the moment the ending is asked, and from then on (it is
    // never read): a pause can sleep on it and wake at once. -1 when there
    // is no OutsideEnding.
    static int wakeFd();

private:
    void readPipe();

    Handlers handlers_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool ending_ = false;
};

}  // namespace pairlet
