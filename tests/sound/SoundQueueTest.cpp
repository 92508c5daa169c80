// The sound queue against a recording output, and the outputs that stand
// alone: silence and one output falling back on another.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "sound/SoundFixture.h"
#include "sound/SoundOutput.h"
#include "sound/SoundQueue.h"
#include "sound/SoundTiming.h"
#include "sound/WavCache.h"
#include "support/Samples.h"
#include "support/SoundOutputFake.h"

namespace pairlet {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::RecordingOutput;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Missing: the default sound, about 0.17 s.
const std::string kMissing = "/nonexistent/x.wav";

// Nothing is set up before the first request, and then not before the first
// window's release, or a second at most.
TEST(SoundQueue, NothingIsSetUpBeforeTheReleaseOrASecondAfterTheFirstRequest) {
    struct Case {
        const char* what;
        bool request;
        int releaseAfterMs;  // < 0: never
        double earliest, latest;  // when the output is set up; latest < 0: not within a second
    };
    const Case cases[] = {
        {"nothing asked for", false, -1, 0, -1},
        {"released while asked for", true, 200, 0.19, 0.6},
        {"never released", true, -1, 0.95, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingOutput out;
        WavCache cache;
        SoundQueue queue(out, cache);
        queue.hold();
        const auto start = Clock::now();
        if (c.request) queue.start(kMissing);
        if (c.releaseAfterMs >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfterMs));
            EXPECT_EQ(out.count("setUp"), 0);
            queue.release();
        }
        if (c.latest < 0) {
            EXPECT_FALSE(out.waitFor("setUp", 1, 1200ms));
            continue;
        }
        ASSERT_TRUE(out.waitFor("setUp", 1, 3s));
        const double at = since(start);
        EXPECT_GT(at, c.earliest);
        EXPECT_LT(at, c.latest);
        // And the sound asked for meanwhile plays then, on the worker.
        ASSERT_TRUE(out.waitFor("play"));
        EXPECT_NE(out.last("play").thread, std::this_thread::get_id());
        EXPECT_EQ(out.last("play").samples, kDefaultSoundSamples);
    }
}

// Where the output takes a sound without waiting, the caller hands it over
// itself, but only while the worker has nothing of its own to do; what the
// output does not take at once goes to the worker.
TEST(SoundQueue, ASoundGoesFromTheCallersThreadOnlyWhileTheWorkerIsIdle) {
    RecordingOutput out;
    out.holdSetUp();
    WavCache cache;
    SoundQueue queue(out, cache);
    queue.start(kMissing);
    ASSERT_TRUE(out.waitFor("setUp"));
    out.atOnce = true;
    // The first request is still pending: the next waits behind it.
    queue.start(kMissing);
    EXPECT_EQ(out.count("playAtOnce"), 0);
    out.letSetUpGo();
    ASSERT_TRUE(out.waitFor("play"));
    queue.waitUntilQuiet();
    EXPECT_EQ(out.count("play"), 1) << "the later request replaced the earlier one";

    queue.start(kMissing);
    EXPECT_EQ(out.count("playAtOnce"), 1);
    EXPECT_EQ(out.last("playAtOnce").thread, std::this_thread::get_id());
    EXPECT_EQ(out.last("playAtOnce").samples, kDefaultSoundSamples);
    EXPECT_TRUE(queue.playing());
    EXPECT_TRUE(queue.waitUntilQuiet(sound_timing::secondsOf(kMissing)));
    EXPECT_EQ(out.count("play"), 1);
    queue.stop();
    EXPECT_EQ(out.count("stopAtOnce"), 1);
    EXPECT_FALSE(queue.playing());

    out.takesAtOnce = false;
    queue.start(kMissing);
    EXPECT_EQ(out.count("playAtOnce"), 2);
    ASSERT_TRUE(out.waitFor("play", 2));
    EXPECT_NE(out.last("play").thread, std::this_thread::get_id());
    queue.stop();
    ASSERT_TRUE(out.waitFor("stop"));
    EXPECT_FALSE(queue.playing());
}

