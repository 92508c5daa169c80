// Sound files judged before they are trusted: every hostile header refused
// with its reason (or, cut short, read as far as it goes), reported once,
// and the default tone played in its place; a sound thread that meets an
// exception keeps the game going.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/HostileWavs.h"
#include "sound/SoundFixture.h"
#include "sound/SoundOutput.h"
#include "sound/SoundQueue.h"
#include "sound/SoundTiming.h"
#include "sound/WavCache.h"
#include "sound/WavFile.h"
#include "support/Files.h"

namespace pairlet {
namespace {

using test::HostileWav;
using test::hostileWavs;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class WavJudge : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // Each case in a file of its own, named after it.
    std::vector<std::string> writeAll(const std::vector<HostileWav>& wavs) {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < wavs.size(); ++i) {
            paths.push_back(path("case" + std::to_string(i) + ".wav"));
            test::writeFile(paths.back(), wavs[i].bytes);
        }
        return paths;
    }
};

// Each refused with its reason, no crash and nothing sized from an unchecked
// number (this build runs under ASan); what is read lasts as long as the
// header alone says, so a waiter and the player agree.
TEST_F(WavJudge, EveryHostileHeaderIsRefusedWithItsReason) {
    const std::vector<HostileWav> wavs = hostileWavs();
    const std::vector<std::string> paths = writeAll(wavs);
    for (std::size_t i = 0; i < wavs.size(); ++i) {
        const HostileWav& c = wavs[i];
        const WavRead read = readWav(paths[i]);
        const std::optional<double> seconds = WavSeconds(paths[i]);
        if (c.refusal) {
            EXPECT_FALSE(read.sound) << c.what;
            EXPECT_NE(read.refusal.find(c.refusal), std::string::npos) << c.what << ": " << read.refusal;
            EXPECT_FALSE(seconds) << c.what;
            continue;
        }
        ASSERT_TRUE(read.sound) << c.what << ": " << read.refusal;
        EXPECT_EQ(read.refusal, "") << c.what;
        EXPECT_NEAR(read.sound->seconds(), c.seconds, 1e-3) << c.what;
        ASSERT_TRUE(seconds) << c.what;
        EXPECT_NEAR(*seconds, c.seconds, 1e-3) << c.what;
        // As played: one channel at the play rate, as long.
        EXPECT_NEAR(double(monoAt(*read.sound, kPlayRate).size()) / kPlayRate, c.seconds, 1e-3) << c.what;
    }
}

