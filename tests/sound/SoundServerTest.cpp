// Sound played to a private PulseAudio server with a null sink: what the
// server is handed, and when the program's streams come and go.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sound/PulseOutput.h"
#include "sound/ServerOutput.h"
#include "sound/SoundFixture.h"
#include "sound/WavCache.h"
#include "support/PrivatePulse.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;

class SoundServer : public test::PrivatePulseTest {
protected:
    static void SetUpTestSuite() {
        if (!setUpServer()) return;
        unsetenv("SDL_AUDIODRIVER");
        writeWav(pulse_->path("long.wav"), 22050, 1, 22050 * 5);
        writeWav(pulse_->path("short.wav"), 22050, 1, 22050 / 2);
        up_ = true;
    }

    static std::string path(const char* name) { return pulse_->path(name).toStdString(); }

    // The server's description of the streams playing on it.
    static QString streams() {
        QProcess pactl;
        pactl.start(QStandardPaths::findExecutable("pactl"), {"list", "sink-inputs"});
        pactl.waitForFinished(5000);
        return QString::fromUtf8(pactl.readAllStandardOutput());
    }
    // One description per stream, each starting with its number.
    static QStringList streamList() {
        QStringList list = streams().split("Sink Input #");
        list.removeFirst();
        return list;
    }
    // Streams sounding, and streams made ahead for the next sound (corked).
    static int streamCount() { return int(streamList().filter("Corked: no").size()); }
    static QStringList spares() { return streamList().filter("Corked: yes"); }

