// The WAV cache, the panned sounds' cache and the end-of-sound timing, each alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sound/Panned.h"
#include "sound/SoundFixture.h"
#include "sound/SoundTiming.h"
#include "sound/WavCache.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;
using sound_timing::Clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Each file is read once: what a stream plays is the cached samples
// themselves, even once the file has changed.
TEST(WavCache, ReadsEachFileOnceAndSharesItsSamples) {
    QTemporaryDir dir;
    const QString mono = dir.filePath("mono.wav"), stereo = dir.filePath("stereo.wav");
    writeWav(mono, 22050, 1, 22050 / 2);
    writeWav(stereo, 44100, 2, 44100);
    WavCache cache;
    const auto first = cache.samplesOf(mono.toStdString());
    ASSERT_EQ(first->size(), 22050u / 2);
    writeWav(mono, 22050, 1, 22050);
    EXPECT_EQ(cache.samplesOf(mono.toStdString()), first);
    EXPECT_EQ(first->size(), 22050u / 2);
    // As the program plays it: one channel at its own rate.
    EXPECT_EQ(cache.samplesOf(stereo.toStdString())->size(), std::size_t(kPlayRate));
}

// A file missing or unreadable plays the default sound, and is read again
// when asked for next: it may turn up.
TEST(WavCache, AFileNotThereIsLookedForAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("later.wav");
    WavCache cache;
    EXPECT_EQ(*cache.samplesOf(path.toStdString()), defaultSound());
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a wave file");
    junk.close();
    EXPECT_EQ(*cache.samplesOf(path.toStdString()), defaultSound());
    writeWav(path, 22050, 1, 1000);
    EXPECT_EQ(cache.samplesOf(path.toStdString())->size(), 1000u);
}

// Each sound at each place is made once and played again as made; a set's
// sound put in place of a file is another sound; beyond its size the least
// lately played goes first.
TEST(PannedCache, MakesEachSoundAtEachPlaceOnceAndLetsTheLeastLatelyPlayedGo) {
    const auto tone = std::make_shared<const WavCache::Samples>(defaultSound());
    const auto other = std::make_shared<const WavCache::Samples>(*tone);
    const Pan left = Pan::ofColumn(0, 8), right = Pan::ofColumn(7, 8);
    const std::size_t one = tone->size() * 2 * sizeof(std::int16_t);
    PannedCache cache(2 * one);
    const auto a = cache.of(tone, left);
    EXPECT_EQ(*a, panned(*tone, left));
    EXPECT_EQ(cache.of(tone, left), a) << "made once";
    const auto b = cache.of(tone, right);
    EXPECT_NE(b, a);
    EXPECT_EQ(*b, panned(*tone, right));
    const auto c = cache.of(other, left);
    EXPECT_NE(c, a) << "other samples, though alike";
    // Two fit: the last played (c, then b) stay, a went.
    EXPECT_EQ(cache.of(tone, right), b);
    EXPECT_EQ(cache.of(other, left), c);
    const auto again = cache.of(tone, left);
    EXPECT_NE(again, a) << "made again";
    EXPECT_EQ(*again, *a);
}

// A waiter knows a sound's length from the file's header alone.
TEST(SoundTiming, ASoundsLengthComesFromItsHeader) {
    QTemporaryDir dir;
    writeWav(dir.filePath("half.wav"), 22050, 1, 22050 / 2);
    writeWav(dir.filePath("stereo.wav"), 44100, 2, 44100 * 2);
    const double tone = double(kDefaultSoundSamples) / kPlayRate;
    struct Case {
        std::string path;
        double seconds;
    };
    const Case cases[] = {
        {dir.filePath("half.wav").toStdString(), 0.5},
        {dir.filePath("stereo.wav").toStdString(), 2.0},
        {"/nonexistent/x.wav", tone},  // the default sound
    };
    for (const Case& c : cases) EXPECT_NEAR(sound_timing::secondsOf(c.path), c.seconds, 1e-3) << c.path;
    EXPECT_NEAR(tone, 0.167, 1e-3);
    EXPECT_EQ(sound_timing::lengthOf(0.5), Clock::duration(500ms));
}

// What the worker counts beyond a sound's length before it calls the sound
// heard out stays within the margin a waiter allows; nothing played is over
// at once.
TEST(SoundTiming, TheEndMarginCoversWhatTheWorkerCountsBeyondTheLength) {
    const Clock::time_point start{};
    EXPECT_EQ(sound_timing::heardBy(start, 0), start);
    for (std::size_t samples : {std::size_t(1), kDefaultSoundSamples, std::size_t(22050), std::size_t(22050 * 5)}) {
        SCOPED_TRACE(samples);
        const double length = double(samples) / kPlayRate;
        const double heard = seconds(sound_timing::heardBy(start, samples) - start);
        EXPECT_GT(heard, length);
        EXPECT_LT(heard, length + seconds(sound_timing::kEndMargin));
    }
}

// A waiter stops by the sound's length and kEndMargin after the worker took
// it up, and by kStartAllowance more at most when it has not; after a
// worker late once, without the allowance.
TEST(SoundTiming, AWaiterStopsByTheLengthAfterTheTakeUpAndTheAllowanceAtMost) {
    const Clock::time_point asked = Clock::time_point{} + 10s;
    const double length = 0.5;
    const double margin = seconds(sound_timing::kEndMargin), allowance = seconds(sound_timing::kStartAllowance);
    struct Case {
        const char* what;
        bool lateBefore;
        std::optional<double> takenAfter;
        double takeBy, endBy;  // seconds after it was asked for
    };
    const Case cases[] = {
        {"taken up at once", false, 0.0, allowance, length + margin},
        {"taken up late", false, 2.0, allowance, 2.0 + length + margin},
        {"not taken up yet", false, std::nullopt, allowance, allowance + length + margin},
        {"after a late one, not taken up", true, std::nullopt, 0.0, length + margin},
        {"after a late one, taken up", true, 0.3, 0.0, 0.3 + length + margin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sound_timing::SoundEnd end(asked, length, c.lateBefore);
        EXPECT_NEAR(seconds(end.takeBy() - asked), c.takeBy, 1e-6);
        std::optional<Clock::time_point> taken;
        if (c.takenAfter) taken = asked + sound_timing::lengthOf(*c.takenAfter);
        EXPECT_NEAR(seconds(end.by(taken) - asked), c.endBy, 1e-6);
    }
}

}  // namespace
}  // namespace pairlet