// A refused file plays the default tone, as a missing one does, and is
// reported once, by name and reason; a missing one is not reported at all,
// nor is a folder where a file should be left unsaid.
TEST_F(WavJudge, ARefusedFileIsTheDefaultToneAndReportedOnce) {
    const std::vector<HostileWav> wavs = hostileWavs();
    const std::vector<std::string> paths = writeAll(wavs);
    std::vector<std::string> lines;
    WavCache cache([&](const std::string& line) { lines.push_back(line); });
    std::size_t refused = 0;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < wavs.size(); ++i) {
            const auto samples = cache.samplesOf(paths[i]);
            if (wavs[i].refusal) {
                EXPECT_EQ(*samples, defaultSound()) << wavs[i].what;
                refused += round == 0;
            } else {
                EXPECT_NE(*samples, defaultSound()) << wavs[i].what;
            }
        }
    ASSERT_EQ(lines.size(), refused);
    std::size_t line = 0;
    for (std::size_t i = 0; i < wavs.size(); ++i) {
        if (!wavs[i].refusal) continue;
        EXPECT_EQ(lines[line], WavCache::refusalLine(paths[i], readWav(paths[i]).refusal)) << wavs[i].what;
        EXPECT_NE(lines[line].find(paths[i]), std::string::npos) << lines[line];
        EXPECT_NE(lines[line].find(wavs[i].refusal), std::string::npos) << lines[line];
        ++line;
    }
    EXPECT_EQ(lines.front().rfind("Pairlet: the sound file ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.front().back(), '\n');

    lines.clear();
    EXPECT_EQ(*cache.samplesOf(path("missing.wav")), defaultSound());
    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.wav"));
    EXPECT_EQ(*cache.samplesOf(path("folder.wav")), defaultSound());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not a file"), std::string::npos) << lines[0];
}

// A file's name cannot write to the terminal: no control character of it
// reaches the line.
TEST(WavCacheReport, AFileNameCannotMoveTheTerminal) {
    const std::string line = WavCache::refusalLine("/tmp/a\nb\x1b[2Jc.wav", "it is not a WAV file");
    EXPECT_EQ(line, "Pairlet: the sound file /tmp/a?b?[2Jc.wav is not played: it is not a WAV file. "
                    "The default tone plays instead.\n");
}

// The sound thread meets an exception (here the report of a refused file
// throws, as a failed allocation would): that sound is silence, over at
// once, and the very next sound plays its length on the same queue.
TEST_F(WavJudge, ASoundThreadThatMeetsAnExceptionKeepsTheGameGoing) {
    const std::string bad = path("bad.wav"), good = path("good.wav");
    test::writeFile(bad, test::riff(test::fmtChunk({1, 1, 1, 16, -1}) + test::chunk("data", test::silence(64))));
    writeWav(QString::fromStdString(good), kPlayRate, 1, kPlayRate * 3 / 10);
    int thrown = 0;
    WavCache cache([&](const std::string&) {
        ++thrown;
        throw std::runtime_error("the report failed");
    });
    SilentOutput silence;
    SoundQueue queue(silence, cache);

    auto start = Clock::now();
    queue.start(bad);
    EXPECT_TRUE(queue.waitUntilQuiet(0.1));
    EXPECT_LT(since(start), 1.5);
    EXPECT_EQ(thrown, 1);

    for (int i = 0; i < 2; ++i) {
        start = Clock::now();
        queue.start(good);
        EXPECT_TRUE(queue.waitUntilQuiet(0.3)) << i;
        const double took = since(start);
        EXPECT_GT(took, 0.28) << i;
        EXPECT_LT(took, 0.3 + 0.4) << i;
    }
    // Reported once: the same file again is the default tone, nothing thrown.
    start = Clock::now();
    queue.start(bad);
    EXPECT_TRUE(queue.waitUntilQuiet(sound_timing::secondsOf(bad)));
    EXPECT_GT(since(start), double(kDefaultSoundSamples) / kPlayRate - 0.02);
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(queue.finish(Clock::now() + std::chrono::seconds(1)));
}

// The intro's player with a hostile file in place of its sound: it hears
// the default tone's end in time and goes on to the next, as the intro does;
// nothing sizes a timer from the header's claim.
TEST_F(WavJudge, TheIntroPlayerGoesOnPastHostileFiles) {
    const std::vector<HostileWav> wavs = hostileWavs();
    const std::vector<std::string> paths = writeAll(wavs);
    OutputWavePlayer intro(programSound());
    int ends = 0;
    intro.setOnFinished([&] { ++ends; });
    const double tone = double(kDefaultSoundSamples) / kPlayRate;
    for (std::size_t i = 0; i < wavs.size(); ++i) {
        if (!wavs[i].refusal) continue;
        const int before = ends;
        const auto start = Clock::now();
        intro.open(paths[i]);
        intro.play();
        while (ends == before && since(start) < 10) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        intro.close();
        const double took = since(start);
        EXPECT_EQ(ends, before + 1) << wavs[i].what;
        EXPECT_GT(took, tone - 0.02) << wavs[i].what;
        // The first also waits for the sound to be set up.
        EXPECT_LT(took, tone + (i < 2 ? 3.0 : 0.5)) << wavs[i].what;
    }
}

}  // namespace
}  // namespace pairlet
