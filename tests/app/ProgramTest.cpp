// The program itself in a process of its own: started, signalled, ended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/HungSocket.h"
#include "AppFixture.h"
#include "champions/SettingsFile.h"
#include "game/TableLayout.h"

namespace pairlet {
namespace {

using test::defaultIni;
using test::Folder;

// The program in a portable folder whose path is not UTF-8 ("J\xfcrgen" in
// Latin-1) finds its data, plays, and saves beside itself.
TEST(StartUp, TheProgramInAPortableFolderWhosePathIsNotUtf8) {
    QByteArray lf = defaultIni();
    lf.replace("\r\n", "\n");
    Folder folder(&lf);
    namespace fs = std::filesystem;
    const fs::path portable = test::CopyToNonUtf8Folder(folder);
    fs::copy(fs::path(qEnvironmentVariable("PAIRLET_DATA_DIR").toStdString()) / "pairlet", portable / "pairlet");

    // The program itself.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started through the shell: a QString cannot name the program's path.
    child.setWorkingDirectory(folder.dir.path());
    child.start("/bin/sh", {"-c", "cd \"$(printf 'J\\374rgen')\" && exec ./pairlet"});
    ASSERT_TRUE(child.waitForStarted());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!test::CatchesSignals(child.processId(), {SIGTERM}) && !child.waitForFinished(5) &&
           std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_TRUE(test::CatchesSignals(child.processId(), {SIGTERM})) << "it did not start";
    kill(pid_t(child.processId()), SIGTERM);
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);
    std::ifstream in(portable / "pairlet.ini", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, defaultIni().toStdString());
    fs::remove_all(portable);  // Qt cannot name it
}

// The default settings with LF line ends, which a save would make CR LF.
QByteArray unsavedIni() {
    QByteArray lf = defaultIni();
    lf.replace("\r\n", "\n");
    return lf;
}

// A copy of the program itself in the folder, beside its data; empty when
// it could not be made.
QString programIn(const Folder& folder) {
    const QString program = folder.path("pairlet");
    if (!QFile::copy(qEnvironmentVariable("PAIRLET_DATA_DIR") + "/pairlet", program)) return {};
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    return program;
}

// Starts the program headless, its errors on the test's; false when it did
// not start or had no handlers for the ending signals within a minute.
bool startHeadless(QProcess& child, const QString& program, QProcessEnvironment env) {
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {});
    if (!child.waitForStarted()) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::vector<int> ending = {SIGTERM, SIGINT, SIGHUP};
    while (!test::CatchesSignals(child.processId(), ending) && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(2);
    return test::CatchesSignals(child.processId(), ending);
}

QProcessEnvironment silentEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    return env;
}

// The program itself, started headless in a folder of its own, waits at its
// intro when the signals come.
TEST(OutsideEnding, TheProgramEndsOnEachSignalWithTheFileSaved) {
    const QByteArray lf = unsavedIni();
    Folder folder(&lf);
    const QString program = programIn(folder);
    ASSERT_FALSE(program.isEmpty());

    struct Case {
        const char* what;
        std::vector<int> sent;
        bool saved;  // else killed at once, the file whole
    };
    const std::vector<Case> cases = {
        {"SIGTERM", {SIGTERM}, true},
        {"SIGINT", {SIGINT}, true},
        {"SIGHUP", {SIGHUP}, true},
        {"SIGINT twice", {SIGINT, SIGINT}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("pairlet.ini", lf);
        QProcess child;
        ASSERT_TRUE(startHeadless(child, program, silentEnvironment()));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (size_t i = 0; i < c.sent.size(); ++i) {
            // The next one only once the handler has taken this one:
            // pending signals of one kind would merge.
            if (i > 0) {
                while (test::SignalPending(child.processId(), c.sent[i - 1]) && std::chrono::steady_clock::now() < deadline) {
                }
            }
            kill(pid_t(child.processId()), c.sent[i]);
        }
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray saved = folder.read("pairlet.ini");
        if (c.saved) {
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 0);
            EXPECT_EQ(saved, defaultIni());
        } else {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
            EXPECT_TRUE(saved == lf || saved == defaultIni()) << saved.toStdString();
        }
        EXPECT_EQ(QDir(folder.dir.path()).entryList({"pairlet.ini.tmp*"}, QDir::Files), QStringList());
    }
}

