#pragma once
// The real main window over a temporary data folder, with fake services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "support/Fakes.h"
#include "support/FakeMessages.h"
#include "support/NoPause.h"
#include "support/MainWindowPeer.h"
#include "champions/SettingsText.h"
#include "champions/Table.h"
#include "core/Numbers.h"

namespace pairlet::test {

// A won game asks for the champion's name once the winning click has
// returned, from the event loop: this runs that now, with every window it
// opens, answered by whatever the test has set up to answer them.
inline void RunQueuedWindows(QObject* window) { QCoreApplication::sendPostedEvents(window, QEvent::MetaCall); }

inline QByteArray defaultIni(const char* size = "beginner") {
    return QByteArray::fromStdString(FormatSettings({"lib256", size, StartingTable()}));
}

// A folder standing for the executable's own, with the data files in it
// (unless withData is false) and the settings file if one is given.
struct Folder {
    QTemporaryDir dir;
    explicit Folder(const QByteArray* ini, bool withData = true) {
        const QString data = qEnvironmentVariable("PAIRLET_DATA_DIR");
        if (withData) {
            for (const std::string& name : BoardDataFiles()) {
                const QString file = QString::fromStdString(name);
                QFile::copy(data + "/" + file, path(file));
            }
            QFile::copy(data + "/clues.txt", path("clues.txt"));  // read, not needed
        }
        if (ini) write("pairlet.ini", *ini);
    }
    explicit Folder(const QByteArray& ini) : Folder(&ini) {}
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    std::string appDir() const { return dir.path().toStdString() + "/"; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A copy of the folder's files in a folder of it whose name is not UTF-8
// ("J\xfcrgen" in Latin-1), which Qt cannot name: removed by the caller.
inline std::filesystem::path CopyToNonUtf8Folder(const Folder& folder) {
    namespace fs = std::filesystem;
    const fs::path root = folder.dir.path().toStdString(), portable = root / "J\xfcrgen";
    fs::create_directory(portable);
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path() != portable) fs::copy(entry.path(), portable / entry.path().filename());
    return portable;
}

// Whether the running process pid has handlers for all the signals given.
inline bool CatchesSignals(qint64 pid, std::vector<int> signals_) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:")) continue;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
        qulonglong wanted = 0;
        for (int s : signals_) wanted |= 1ull << (s - 1);
        return (caught & wanted) == wanted;
    }
    return false;
}

// Whether the signal is still waiting to be taken by any thread of the
// process (once taken, its handler runs).
inline bool SignalPending(qint64 pid, int signal) {
    const qulonglong bit = 1ull << (signal - 1);
    auto pendingIn = [bit](const QString& statusPath, const QByteArray& field) {
        QFile status(statusPath);
        if (!status.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field)) return (line.mid(field.size()).trimmed().toULongLong(nullptr, 16) & bit) != 0;
        return false;
    };
    if (pendingIn(QStringLiteral("/proc/%1/status").arg(pid), "ShdPnd:")) return true;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (pendingIn(tasks + "/" + task + "/status", "SigPnd:")) return true;
    return false;
}

// Started, shown and active, ready for input.
struct ShownApp {
    Folder folder;
    FakeSound sound;
    ScriptedRandom random{{}, 0.37f};  // a mixed deal, the same every run
    NoPause pauser;
    FakeMessages messages;
    int ends = 0;
    std::unique_ptr<MainWindowPeer> window;

    explicit ShownApp(const char* boardSize) : folder(defaultIni(boardSize)) {
        QApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<MainWindowPeer>(
            Services{folder.appDir(), sound, random, pauser, messages, {}, [this] { ++ends; }});
        started = window->startUp();
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get(), 2000);
    }
    bool started = false;
    bool active = false;
};

}  // namespace pairlet::test
