// The program itself with a sound set whose every file is hostile: the
// intro plays on past them (the default tone each time), each file is
// reported once, and the program ends as asked, with a sound server and
// without one. Nothing else reaches the terminal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/HungSocket.h"
#include "sound/HostileWavs.h"
#include "support/Files.h"
#include "support/PrivatePulse.h"

namespace pairlet {
namespace {

using Clock = std::chrono::steady_clock;

// The program has its signal handlers: it is up.
bool catchesTerm(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// A portable copy of the program, its sounds all refused ones unless told.
struct ProgramFolder {
    QTemporaryDir dir;
    QTemporaryDir runtime;  // a session's runtime folder with no server in it
    QTemporaryDir empty;    // for configuration that is not there
    explicit ProgramFolder(bool hostile = true) {
        const QDir data(qEnvironmentVariable("PAIRLET_DATA_DIR"));
        for (const QString& name : data.entryList(QDir::Files))
            if (name == "pairlet" || name == "pairlet.ini" || name == "clues.txt" || name.endsWith(".wav") ||
                name.endsWith(".bmp") || name.endsWith(".ico") || name.endsWith(".png"))
                QFile::copy(data.filePath(name), dir.filePath(name));
        QFile::setPermissions(dir.filePath("pairlet"), QFile::permissions(data.filePath("pairlet")));
        if (!hostile) return;
        std::vector<test::HostileWav> refused;
        for (test::HostileWav& w : test::hostileWavs())
            if (w.refusal) refused.push_back(std::move(w));
        for (int n = 1; n <= 26; ++n) {
            const std::string name = n == 26 ? "goodbye.wav" : (n < 10 ? "0" : "") + std::to_string(n) + ".wav";
            test::writeFile(dir.filePath(QString::fromStdString(name)).toStdString(),
                            refused[std::size_t(n) % refused.size()].bytes);
        }
    }
    // Headless, and no server but one the test names.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.remove("PULSE_SERVER");
        env.remove("PULSE_RUNTIME_PATH");
        return env;
    }
};

struct ProgramRun {
    int exitCode = -1;
    bool normalExit = false;
    QStringList lines;  // what it printed on stderr
};

// Started and left in the intro, which plays one sound after another, until
// it has refused `refusals` sounds (10 s at most) and `ms` more, then ended
// by SIGTERM; `meanwhile` runs once it is up.
ProgramRun runIntro(const ProgramFolder& folder, const QProcessEnvironment& env, int refusals, int ms,
             const std::function<void()>& meanwhile = {}) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.dir.path());
    child.start(folder.dir.filePath("pairlet"), {});
    ProgramRun run;
    if (!child.waitForStarted()) return run;
    QByteArray err;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!catchesTerm(child.processId()) && !child.waitForFinished(5) && Clock::now() < deadline) {
    }
    if (meanwhile) meanwhile();
    const auto playing = Clock::now() + std::chrono::seconds(10);
    while (child.state() == QProcess::Running && err.count("Pairlet: the sound file") < refusals && Clock::now() < playing) {
        child.waitForReadyRead(50);
        err += child.readAllStandardError();
    }
    QThread::msleep(ms);
    if (child.state() == QProcess::Running) kill(pid_t(child.processId()), SIGTERM);
    child.waitForFinished(60000);
    err += child.readAllStandardError();
    run.exitCode = child.exitCode();
    run.normalExit = child.exitStatus() == QProcess::NormalExit;
    for (const QString& line : QString::fromUtf8(err).split('\n'))
        if (!line.isEmpty()) run.lines << line;
    return run;
}

void expectRefusedAndEnded(const ProgramRun& run, const ProgramFolder& folder) {
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 3) << run.lines.join("\n").toStdString();
    for (const QString& line : run.lines) {
        EXPECT_TRUE(line.startsWith("Pairlet: the sound file " + folder.dir.path() + "/")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(". The default tone plays instead.")) << line.toStdString();
    }
    // Once per file.
    for (const QString& line : run.lines) EXPECT_EQ(run.lines.count(line), 1) << line.toStdString();
}

TEST(HostileSounds, TheIntroPlaysOnWithoutAServer) {
    const ProgramFolder folder;
    QProcessEnvironment env = folder.environment();
    env.insert("SDL_AUDIODRIVER", "dummy");
    // A few sounds more once three are refused: the intro goes on from one
    // to the next.
    expectRefusedAndEnded(runIntro(folder, env, 3, 500), folder);
}

TEST(HostileSounds, TheIntroPlaysOnWithAServer) {
    test::PrivatePulse pulse;
    if (pulse.absent()) GTEST_SKIP() << "no pulseaudio/pactl here to run a private sound server";
    ASSERT_TRUE(pulse.start()) << pulse.why();
    const ProgramFolder folder;
    QProcessEnvironment env = folder.environment();
    env.remove("SDL_AUDIODRIVER");
    env.insert("PULSE_SERVER", "unix:" + pulse.socket());
    expectRefusedAndEnded(runIntro(folder, env, 3, 500), folder);
}

// Where no server plays (none there, or one that takes the connection and
// never answers), SDL tries its other drivers; its PipeWire driver had
// libpipewire print on stderr that it could not load its configuration
// (where the library is installed and PipeWire is not) before SDL went on to
// the next driver. Nothing from the fallbacks reaches the terminal.
TEST(QuietFallbacks, NoServerLeavesNothingOnTheTerminal) {
    void* pipewire = dlopen("libpipewire-0.3.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!pipewire) GTEST_SKIP() << "libpipewire-0.3-0 is not installed: SDL has no PipeWire driver to try";
    dlclose(pipewire);
    const ProgramFolder folder(false);
    const std::string socketPath = folder.runtime.filePath("hung.sock").toStdString();
    const test::HungSocket listener(socketPath);  // taken, never answered
    ASSERT_TRUE(listener.listening());
    for (const bool hung : {false, true}) {
        SCOPED_TRACE(hung ? "a server that never answers" : "no server");
        QProcessEnvironment env = folder.environment();
        env.remove("SDL_AUDIODRIVER");
        env.remove("PIPEWIRE_DEBUG");
        if (hung) env.insert("PULSE_SERVER", QString::fromStdString("unix:" + socketPath));
        // As where PipeWire's configuration is not installed, its log going
        // to stderr (where there is no journal).
        env.insert("PIPEWIRE_CONFIG_DIR", folder.empty.path());
        env.insert("PIPEWIRE_LOG_SYSTEMD", "false");
        const ProgramRun run = runIntro(folder, env, 0, 3000);
        EXPECT_TRUE(run.normalExit);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.lines.join("\n").toStdString(), "");
    }
}

}  // namespace
}  // namespace pairlet
