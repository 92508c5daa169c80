// PulseOutput against a private PulseAudio server with a null sink: the
// server killed and started again at the same socket, and what the client
// logs about the server's refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sound/PulseOutput.h"
#include "support/PrivatePulse.h"
#include "support/Samples.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 22050;

bool eventually(const std::function<bool()>& check, std::chrono::milliseconds within) {
    return test::Eventually(check, within, 10ms);
}

std::shared_ptr<const std::vector<std::int16_t>> sawtooth(double seconds) { return test::Sawtooth(seconds, 100); }

// This process's threads, by id.
std::set<QString> threads() {
    std::set<QString> ids;
    QDirIterator it("/proc/self/task", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) ids.insert(QFileInfo(it.next()).fileName());
    return ids;
}

// How often a thread has woken (been switched to), as the kernel counts.
long wakes(const QString& thread) {
    QFile status("/proc/self/task/" + thread + "/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    long total = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.contains("ctxt_switches:")) total += line.split(':').last().trimmed().toLong();
    return total;
}

class PulseOutputServer : public test::PrivatePulseTest {
protected:
    static void SetUpTestSuite() { up_ = setUpServer(); }

    // The program's streams on the server, one description each.
    static QStringList ourStreams() {
        QProcess pactl;
        pactl.start(QStandardPaths::findExecutable("pactl"), {"list", "sink-inputs"});
        pactl.waitForFinished(5000);
        QStringList list = QString::fromUtf8(pactl.readAllStandardOutput()).split("Sink Input #");
        list.removeFirst();
        return list.filter("application.name = \"Pairlet\"");
    }
    static QStringList sounding() { return ourStreams().filter("Corked: no"); }
    static QStringList madeAhead() { return ourStreams().filter("Corked: yes"); }
    static QString number(const QString& stream) { return stream.section('\n', 0, 0); }

};

// What the null sink plays, as it is recorded from its monitor.
class Recorder {
public:
    Recorder() {
        parec_.start(QStandardPaths::findExecutable("parec"),
                     {"-d", "test.monitor", "--raw", "--format=s16le", "--rate=22050", "--channels=1",
                      "--latency-msec=10"});
    }
    ~Recorder() {
        parec_.kill();
        parec_.waitForFinished();
    }
    bool started() { return parec_.waitForStarted(5000); }
    // True once anything but silence was recorded.
    bool heard() {
        parec_.waitForReadyRead(10);
        const QByteArray data = parec_.readAll();
        const auto* s = reinterpret_cast<const std::int16_t*>(data.constData());
        for (qsizetype i = 0; i < data.size() / 2; ++i)
            if (std::abs(s[i]) > 1000) return true;
        return false;
    }

private:
    QProcess parec_;
};

// The server is killed and started again at the same socket, as a desktop's
// is: the client finds it again by itself, with the next sound's stream made
// ahead, and the very next sound is played on it and heard.
TEST_F(PulseOutputServer, TheFirstSoundAfterTheServerIsBackIsHeard) {
    PulseOutput out;
    std::atomic<int> readyAgain{0};
    out.setOnReady([&] { ++readyAgain; });
    ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
    EXPECT_TRUE(eventually([&] { return readyAgain == 1; }, 1s));
    out.prepare(kRate);
    ASSERT_TRUE(eventually([] { return madeAhead().size() == 1; }, 2s));
    ASSERT_TRUE(out.play(sawtooth(2.0), kRate));
    ASSERT_TRUE(eventually([] { return sounding().size() == 1; }, 2s));

    killServer();
    EXPECT_TRUE(eventually([&] { return !out.connected(); }, 2s));
    EXPECT_FALSE(out.play(sawtooth(0.2), kRate)) << "no server: the caller plays it otherwise";
    // Looked for while the socket is dead, and while it is not there.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(startServer()) << why_;
    const auto back = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([&] { return out.connected(); }, 2s)) << "nobody asked for it but the carrier";
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - back).count();
    std::printf("connected again %.3f s after the server's socket came back\n", took);
    EXPECT_LT(took, 1.0);
    EXPECT_TRUE(eventually([&] { return readyAgain == 2; }, 1s));
    ASSERT_TRUE(eventually([] { return madeAhead().size() == 1; }, 2s)) << "the next sound's stream, made ahead";
    const QString ahead = number(madeAhead().first());

    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    ASSERT_TRUE(out.play(sawtooth(0.5), kRate));
    ASSERT_TRUE(eventually([] { return sounding().size() == 1; }, 2s));
    EXPECT_EQ(number(sounding().first()), ahead) << "played on the stream made ahead";
    EXPECT_TRUE(eventually([&] { return recorder.heard(); }, 3s)) << "the sound never reached the sink";
}

