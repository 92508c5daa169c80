#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include <sys/eventfd.h>
#include <unistd.h>

#include "core/Bitmap.h"
#include "core/Numbers.h"
#include "core/Pause.h"
#include "core/Random.h"

namespace pairlet {
namespace {

TEST(Numbers, TwoDigits) {
    for (auto [n, text] : {std::pair{1, "01"}, {7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}, {25, "25"}})
        EXPECT_EQ(TwoDigits(n), text) << n;
}

TEST(Numbers, RoundHalfEven) {
    for (auto [x, n] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {23.5, 24}, {1.49, 1}, {1.51, 2}, {24.0, 24}})
        EXPECT_EQ(roundHalfEven(x), n) << x;
}

TEST(Numbers, ClockRandomStaysBelowOne) {
    ClockRandom r;
    for (int i = 0; i < 100000; ++i) {
        float v = r.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

// A 4 x 4 source whose every pixel differs, so a shifted copy shows.
Bitmap numbered(int w, int h, std::uint32_t base) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, base + std::uint32_t(y * w + x));
    return b;
}

// Pauses on a timeline end at the start plus the pauses so far, whatever
// happened between them; off a timeline each is as long as asked.
TEST(Pause, TimelineDeadlines) {
    using Clock = PauseTimeline::Clock;
    using std::chrono::microseconds;
    const Clock::time_point t0{std::chrono::seconds(100)};
    struct Step {
        int askedAtUs;    // when the pause is asked for, after t0
        double seconds;   // its length
        int deadlineUs;   // when it must end, after t0
    };
    struct Case {
        const char* what;
        bool timeline;
        std::vector<Step> steps;
    } cases[] = {
        {"drawing is absorbed", true, {{300, 0.01, 10000}, {10400, 0.01, 20000}, {20700, 0.02, 40000}}},
        {"a late wake-up is made up", true, {{0, 0.01, 10000}, {10900, 0.01, 20000}}},
        {"a short stall is made up", true, {{0, 0.01, 10000}, {80000, 0.01, 20000}, {80100, 0.1, 120000}}},
        {"a long stall starts the timeline afresh", true, {{0, 0.01, 10000}, {300000, 0.01, 310000}, {310100, 0.01, 320000}}},
        {"off a timeline each pause counts from its call", false, {{300, 0.01, 10300}, {10400, 0.01, 20400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PauseTimeline timeline;
        if (c.timeline) timeline.begin(t0);
        for (const Step& s : c.steps)
            EXPECT_EQ(timeline.deadline(s.seconds, t0 + microseconds(s.askedAtUs)), t0 + microseconds(s.deadlineUs));
        timeline.end();
        EXPECT_EQ(timeline.deadline(0.01, t0), t0 + microseconds(10000));
    }
}

// A pause sleeps on the wake descriptor: it ends at once once that is
// readable (woken before or during it), and every pause after it does too;
// unwoken it lasts as asked, on its timeline too.
TEST(Pause, AWakeEndsThePauseAtOnce) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    struct Case {
        const char* what;
        int wakeAfterMs;  // -1: never, 0: before the pause
        float pause;
        double atLeast, below;
    } cases[] = {
        {"not woken, as long as asked", -1, 0.05f, 0.05, 0.5},
        {"woken before", 0, 5.0f, 0.0, 0.2},
        {"woken during", 60, 5.0f, 0.05, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        ASSERT_GE(wake, 0);
        auto ring = [wake] {
            const std::uint64_t one = 1;
            ASSERT_EQ(::write(wake, &one, sizeof one), ssize_t(sizeof one));
        };
        if (c.wakeAfterMs == 0) ring();
        std::thread later;
        if (c.wakeAfterMs > 0)
            later = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.wakeAfterMs));
                ring();
            });
        SleepPauser pauser(wake);
        pauser.beginTimeline();
        const Clock::time_point start = Clock::now();
        pauser.pause(c.pause);
        const double took = seconds(Clock::now() - start);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
        if (later.joinable()) later.join();
        if (c.wakeAfterMs >= 0) {
            // The rest of the effect runs out without waiting.
            const Clock::time_point rest = Clock::now();
            for (int frame = 0; frame < 40; ++frame) pauser.pause(0.1f);
            EXPECT_LT(seconds(Clock::now() - rest), 0.2);
        }
        pauser.endTimeline();
        ::close(wake);
    }
}

TEST(Bitmap, BlockCopyCases) {
    struct Case { int sx, sy, w, h, dx, dy; std::vector<std::pair<int, int>> copied; };  // dest px -> src index
    const Bitmap src = numbered(4, 4, 100);
    const Case cases[] = {
        {0, 0, 0, 4, 0, 0, {}},                                    // no width: nothing
        {0, 0, 4, 0, 0, 0, {}},                                    // no height: nothing
        {1, 2, 2, 1, 0, 3, {{0 + 3 * 4, 9}, {1 + 3 * 4, 10}}},     // in place rectangle
        {2, 0, 4, 1, 3, 0, {{3, 2}}},                              // clipped by source and destination
        {0, 0, 1, 1, -1, 0, {}},                                   // wholly outside
    };
    for (const Case& c : cases) {
        Bitmap dst(4, 4, 0);
        dst.copyFrom(src, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
        Bitmap expected(4, 4, 0);
        for (auto [d, s] : c.copied) expected.setPixel(d % 4, d / 4, 100 + std::uint32_t(s));
        EXPECT_EQ(dst, expected) << c.sx << "," << c.sy << " " << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace pairlet
