#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>

#include "sound/AudioOutput.h"
#include "sound/SoundFixture.h"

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

TEST(Sound, MissingFilePlaysTheDefaultSoundToItsEnd) {
    OutputSoundPlayer player;
    const double took = secondsToPlay(player, "/nonexistent/x.wav");  // the built-in sound, about 0.17 s
    EXPECT_GT(took, 0.1);
    EXPECT_FALSE(AudioOutput::instance().playing());
}

TEST(Sound, ANewSoundCutsOffTheOnePlaying) {
    QTemporaryDir dir;
    writeWav(dir.filePath("long.wav"), 22050, 1, 22050 * 5);
    OutputSoundPlayer player;
    player.start(dir.filePath("long.wav").toStdString());
    EXPECT_TRUE(AudioOutput::instance().playing());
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
            OutputSoundPlayer player;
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
            SoundAfterFirstWindow gate;
            OutputSoundPlayer player;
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
            SoundAfterFirstWindow gate;  // and no window ever comes
            OutputSoundPlayer player;
            const double took = secondsToPlay(player, "/nonexistent/x.wav");
            std::fprintf(stderr, "took %.3f s\n", took);
            std::_Exit(took > 0.9 && took < 3.0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "took");
}

}  // namespace
}  // namespace pairlet