// A second Ctrl+C while the ending's save is writing its temporary file
// (slow_ending, whose save stops there) ends the program at once: the file
// is as it was and the temporary file goes with the program.
TEST(OutsideEnding, ASecondInterruptDuringTheSaveLeavesNoTemporaryFile) {
    const QByteArray before = "[Options]\r\nSound=1\r\n";
    Folder folder(&before, false);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(SLOW_ENDING, {folder.path("pairlet.ini"), "[Options]\r\nSound=0\r\n"});
    ASSERT_TRUE(child.waitForStarted());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!test::CatchesSignals(child.processId(), {SIGINT}) && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(2);
    ASSERT_TRUE(test::CatchesSignals(child.processId(), {SIGINT}));
    kill(pid_t(child.processId()), SIGINT);
    QByteArray out;
    while (!out.contains("writing\n") && child.waitForReadyRead(60000)) out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("writing\n")) << "the save did not start";
    ASSERT_EQ(QDir(folder.dir.path()).entryList({"pairlet.ini.tmp*"}, QDir::Files).size(), 1);

    kill(pid_t(child.processId()), SIGINT);
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(child.exitCode(), SIGINT);
    EXPECT_EQ(folder.read("pairlet.ini"), before);
    EXPECT_EQ(QDir(folder.dir.path()).entryList({"pairlet.ini.tmp*"}, QDir::Files), QStringList());
}

// A sound server that takes the connection and never answers (stopped, or
// hung): the program still ends within a second of SIGTERM, with the file
// saved, whether the signal comes while the sound is still connecting or
// after it has given the server up.
TEST(OutsideEnding, AHungSoundServerNeverHoldsTheEnding) {
    const QByteArray lf = unsavedIni();
    Folder folder(&lf);
    const QString program = programIn(folder);
    ASSERT_FALSE(program.isEmpty());

    const std::string socketPath = folder.path("pulse.sock").toStdString();
    const test::HungSocket listener(socketPath);  // taken, never answered
    ASSERT_TRUE(listener.listening());

    for (int waitMs : {0, 300, 2500}) {
        SCOPED_TRACE("SIGTERM " + std::to_string(waitMs) + " ms after the start");
        folder.write("pairlet.ini", lf);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("SDL_AUDIODRIVER");
        env.insert("PULSE_SERVER", QString::fromStdString("unix:" + socketPath));
        ASSERT_TRUE(startHeadless(child, program, env));
        QThread::msleep(waitMs);
        const auto sent = std::chrono::steady_clock::now();
        kill(pid_t(child.processId()), SIGTERM);
        ASSERT_TRUE(child.waitForFinished(120000));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        std::printf("ended %.3f s after SIGTERM\n", took);
        EXPECT_LT(took, 1.0);
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_EQ(folder.read("pairlet.ini"), defaultIni());
    }
}

// A program on the PATH; empty when there is none.
QString onPath(const QString& name) { return QStandardPaths::findExecutable(name); }

// xdotool's answer, trimmed; nullopt when it failed.
std::optional<QString> runXdotool(const QProcessEnvironment& env, const QStringList& args, int timeoutMs = 60000) {
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(onPath("xdotool"), args);
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}
QString xdotool(const QProcessEnvironment& env, const QStringList& args) { return runXdotool(env, args).value_or(QString()); }

