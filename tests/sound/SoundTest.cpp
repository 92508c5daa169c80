#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <limits>
#include <thread>
#include <cstdio>
#include <cstdlib>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sound/Priority.h"
#include "sound/PulseOutput.h"
#include "sound/SoundFixture.h"
#include "sound/WavFile.h"

namespace pairlet {
namespace {

TEST(Sound, LoadsWaveFilesAndRefusesOthers) {
    QTemporaryDir dir;
    writeWav(dir.filePath("a.wav"), 22050, 1, 11025);
    auto sound = loadWav(dir.filePath("a.wav").toStdString());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_NEAR(sound->seconds(), 0.5, 1e-6);
    QFile junk(dir.filePath("junk.wav"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a wave file");
    junk.close();
    EXPECT_FALSE(loadWav(dir.filePath("junk.wav").toStdString()));
    EXPECT_FALSE(loadWav(dir.filePath("missing.wav").toStdString()));
}

// A WAV file of any encoding: the fmt chunk's fields and the data's bytes.
QByteArray waveBytes(quint16 format, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
                     quint32 claimedDataSize = 0, bool extensible = false) {
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    const quint16 block = quint16(channels * ((bits + 7) / 8));
    QByteArray fmt = u16(extensible ? 0xFFFE : format) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) + u16(bits);
    if (extensible)  // cbSize, valid bits, channel mask, then the sub-format's GUID (its first two bytes the format)
        fmt += u16(22) + u16(bits) + u32(0) + u16(format) + QByteArray(14, '\x01');
    const QByteArray body = "WAVE" + QByteArray("LIST") + u32(4) + "INFO" + "fmt " + u32(quint32(fmt.size())) + fmt +
                            "data" + u32(claimedDataSize ? claimedDataSize : quint32(data.size())) + data;
    return "RIFF" + u32(quint32(body.size())) + body;
}

QByteArray le(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) out.append(char(b));
    return out;
}

QByteArray floats(std::initializer_list<float> values) {
    QByteArray out;
    for (float v : values) out.append(reinterpret_cast<const char*>(&v), 4);
    return out;
}

// Where the sound server is looked for: a wrong answer is a silent game.
TEST(Sound, FindsTheServerWhereLibpulseLooksFirst) {
    struct Case {
        const char* server;   // PULSE_SERVER
        const char* runtime;  // PULSE_RUNTIME_PATH
        const char* xdg;      // XDG_RUNTIME_DIR
        std::string socket;
    };
    const Case cases[] = {
        {"unix:/run/user/7/pulse/native", nullptr, "/x", "/run/user/7/pulse/native"},
        {"/tmp/pulse.sock", nullptr, nullptr, "/tmp/pulse.sock"},
        {"{0123abcd}unix:/tmp/a tcp:elsewhere", nullptr, nullptr, "/tmp/a"},  // the first of a list
        {"tcp:elsewhere:4713", nullptr, "/x", ""},                           // SDL's to reach
        {"elsewhere", nullptr, "/x", ""},
        {nullptr, "/run/pulse", "/x", "/run/pulse/native"},
        {"", nullptr, "/run/user/7", "/run/user/7/pulse/native"},
        {nullptr, nullptr, nullptr, ""},
    };
    auto set = [](const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    };
    for (const Case& c : cases) {
        set("PULSE_SERVER", c.server);
        set("PULSE_RUNTIME_PATH", c.runtime);
        set("XDG_RUNTIME_DIR", c.xdg);
        EXPECT_EQ(PulseOutput::serverSocket(), c.socket)
            << "PULSE_SERVER=" << (c.server ? c.server : "(unset)") << " XDG_RUNTIME_DIR=" << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Sound, ReadsEveryUncompressedEncodingAs16Bit) {
    struct Case {
        const char* what;
        QByteArray file;
        int channels;
        std::vector<std::int16_t> samples;  // empty: refused
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"8 bit is unsigned", waveBytes(1, 1, 22050, 8, le({0x80, 0xFF, 0x00})), 1, {0, 32512, -32768}},
        {"16 bit stereo", waveBytes(1, 2, 22050, 16, le({0xE8, 0x03, 0x18, 0xFC, 0xD0, 0x07, 0, 0})), 2,
         {1000, -1000, 2000, 0}},
        {"24 bit keeps the top 16", waveBytes(1, 1, 22050, 24, le({0x56, 0x34, 0x12, 0x00, 0x00, 0x80})), 1,
         {0x1234, -32768}},
        {"32 bit integer", waveBytes(1, 1, 22050, 32, le({0xFF, 0xFF, 0x34, 0x12})), 1, {0x1234}},
        {"float, clipped, not a number silent", waveBytes(3, 1, 22050, 32, floats({0.5f, -2.0f, nan})), 1,
         {16384, -32768, 0}},
        {"extensible PCM", waveBytes(1, 1, 22050, 16, le({0x10, 0x00}), 0, true), 1, {16}},
        {"a data chunk cut short plays what is there", waveBytes(1, 1, 22050, 16, le({1, 0, 2, 0}), 1000), 1, {1, 2}},
        {"compressed (ADPCM) is refused", waveBytes(2, 1, 22050, 4, le({1, 2, 3, 4})), 1, {}},
        {"no channels is refused", waveBytes(1, 0, 22050, 16, le({1, 0})), 0, {}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QFile f(dir.filePath("case.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        const auto sound = loadWav(f.fileName().toStdString());
        if (c.samples.empty()) {
            EXPECT_FALSE(sound) << c.what;
            continue;
        }
        ASSERT_TRUE(sound) << c.what;
        EXPECT_EQ(sound->channels, c.channels) << c.what;
        EXPECT_EQ(sound->samples, c.samples) << c.what;
    }
}

TEST(Sound, PlaysEveryFileAsOneChannelAtItsOwnRate) {
    WavSound stereo{22050, 2, 16, {1000, -1000, 3000, 1000}};
    EXPECT_EQ(monoAt(stereo, 22050), (std::vector<std::int16_t>{0, 2000}));
    WavSound fast{44100, 1, 16, {0, 100, 200, 300, 400, 500}};
    EXPECT_EQ(monoAt(fast, 22050), (std::vector<std::int16_t>{0, 200, 400}));
    WavSound slow{11025, 1, 16, {0, 100, 200}};
    EXPECT_EQ(monoAt(slow, 22050), (std::vector<std::int16_t>{0, 50, 100, 150, 200, 200}));
}

// What raiseThread says it did is what the thread got, whatever this
// machine allows (root, RLIMIT_RTPRIO, RealtimeKit or nothing), and a
// process the thread starts does not inherit it.
TEST(Sound, ARaisedThreadHasWhatItWasToldAndItsChildrenDoNot) {
    Raised raised = Raised::No;
    int policy = -1, nice = 0, childPolicy = -1;
    std::thread([&] {
        const pid_t self = currentThread();
        const int niceBefore = getpriority(PRIO_PROCESS, id_t(self));
        raised = raiseThread(self);
        policy = sched_getscheduler(self) & ~SCHED_RESET_ON_FORK;
        nice = getpriority(PRIO_PROCESS, id_t(self)) - niceBefore;
        const pid_t child = fork();
        if (child == 0) _exit(sched_getscheduler(0));
        int status = 0;
        waitpid(child, &status, 0);
        childPolicy = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }).join();
    SCOPED_TRACE(describe(raised));
    switch (raised) {
    case Raised::Realtime: EXPECT_EQ(policy, SCHED_RR); break;
    case Raised::Nice: EXPECT_EQ(policy, SCHED_OTHER); EXPECT_LT(nice, 0); break;
    case Raised::No: EXPECT_EQ(policy, SCHED_OTHER); EXPECT_EQ(nice, 0); break;
    }
    EXPECT_EQ(childPolicy, SCHED_OTHER);
}

TEST(Sound, MissingFilePlaysTheDefaultSoundToItsEnd) {
    OutputSoundPlayer player(programSound());
    const double took = secondsToPlay(player, "/nonexistent/x.wav");  // the built-in sound, about 0.17 s
    EXPECT_GT(took, 0.1);
    EXPECT_FALSE(programSound().playing());
}

TEST(Sound, ANewSoundCutsOffTheOnePlaying) {
    QTemporaryDir dir;
    writeWav(dir.filePath("long.wav"), 22050, 1, 22050 * 5);
    OutputSoundPlayer player(programSound());
    player.start(dir.filePath("long.wav").toStdString());
    EXPECT_TRUE(programSound().playing());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // it has started
    const double took = secondsToPlay(player, "/nonexistent/x.wav");
    EXPECT_LT(took, 2.0);  // the five-second sound did not hold it
    EXPECT_GT(took, 0.1);  // and the new one played to its end
}

// A sound driver that cannot start (no server, or one that refuses us)
// leaves the game silent but with every sound's length kept: a synchronous
// sound still waits, and the intro does not race through its tunes.
TEST(Sound, ADriverThatFailsFallsBackToSilenceOfTheSameLength) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: SDL starts only once per process
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            OutputSoundPlayer player(programSound());
            const double took = secondsToPlay(player, "/nonexistent/x.wav");  // the built-in sound, about 0.17 s
            std::fprintf(stderr, "took %.3f s\n", took);
            std::_Exit(took > 0.1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
}

// Sound waits for the first window to be shown, so that starting it does not
// hold the window up; it must not wait longer than that.
TEST(Sound, HeldBackOnlyUntilTheFirstWindowIsShown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the hold applies to the sound's start
    EXPECT_EXIT(
        {
            SoundAfterFirstWindow gate(programSound());
            OutputSoundPlayer player(programSound());
            player.start("/nonexistent/x.wav");  // asked for before the window, as the intro does
            QWidget window;
            window.show();
            const bool exposed = QTest::qWaitForWindowExposed(&window);
            const double took = secondsToPlay(player, "/nonexistent/x.wav");  // about 0.17 s
            std::fprintf(stderr, "exposed %d, took %.3f s\n", int(exposed), took);
            std::_Exit(exposed && took < 0.6 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
    EXPECT_EXIT(
        {
            SoundAfterFirstWindow gate(programSound());  // and no window ever comes
            OutputSoundPlayer player(programSound());
            const double took = secondsToPlay(player, "/nonexistent/x.wav");
            std::fprintf(stderr, "took %.3f s\n", took);
            std::_Exit(took > 0.9 && took < 3.0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
}

}  // namespace
}  // namespace pairlet