// A sound is heard out by its length; stopped, it is silent at once; one the
// output could not play is over at once.
TEST(SoundQueue, ASoundPlaysItsLengthAndStopsAtOnce) {
    QTemporaryDir dir;
    const std::string half = dir.filePath("half.wav").toStdString();
    writeWav(QString::fromStdString(half), 22050, 1, 22050 / 2);
    RecordingOutput out;
    WavCache cache;
    SoundQueue queue(out, cache);

    auto start = Clock::now();
    queue.start(half);
    EXPECT_TRUE(queue.playing());
    EXPECT_TRUE(queue.waitUntilQuiet(0.5));
    double took = since(start);
    EXPECT_GT(took, 0.5);
    EXPECT_LT(took, 0.5 + sound_timing::kEndMargin.count() / 1000.0 + 0.3);

    queue.start(half);
    ASSERT_TRUE(out.waitFor("play", 2));
    start = Clock::now();
    queue.stop();
    EXPECT_FALSE(queue.playing());
    ASSERT_TRUE(out.waitFor("stop"));
    queue.waitUntilQuiet();
    EXPECT_LT(since(start), 0.2);

    out.plays = false;
    start = Clock::now();
    queue.start(half);
    ASSERT_TRUE(out.waitFor("play", 3));
    queue.waitUntilQuiet();
    EXPECT_LT(since(start), 0.2);
}

// Whatever holds the worker (a sound server that never answers), a waiter
// stops by the sound's length and the start allowance, and by the length
// alone from then on; an ending asked for stops it at once, and the
// program's end is not held.
TEST(SoundQueue, AHeldWorkerHoldsNoWaiterAndNotTheEnd) {
    // Kept to the process's end: the worker is left running when it is given up.
    auto* out = new RecordingOutput;
    auto* cache = new WavCache;
    auto* queue = new SoundQueue(*out, *cache);
    out->holdSetUp();
    const double length = sound_timing::secondsOf(kMissing);
    const double allowance = sound_timing::kStartAllowance.count() / 1000.0;
    const double margin = sound_timing::kEndMargin.count() / 1000.0;

    auto start = Clock::now();
    queue->start(kMissing);
    EXPECT_FALSE(queue->waitUntilQuiet(length));
    double took = since(start);
    EXPECT_GT(took, allowance + length);
    EXPECT_LT(took, allowance + length + margin + 0.3);

    start = Clock::now();
    queue->start(kMissing);
    EXPECT_FALSE(queue->waitUntilQuiet(length));
    took = since(start);
    EXPECT_GT(took, length);
    EXPECT_LT(took, length + margin + 0.3);

    std::atomic<bool> asked{true};
    start = Clock::now();
    queue->start(kMissing);
    EXPECT_FALSE(queue->waitUntilQuiet(5.0, &asked));
    EXPECT_LT(since(start), 0.1);

    start = Clock::now();
    EXPECT_FALSE(queue->finish(Clock::now() + 200ms));
    took = since(start);
    EXPECT_GT(took, 0.19);
    EXPECT_LT(took, 0.5);
    EXPECT_EQ(out->count("finish"), 0) << "the output's threads are left as they are";
    static SoundQueue* volatile kept = queue;
    (void)kept;
    out->letSetUpGo();
}

// Once a sound has played out nothing wakes; the threads are raised once.
TEST(SoundQueue, NothingWakesAtRestAndTheThreadsAreRaisedOnce) {
    RecordingOutput out;
    WavCache cache;
    SoundQueue queue(out, cache);
    for (int i = 0; i < 3; ++i) {
        queue.start(kMissing);
        ASSERT_TRUE(queue.waitUntilQuiet(sound_timing::secondsOf(kMissing)));
    }
    std::this_thread::sleep_for(50ms);
    const int tidies = out.tidies;
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(out.tidies, tidies);
    EXPECT_EQ(out.count("raise"), 1);
    EXPECT_TRUE(queue.finish(Clock::now() + 200ms));
    EXPECT_EQ(out.count("finish"), 1);
}

// An output with nothing to play to still gives each sound its length.
TEST(SilentOutput, EverySoundKeepsItsLength) {
    SilentOutput silence;
    WavCache cache;
    SoundQueue queue(silence, cache);
    const double length = sound_timing::secondsOf(kMissing);
    const auto start = Clock::now();
    queue.start(kMissing);
    EXPECT_TRUE(queue.waitUntilQuiet(length));
    const double took = since(start);
    EXPECT_GT(took, length);
    EXPECT_LT(took, length + sound_timing::kEndMargin.count() / 1000.0 + 0.2);
}

