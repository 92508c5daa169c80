#include "system/Signals.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif


#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "system/SafeFile.h"

namespace pairlet {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> g_wake{-1};
std::atomic<bool> g_asked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

std::atomic<int> g_interrupts{0};
// The thread the program runs on, and its saves with it.
pthread_t g_mainThread;
std::atomic<bool> g_mainKnown{false};

// The second Ctrl+C: the save under way is cut short and the temporary file
// it is writing goes with the process; the file itself is whole, old or new.
// On the main thread only, where it stops the save between two of its steps:
// from another thread the save could go on and make the next temporary file
// before the process is gone.
void endAtOnce() {
    if (g_mainKnown.load() && !pthread_equal(pthread_self(), g_mainThread)) {
        pthread_kill(g_mainThread, SIGINT);
        return;
    }
    RemoveUnfinishedTemporaries();
    // Ended by the signal itself, as its default action would.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGINT);
    _exit(128 + SIGINT);
}

// Async-signal-safe: one write() (a second SIGINT: endAtOnce), errno kept.
void onSignal(int number) {
    const int savedErrno = errno;
    if (number == SIGINT && g_interrupts.fetch_add(1) > 0) {
        endAtOnce();
        errno = savedErrno;
        return;
    }
    g_asked.store(true);
    const int wake = g_wake.load(std::memory_order_relaxed);
    if (wake >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(wake, &one, sizeof one);
    }
    const int fd = g_writeEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(number);
        [[maybe_unused]] ssize_t n = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

std::function<void()>* g_lastSave = nullptr;

void runLastSave() {
    if (g_lastSave && *g_lastSave) {
        std::function<void()> save = std::move(*g_lastSave);
        g_lastSave = nullptr;
        save();
    }
}

}  // namespace

OutsideEnding::OutsideEnding() {
    // SDL's own handlers stay off: the sound loader tells SDL so before it starts.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_writeEnd.store(fds[1]);
    g_mainThread = pthread_self();
    g_mainKnown.store(true);
    g_interrupts.store(0);
    g_wake.store(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    notifier_ = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &OutsideEnding::readPipe);

    for (int number : kSignals) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // The first SIGINT asks for the ending; the next one, if the ending
        // has not finished, ends at once (endAtOnce).
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, nullptr);
    }

    static const bool registered = std::atexit(runLastSave) == 0;
    (void)registered;

#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            if (handlers_.save) handlers_.save();
        });
    }
#endif
}

OutsideEnding::~OutsideEnding() {
    if (g_lastSave == &handlers_.lastSave) g_lastSave = nullptr;
    if (!notifier_) return;
    for (int number : kSignals) signal(number, SIG_DFL);
    g_mainKnown.store(false);
    const int writeEnd = g_writeEnd.exchange(-1);
    const int readEnd = static_cast<int>(notifier_->socket());
    notifier_.reset();
    ::close(writeEnd);
    ::close(readEnd);
    if (const int wake = g_wake.exchange(-1); wake >= 0) ::close(wake);
}

const std::atomic<bool>& OutsideEnding::asked() { return g_asked; }

int OutsideEnding::wakeFd() { return g_wake.load(); }

void OutsideEnding::setHandlers(Handlers handlers) {
    handlers_ = std::move(handlers);
    g_lastSave = &handlers_.lastSave;
}

void OutsideEnding::readPipe() {
    unsigned char bytes[64];
    while (::read(static_cast<int>(notifier_->socket()), bytes, sizeof bytes) > 0) {
    }
    // Further signals while the ending runs change nothing.
    if (ending_ || !handlers_.end) return;
    // Set before the call and never reset, so a signal read in a nested event loop cannot run end
    // again.
    ending_ = true;
    handlers_.end();
}

}  // namespace pairlet
