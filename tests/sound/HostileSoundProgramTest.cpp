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
#include <string>
#include <vector>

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

// A portable copy of the program whose sounds are all refused ones.
struct HostileFolder {
    QTemporaryDir dir;
    QTemporaryDir runtime;  // a session's runtime folder with no server in it
    std::vector<std::string> sounds;
    HostileFolder() {
        const QDir data(qEnvironmentVariable("PAIRLET_DATA_DIR"));
        for (const QString& name : data.entryList(QDir::Files))
            if (name == "pairlet" || name == "pairlet.ini" || name == "clues.txt" || name.endsWith(".wav") ||
                name.endsWith(".bmp") || name.endsWith(".ico") || name.endsWith(".png"))
                QFile::copy(data.filePath(name), dir.filePath(name));
        QFile::setPermissions(dir.filePath("pairlet"), QFile::permissions(data.filePath("pairlet")));
        std::vector<test::HostileWav> refused;
        for (test::HostileWav& w : test::hostileWavs())
            if (w.refusal) refused.push_back(std::move(w));
        for (int n = 1; n <= 26; ++n) {
            const std::string name = n == 26 ? "goodbye.wav" : (n < 10 ? "0" : "") + std::to_string(n) + ".wav";
            sounds.push_back(dir.filePath(QString::fromStdString(name)).toStdString());
            test::writeFile(sounds.back(), refused[std::size_t(n) % refused.size()].bytes);
        }
    }
};

struct Run {
    int exitCode = -1;
    bool normalExit = false;
    QStringList lines;  // what it printed on stderr
};

// Started, left in the intro until it has refused a few sounds (or 10 s),
// then ended by SIGTERM.
Run runIntro(HostileFolder& folder, const QProcessEnvironment& env) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.dir.path());
    child.start(folder.dir.filePath("pairlet"), {});
    Run run;
    if (!child.waitForStarted()) return run;
    QByteArray err;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!catchesTerm(child.processId()) && !child.waitForFinished(5) && Clock::now() < deadline) {
    }
    const auto playing = Clock::now() + std::chrono::seconds(10);
    while (child.state() == QProcess::Running && err.count("Pairlet: the sound file") < 3 && Clock::now() < playing) {
        child.waitForReadyRead(50);
        err += child.readAllStandardError();
    }
    // A few sounds more: the intro goes on from one to the next.
    QThread::msleep(500);
    if (child.state() == QProcess::Running) kill(pid_t(child.processId()), SIGTERM);
    child.waitForFinished(60000);
    err += child.readAllStandardError();
    run.exitCode = child.exitCode();
    run.normalExit = child.exitStatus() == QProcess::NormalExit;
    for (const QString& line : QString::fromUtf8(err).split('\n'))
        if (!line.isEmpty()) run.lines << line;
    return run;
}

void expectRefusedAndEnded(const Run& run, const HostileFolder& folder) {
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

QProcessEnvironment headless(const HostileFolder& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", folder.runtime.path());
    env.remove("PULSE_SERVER");
    env.remove("PULSE_RUNTIME_PATH");
    return env;
}

TEST(HostileSounds, TheIntroPlaysOnWithoutAServer) {
    HostileFolder folder;
    QProcessEnvironment env = headless(folder);
    env.insert("SDL_AUDIODRIVER", "dummy");
    expectRefusedAndEnded(runIntro(folder, env), folder);
}

TEST(HostileSounds, TheIntroPlaysOnWithAServer) {
    test::PrivatePulse pulse;
    if (pulse.absent()) GTEST_SKIP() << "no pulseaudio/pactl here to run a private sound server";
    ASSERT_TRUE(pulse.start()) << pulse.why();
    HostileFolder folder;
    QProcessEnvironment env = headless(folder);
    env.remove("SDL_AUDIODRIVER");
    env.insert("PULSE_SERVER", "unix:" + pulse.socket());
    expectRefusedAndEnded(runIntro(folder, env), folder);
}

}  // namespace
}  // namespace pairlet
