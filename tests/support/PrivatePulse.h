#pragma once
// A private PulseAudio server of the test's own: one null sink at 22050 Hz
// (mono, or in the channels asked for), on a socket in a temporary folder,
// anonymous clients let in.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace pairlet::test {

class PrivatePulse {
public:
    // Writes the server's script; nothing runs until start().
    explicit PrivatePulse(int channels = 1) {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty()) {
            absent_ = true;
            return;
        }
        QFile script(path("server.pa"));
        if (!script.open(QIODevice::WriteOnly)) {
            why_ = "cannot write the server's script in " + dir_.path().toStdString();
            return;
        }
        script.write(QString("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                             "load-module module-null-sink sink_name=test rate=22050 channels=%2\n"
                             "set-default-sink test\n")
                         .arg(socket())
                         .arg(channels)
                         .toUtf8());
        script.close();
        QDir(dir_.path()).mkdir("run");
    }
    ~PrivatePulse() { kill(); }
    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    // pulseaudio or pactl is not installed.
    bool absent() const { return absent_; }
    QString socket() const { return path("pulse.sock"); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Why the server is not up.
    const std::string& why() const { return why_; }

    // Starts the server on its socket (again, after kill()); false with the
    // reason in why().
    bool start() {
        using namespace std::chrono_literals;
        QFile::remove(socket());
        kill();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir_.path());
        env.insert("XDG_RUNTIME_DIR", path("run"));
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStandardPaths::findExecutable("pulseaudio"),
                      {"-n", "-F", path("server.pa"), "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                       "--log-level=error"});
        if (!server_.waitForStarted(5000)) {
            why_ = "pulseaudio did not start: " + server_.errorString().toStdString();
            return false;
        }
        for (int i = 0; i < 100 && !QFile::exists(socket()) && server_.state() == QProcess::Running; ++i)
            std::this_thread::sleep_for(50ms);
        if (!QFile::exists(socket())) {
            why_ = server_.state() == QProcess::Running
                       ? "the private pulseaudio made no socket within 5 s"
                       : "the private pulseaudio ended with code " + std::to_string(server_.exitCode()) +
                             " (its messages are above)";
            return false;
        }
        return true;
    }

    // Killed as a crash would: its socket file is left behind.
    void kill() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.kill();
        server_.waitForFinished();
    }

private:
    QTemporaryDir dir_;
    QProcess server_;
    bool absent_ = false;
    std::string why_;
};

// One private server for a test binary's process (each case runs in a
// process of its own), found by the program as a desktop session would tell
// it: PULSE_SERVER. Skipped only where pulseaudio is not installed; a server
// that is there but will not start is a failure, with its reason.
class PrivatePulseTest : public ::testing::Test {
protected:
    // Call from SetUpTestSuite; true when the server is up.
    static bool setUpServer(int channels = 1) {
        pulse_ = new PrivatePulse(channels);
        absent_ = pulse_->absent();
        if (absent_ || !startServer()) return false;
        setenv("PULSE_SERVER", ("unix:" + pulse_->socket()).toUtf8().constData(), 1);
        return true;
    }
    static void TearDownTestSuite() {
        delete pulse_;
        pulse_ = nullptr;
    }
    void SetUp() override {
        if (absent_) GTEST_SKIP() << "no pulseaudio/pactl here to run a private sound server";
        if (!up_) FAIL() << why_;
    }

    // Starts the server (again) on its socket; false with the reason in why_.
    static bool startServer() {
        if (pulse_->start()) return true;
        why_ = pulse_->why();
        return false;
    }
    // Killed as a crash would: its socket file is left behind.
    static void killServer() { pulse_->kill(); }
    static QString socket() { return pulse_->socket(); }

    static inline PrivatePulse* pulse_ = nullptr;
    static inline bool up_ = false;  // set by the suite once it is ready
    static inline bool absent_ = false;
    static inline std::string why_;
};

}  // namespace pairlet::test