// The second output is set up only once the first cannot play; back on the
// first, what the second plays is cut off; nothing goes at once past a
// second output that still holds a device.
TEST(FallbackOutput, TheSecondPlaysOnlyWhileTheFirstCannot) {
    struct Case {
        const char* what;
        bool firstReady, firstPlays;
        bool secondSetUp;  // by setUp and play
        const char* played;
    };
    const Case cases[] = {
        {"the first plays", true, true, false, "first"},
        {"the first is not there", false, true, true, "second"},
        {"the first fails to play", true, false, true, "second"},
    };
    auto samples = std::make_shared<const SoundOutput::Samples>(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingOutput first, second;
        first.isReady = c.firstReady;
        first.plays = c.firstPlays;
        FallbackOutput out(first, second);
        out.setUp();
        EXPECT_EQ(first.count("setUp"), 1);
        EXPECT_TRUE(out.play(samples));
        EXPECT_EQ(second.count("setUp"), c.secondSetUp ? 1 : 0);
        EXPECT_EQ((std::string(c.played) == "first" ? first : second).count("play"), 1);
        EXPECT_EQ(second.count("play"), std::string(c.played) == "second" ? 1 : 0);
        if (c.firstReady) {
            EXPECT_EQ(second.count("close"), 1) << "cut off on the way back";
        }
        EXPECT_TRUE(out.play(samples));
        EXPECT_LE(second.count("setUp"), 1) << "set up once";
    }
    RecordingOutput first, second;
    first.atOnce = true;
    FallbackOutput out(first, second);
    auto shared = samples;
    second.holding = true;
    EXPECT_FALSE(out.playAtOnce(shared));
    EXPECT_FALSE(out.stopAtOnce());
    EXPECT_EQ(first.count("playAtOnce") + first.count("stopAtOnce"), 0);
    second.holding = false;
    EXPECT_TRUE(out.playAtOnce(shared));
    EXPECT_TRUE(out.stopAtOnce());
    EXPECT_TRUE(out.canPlayAtOnce());
}

// Off, a sound goes out as read, one channel, the output never told of
// channels; on, the output hears of two before the next sound (by the worker
// or from the caller's thread), and each sound is its mono samples at the
// pan's gains, left and right interleaved, timed by its frames; off again,
// mono as before.
TEST(SoundQueue, TwoChannelsOnlyWhileAskedEachSoundPannedFromItsMonoSamples) {
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "from the caller's thread" : "by the worker");
        RecordingOutput out;
        WavCache cache;
        const auto mono = cache.samplesOf(kMissing);
        SoundQueue queue(out, cache);
        const char* played = "play";
        auto playOne = [&](Pan pan) {
            const int n = out.count(played) + 1;
            queue.start(kMissing, pan);
            EXPECT_TRUE(out.waitFor(played, n));
            EXPECT_TRUE(queue.waitUntilQuiet(sound_timing::secondsOf(kMissing)));
            return out.last(played);
        };
        // Off: today's samples, bit for bit, whatever the pan.
        const auto off = playOne(Pan{-0.7});
        EXPECT_EQ(out.count("setChannels"), 0);
        // The first sound reached the output: from now on it may take them at once.
        out.atOnce = atOnce;
        if (atOnce) played = "playAtOnce";
        ASSERT_TRUE(off.played);
        EXPECT_EQ(*off.played, *mono);
        EXPECT_EQ(off.channels, 1);

        queue.setStereo(true);
        ASSERT_TRUE(out.waitFor("setChannels"));  // the worker tells it at once
        // The output hears of it before the worker is done with it: only then
        // may the caller's thread hand a sound over again.
        ASSERT_TRUE(test::Eventually([&] { return queue.workerIdle(); }, std::chrono::seconds(5)));
        const Pan left = Pan::ofColumn(0, 8);
        const auto on = playOne(left);
        ASSERT_EQ(out.count("setChannels"), 1);
        EXPECT_EQ(out.last("setChannels").samples, 2u);
        EXPECT_EQ(on.channels, 2) << "told before the sound";
        ASSERT_TRUE(on.played);
        ASSERT_EQ(on.played->size(), mono->size() * 2);
        for (std::size_t i = 0; i < mono->size(); ++i) {
            ASSERT_EQ((*on.played)[2 * i], std::int16_t(std::lround((*mono)[i] * left.left()))) << i;
            ASSERT_EQ((*on.played)[2 * i + 1], std::int16_t(std::lround((*mono)[i] * left.right()))) << i;
        }
        // As long as the mono sound, not twice.
        const auto start = Clock::now();
        queue.start(kMissing, Pan{});
        EXPECT_TRUE(queue.waitUntilQuiet(sound_timing::secondsOf(kMissing)));
        EXPECT_LT(since(start), sound_timing::secondsOf(kMissing) * 1.6 + 0.1);

        queue.setStereo(false);
        ASSERT_TRUE(out.waitFor("setChannels", 2));
        ASSERT_TRUE(test::Eventually([&] { return queue.workerIdle(); }, std::chrono::seconds(5)));
        const auto back = playOne(Pan{0.7});
        EXPECT_EQ(out.count("setChannels"), 2);
        EXPECT_EQ(out.last("setChannels").samples, 1u);
        ASSERT_TRUE(back.played);
        EXPECT_EQ(*back.played, *mono);
    }
}

}  // namespace
}  // namespace pairlet