// Connected and at rest, the carrier sleeps in poll with no timer; with the
// server gone it looks for it a few times a second, never busily.
TEST_F(PulseOutputServer, TheCarrierSleepsAtRestAndLooksForALostServerCalmly) {
    const std::set<QString> before = threads();
    PulseOutput out;
    ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
    std::vector<QString> started;
    for (const QString& id : threads())
        if (!before.count(id)) started.push_back(id);
    ASSERT_EQ(started.size(), 1u) << "the carrier alone";
    const QString carrier = started.front();
    out.prepare(kRate);
    ASSERT_TRUE(eventually([] { return madeAhead().size() == 1; }, 2s));
    std::this_thread::sleep_for(200ms);
    long at = wakes(carrier);
    std::this_thread::sleep_for(1s);
    const long atRest = wakes(carrier) - at;
    EXPECT_LE(atRest, 1) << "woke at rest";

    killServer();
    ASSERT_TRUE(eventually([&] { return !out.connected(); }, 2s));
    at = wakes(carrier);
    std::this_thread::sleep_for(1s);
    const long looking = wakes(carrier) - at;
    EXPECT_GE(looking, 2) << "does not look for the server";
    EXPECT_LE(looking, 20) << "looks too busily";
    std::printf("carrier woke %ld times in a second at rest, %ld while the server was gone\n", atRest, looking);
    ASSERT_TRUE(startServer()) << why_;
    EXPECT_TRUE(eventually([&] { return out.connected(); }, 2s));
}

// Refusals and news are logged under pairlet.sound.pulse, and only when asked.
TEST_F(PulseOutputServer, RefusalsAreLoggedOnlyWhenAsked) {
    static std::mutex lock;
    static std::vector<std::string> logged;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context,
                                                                const QString& message) {
        if (context.category && std::string(context.category) == "pairlet.sound.pulse") {
            std::lock_guard<std::mutex> hold(lock);
            logged.push_back(message.toStdString());
        }
    });
    auto count = [] {
        std::lock_guard<std::mutex> hold(lock);
        return logged.size();
    };
    auto anyContains = [](const char* text) {
        std::lock_guard<std::mutex> hold(lock);
        for (const std::string& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    {
        PulseOutput out;
        ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
        out.play(sawtooth(0.1), 0);  // no rate: refused
        out.play(sawtooth(0.1), kRate);
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(count(), 0u) << "silent unless asked";
    QLoggingCategory::setFilterRules("pairlet.sound.pulse=true");
    {
        PulseOutput out;
        ASSERT_EQ(out.connect(1000ms), PulseOutput::Reached::Ready);
        out.play(sawtooth(0.1), 0);
        EXPECT_TRUE(eventually([&] { return anyContains("the server refused a new stream: invalid argument"); }, 2s));
        out.play(sawtooth(0.1), kRate);
        EXPECT_TRUE(eventually([&] { return anyContains("started on stream"); }, 2s));
    }
    QLoggingCategory::setFilterRules("");
    qInstallMessageHandler(previous);
    std::lock_guard<std::mutex> hold(lock);
    for (std::size_t i = 0; i < logged.size() && i < 8; ++i) std::printf("logged: %s\n", logged[i].c_str());
}

}  // namespace
}  // namespace pairlet