    static bool eventually(const std::function<bool()>& check, std::chrono::milliseconds within = 2s) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (!check()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

};

// The server holds the whole sound from the start, so a stall of its own on
// a loaded machine cannot run the stream dry.
TEST_F(SoundServer, GetsTheWholeSoundAtOnce) {
    OutputSoundPlayer(programSound()).start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    const QString listing = streamList().filter("Corked: no").join("");
    EXPECT_TRUE(listing.contains("application.name = \"Pairlet\"")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("media.role = \"game\"")) << "desktops route and duck sounds by role";
    const auto match = QRegularExpression("Buffer Latency: (\\d+) usec").match(listing);
    ASSERT_TRUE(match.hasMatch()) << listing.toStdString();
    EXPECT_GT(match.captured(1).toLongLong(), 3'000'000) << "the server should hold most of the five seconds";
    programSound().stop();
}

// A new sound replaces the stream playing, and its own stream ends with it:
// nothing is left open to wake while nothing plays.
TEST_F(SoundServer, ANewSoundReplacesTheStreamAndEndsWithIt) {
    OutputSoundPlayer(programSound()).start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    OutputSoundPlayer(programSound()).start(path("short.wav"));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(streamCount(), 1);
    programSound().waitUntilQuiet();
    // Once the server says it has played it all; a null sink renders up to
    // two seconds ahead while it is idle, and counts that in.
    EXPECT_TRUE(eventually([] { return streamCount() == 0; }, 3s));
    OutputSoundPlayer player(programSound());
    const double took = secondsToPlay(player, path("short.wav"));
    EXPECT_GT(took, 0.45);
    EXPECT_LT(took, 1.5);
}

// The next sound's stream is made ahead and waits corked, asking nothing;
// a sound then goes on it, with no new stream (and no round trip to the
// server) between the click and the sound.
TEST_F(SoundServer, TheNextSoundsStreamWaitsCorked) {
    OutputSoundPlayer player(programSound());
    secondsToPlay(player, path("short.wav"));
    ASSERT_TRUE(eventually([] { return spares().size() == 1 && streamCount() == 0; }, 3s)) << streams().toStdString();
    const QString spare = spares().first().section('\n', 0, 0);
    player.start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    const QString playing = streamList().filter("Corked: no").first();
    EXPECT_EQ(playing.section('\n', 0, 0), spare) << "the sound should have gone on the stream made ahead";
    EXPECT_TRUE(playing.contains("application.name = \"Pairlet\""));
    // And another is made ahead for the sound after it.
    EXPECT_TRUE(eventually([] { return spares().size() == 1; })) << streams().toStdString();
    programSound().stop();
}

TEST_F(SoundServer, StopIsSilentAtOnce) {
    OutputSoundPlayer(programSound()).start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    programSound().stop();
    EXPECT_FALSE(programSound().playing());
    EXPECT_TRUE(eventually([] { return streamCount() == 0; }, 500ms));
}

// The server ends mid-game: the game goes on with every sound its length,
// silent if nothing else plays.
TEST_F(SoundServer, AServerThatGoesAwayLeavesEverySoundItsLength) {
    OutputSoundPlayer(programSound()).start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    killServer();
    OutputSoundPlayer player(programSound());
    for (int i = 0; i < 2; ++i) {
        const double took = secondsToPlay(player, path("short.wav"));
        EXPECT_GT(took, 0.45) << i;
        EXPECT_LT(took, 3.0) << i;
    }
}

// The server is killed and started again, as a desktop's is: the game
// plays on through SDL meanwhile, and sound comes back to the new server
// within a few seconds, as other programs' does.
TEST_F(SoundServer, SoundComesBackWhenTheServerDoes) {
    OutputSoundPlayer player(programSound());
    player.start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    killServer();
    const double took = secondsToPlay(player, path("short.wav"));
    EXPECT_GT(took, 0.45);
    EXPECT_LT(took, 1.5);
    ASSERT_TRUE(startServer()) << why_;
    const auto restarted = std::chrono::steady_clock::now();
    // Each sound asked for looks for the server again, now and then. Until
    // then SDL plays, and where ALSA's default device leads to the server
    // that is heard too; the program's own stream must come back.
    auto ours = [] { return streamList().filter("Corked: no").filter("application.name = \"Pairlet\"").size() > 0; };
    EXPECT_TRUE(eventually(
        [&] {
            player.start(path("long.wav"));
            return eventually(ours, 300ms);
        },
        10s))
        << streams().toStdString();
    const double back = std::chrono::duration<double>(std::chrono::steady_clock::now() - restarted).count();
    std::printf("sound back %.1f s after the server\n", back);
    EXPECT_LT(back, 6.0);
    // The sound before it was cut off, whichever way it played.
    EXPECT_TRUE(eventually([] { return streamCount() == 1; })) << streams().toStdString();
    programSound().stop();
}

// The server is killed and started again: once it is back, and before any
// sound is asked for, the program has reached it by itself, so the very
// next sound is the server's.
TEST_F(SoundServer, TheVeryNextSoundAfterARestartIsHeard) {
    OutputSoundPlayer player(programSound());
    player.start(path("long.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    killServer();
    secondsToPlay(player, path("short.wav"));  // meanwhile through SDL or silence
    ASSERT_TRUE(startServer()) << why_;
    // Nothing asked: the stream for the next sound comes by itself.
    auto ourSpare = [] { return spares().filter("application.name = \"Pairlet\"").size() == 1; };
    ASSERT_TRUE(eventually(ourSpare, 3s)) << streams().toStdString();
    player.start(path("long.wav"));
    auto ours = [] { return streamList().filter("Corked: no").filter("application.name = \"Pairlet\"").size() == 1; };
    EXPECT_TRUE(eventually(ours, 500ms)) << streams().toStdString();
    programSound().stop();
}

// While the server plays, SDL and its thirty libraries are never loaded.
TEST_F(SoundServer, SdlIsNotLoadedWhileTheServerPlays) {
    OutputSoundPlayer player(programSound());
    secondsToPlay(player, path("short.wav"));
    player.start(path("short.wav"));
    ASSERT_TRUE(eventually([] { return streamCount() == 1; }));
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libSDL2"));
    programSound().stop();
}

// The server's output alone: once set up it takes a sound on the caller's
// thread while PulseOutput says the server is there, and finds a server
// started again by itself as sounds are asked for.
TEST_F(SoundServer, TheServerOutputPlaysAtOnceWhileTheServerIsThere) {
    PulseOutput pulse;
    ServerOutput out(pulse);
    WavCache cache;
    auto sound = [&] { return cache.samplesOf(path("long.wav")); };
    auto ours = [] { return streamList().filter("Corked: no").filter("application.name = \"Pairlet\"").size() == 1; };
    EXPECT_FALSE(out.canPlayAtOnce());
    out.setUp();
    EXPECT_TRUE(out.canPlayAtOnce());
    ASSERT_TRUE(out.ready());
    EXPECT_FALSE(out.unanswered());
    auto samples = sound();
    EXPECT_TRUE(out.playAtOnce(samples));
    ASSERT_TRUE(eventually(ours));
    EXPECT_TRUE(out.stopAtOnce());
    EXPECT_TRUE(eventually([] { return streamCount() == 0; }, 500ms));

    killServer();
    EXPECT_TRUE(eventually([&] { return !pulse.connected(); }));
    EXPECT_FALSE(out.ready());
    samples = sound();
    EXPECT_FALSE(out.playAtOnce(samples));
    EXPECT_FALSE(out.play(sound()));

    ASSERT_TRUE(startServer()) << why_;
    // Looked for again every kRetryEvery at most, as sounds are asked for.
    EXPECT_TRUE(eventually([&] { return out.ready(); }, ServerOutput::kRetryEvery + 2s));
    samples = sound();
    EXPECT_TRUE(out.playAtOnce(samples));
    EXPECT_TRUE(eventually(ours)) << streams().toStdString();
    out.stop();
}

}  // namespace
}  // namespace pairlet