// The real program on a real X server (Xvfb), played with real input
// (xdotool, through the server's test extension): thirty quick clicks on the
// board, each an effect of up to 1.8 s, queue behind the first one's
// effect; then SIGTERM (taken up one after another, they once held the
// ending 20 to 30 s). The queued clicks are dropped and the effect under
// way runs out without its pauses: the program ends within a second, with
// the file as a normal save writes it.
TEST(OutsideEnding, QueuedClicksNeverHoldTheEnding) {
    if (onPath("Xvfb").isEmpty() || onPath("xdotool").isEmpty()) GTEST_SKIP() << "needs Xvfb and xdotool";
    QByteArray lf = test::defaultIni("intermediate");
    lf.replace("\r\n", "\n");
    Folder folder(&lf);
    const QString program = programIn(folder);
    ASSERT_FALSE(program.isEmpty());
    // What a normal save of this file writes.
    const std::string normalSave = folder.path("normal.ini").toStdString();
    const std::optional<Settings> read = LoadSettings(folder.path("pairlet.ini").toStdString());
    ASSERT_TRUE(read);
    ASSERT_TRUE(SaveSettings(normalSave, *read).ok);
    const QByteArray expected = folder.read("normal.ini");
    ASSERT_NE(expected, lf);

    QProcess xvfb;
    xvfb.start(onPath("Xvfb"), {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    QByteArray display;
    const auto xDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!display.contains('\n') && std::chrono::steady_clock::now() < xDeadline) {
        xvfb.waitForReadyRead(100);
        display += xvfb.readAllStandardOutput();
    }
    ASSERT_TRUE(display.contains('\n')) << "Xvfb did not start";
    QProcessEnvironment env = silentEnvironment();
    env.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("PULSE_SERVER", "unix:" + folder.path("no-server"));
    env.insert("ASAN_OPTIONS", "detect_leaks=0");  // Qt's X11 plugin keeps some at exit; the unit tests check ours

    // SIGTERM while the first click's effect runs, and once the queued
    // clicks are being taken up one after another.
    for (int waitMs : {100, 1500}) {
        SCOPED_TRACE("SIGTERM " + std::to_string(waitMs) + " ms after the clicks");
        folder.write("pairlet.ini", lf);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {});
        ASSERT_TRUE(child.waitForStarted());
        // CONTINUE, until the intro is gone.
        const QString intro = xdotool(env, {"search", "--sync", "--onlyvisible", "--name", "^WELCOME TO PAIRLET$"})
                                  .section('\n', 0, 0);
        ASSERT_FALSE(intro.isEmpty()) << "the intro did not appear";
        for (int i = 0; !xdotool(env, {"search", "--onlyvisible", "--name", "^WELCOME TO PAIRLET$"}).isEmpty(); ++i) {
            ASSERT_LT(i, 60) << "the intro did not close";
            xdotool(env, {"mousemove", "--window", intro, "168", "101", "click", "1"});
            QThread::msleep(300);
        }
        const QString main = xdotool(env, {"search", "--sync", "--onlyvisible", "--name", "^PAIRLET$"}).section('\n', 0, 0);
        ASSERT_FALSE(main.isEmpty()) << "the game window did not appear";
        int height = 0;
        for (const QString& line : xdotool(env, {"getwindowgeometry", "--shell", main}).split('\n'))
            if (line.startsWith("HEIGHT=")) height = line.mid(7).toInt();
        ASSERT_GT(height, kClientHeight);
        ASSERT_TRUE(test::CatchesSignals(child.processId(), {SIGTERM}));

        // Thirty different buttons, each an effect: the first starts at once,
        // the rest queue behind it.
        const BoardLayout& board = BoardLayout::of(BoardSize::Intermediate);
        QStringList clicks;
        for (int i = 0; i < 30; ++i) {
            const Rect r = board.buttonRect(i);
            clicks << "mousemove" << "--window" << main << QString::number(r.left + r.width / 2)
                   << QString::number(height - kClientHeight + r.top + r.height / 2) << "click" << "1";
        }
        ASSERT_TRUE(runXdotool(env, clicks));
        QThread::msleep(waitMs);
        const auto sent = std::chrono::steady_clock::now();
        kill(pid_t(child.processId()), SIGTERM);
        const bool ended = child.waitForFinished(60000);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        std::printf("ended %.3f s after SIGTERM, %d ms after 30 queued clicks\n", took, waitMs);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        ASSERT_TRUE(ended);
        EXPECT_LT(took, 1.0);
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_EQ(folder.read("pairlet.ini"), expected);
        EXPECT_EQ(QDir(folder.dir.path()).entryList({"pairlet.ini.*"}, QDir::Files), QStringList());
    }
    xvfb.terminate();
    xvfb.waitForFinished();
}

}  // namespace
}  // namespace pairlet
