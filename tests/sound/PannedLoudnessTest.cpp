// Each sound heard from its column: as loud as with the places off, the
// louder side never clipping, the limiter only where it must and smooth.
// Loudness is EBU R128's integrated loudness, measured with libebur128.
#include <gtest/gtest.h>

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Sound.h"
#include "sound/Panned.h"
#include "sound/WavCache.h"

namespace pairlet {
namespace {

using Samples = WavCache::Samples;

double loudnessOf(const Samples& interleaved) {
    ebur128_state* st = ebur128_init(2, kPlayRate, EBUR128_MODE_I);
    ebur128_add_frames_short(st, interleaved.data(), interleaved.size() / 2);
    double l = -HUGE_VAL;
    ebur128_loudness_global(st, &l);
    ebur128_destroy(&st);
    return l;
}

// With the places off the server plays the one channel on both sides.
Samples upmixed(const Samples& mono) {
    Samples s(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) s[2 * i] = s[2 * i + 1] = mono[i];
    return s;
}

int peakOf(const Samples& s) {
    int p = 0;
    for (auto x : s) p = std::max(p, std::abs(int(x)));
    return p;
}

// Right's power over left's, in dB.
double balanceOf(const Samples& s) {
    double l = 0, r = 0;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        l += double(s[i]) * s[i];
        r += double(s[i + 1]) * s[i + 1];
    }
    return 10 * std::log10(r / l);
}

// The game's 25 sounds (at -17 LUFS, peaks up to -1 dBFS) at every column of
// both boards: none passes -0.5 dBFS, the balance is the law's, and each is
// within 0.5 LU of the same sound with the places off. Measured: 42 of the
// 300 are limited; the worst change is 0.10 LU (11.wav at the outer columns).
// The limiter alone, without its make-up, lost up to 0.78 LU (12.wav, dense
// near its peak for 0.8 s).
TEST(Panned, EveryGameSoundAtEveryColumnIsAsLoudAsWithThePlacesOffAndNeverClips) {
    WavCache cache([](const std::string& line) { ADD_FAILURE() << line; });
    double worst = 0;
    std::string worstAt;
    int limited = 0, played = 0;
    for (int sound = 1; sound <= 25; ++sound) {
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.wav", sound);
        const std::string path = std::string(PAIRLET_SOURCE_DATA_DIR) + name;
        SCOPED_TRACE(path);
        const auto mono = cache.samplesOf(path);
        ASSERT_GT(mono->size(), std::size_t(kPlayRate / 2));
        const double off = loudnessOf(upmixed(*mono));
        EXPECT_NEAR(off, -17 + 3.01, 1.5) << "the sounds are at -17 LUFS, +3 dB on two speakers";
        for (int columns : {4, 8}) {
            for (int column = 0; column < columns; ++column) {
                SCOPED_TRACE(std::to_string(column + 1) + " of " + std::to_string(columns));
                const Pan pan = Pan::ofColumn(column, columns);
                const Samples stereo = panned(*mono, pan);
                ASSERT_EQ(stereo.size(), mono->size() * 2);
                ++played;
                const double louder = std::max(pan.left(), pan.right());
                if (peakOf(*mono) * louder > kPannedCeiling) ++limited;
                EXPECT_LE(peakOf(stereo), int(std::ceil(kPannedCeiling))) << "never past -0.5 dBFS";
                EXPECT_NEAR(balanceOf(stereo), 20 * std::log10(pan.right() / pan.left()), 0.05)
                    << "both sides lowered together";
                const double change = std::abs(loudnessOf(stereo) - off);
                EXPECT_LE(change, 0.5);
                if (change > worst) worst = change, worstAt = path + " at column " + std::to_string(column + 1) + " of " + std::to_string(columns);
            }
        }
    }
    EXPECT_EQ(played, 25 * 12);
    EXPECT_GT(limited, 0) << "some reach past full scale: the limiter is tried";
    std::printf("worst loudness change %.3f LU (%s); %d of %d limited\n", worst, worstAt.c_str(), limited, played);
    RecordProperty("worst_lu", std::to_string(worst));
}

// A quiet tone with a burst near full scale in its middle, at the far left:
// the gain ramps down ahead of the burst and back after it without a jump,
// both sides together; before the look-ahead and well after the release the
// tone is the law's at one gain (what is made up, under 1 dB), and nothing
// passes -0.5 dBFS. In the middle the same sound is the mono itself on both
// sides, and so is a mono sound at full scale.
TEST(Panned, TheLimiterLowersOnlyAroundWhatWouldClipAndSmoothly) {
    const std::size_t n = kPlayRate, from = kPlayRate / 4, to = from + kPlayRate / 100;
    Samples mono(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double level = i >= from && i < to ? 0.9 * 32767 : 8000;
        mono[i] = std::int16_t(std::lround(level * std::sin(2 * M_PI * 441 * double(i) / kPlayRate)));
    }
    const Pan pan = Pan::ofColumn(0, 8);
    const Samples stereo = panned(mono, pan);
    ASSERT_EQ(stereo.size(), 2 * n);
    EXPECT_LE(peakOf(stereo), int(std::ceil(kPannedCeiling)));
    const std::size_t settled = to + std::size_t(10 * kLimiterReleaseSeconds * kPlayRate);
    ASSERT_LT(settled, n);
    double made = 0, last = 0, lowest = 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::abs(mono[i]) < 4000) continue;
        const double gain = stereo[2 * i] / (mono[i] * pan.left());
        if (made == 0) made = gain;
        if (i + kLimiterLookAhead < from || i >= settled) {
            ASSERT_NEAR(gain, made, 2e-3) << i;
        }
        ASSERT_NEAR(stereo[2 * i + 1], stereo[2 * i] * pan.right() / pan.left(), 1.5) << "linked at " << i;
        if (last != 0 && std::abs(mono[i - 1]) >= 4000) {
            ASSERT_NEAR(gain, last, 1.0 / double(kLimiterLookAhead) + 2e-3) << "a jump at " << i;
        }
        last = gain;
        lowest = std::min(lowest, gain);
    }
    EXPECT_GE(made, 1.0);
    EXPECT_LT(made, std::pow(10.0, 1.0 / 20));
    EXPECT_LT(lowest, 0.8) << "the burst was lowered";
    EXPECT_EQ(panned(mono, Pan{}), upmixed(mono));
    Samples full(n);
    for (std::size_t i = 0; i < n; ++i) full[i] = i % 2 ? 32767 : -32768;
    EXPECT_EQ(panned(full, Pan{}), upmixed(full));
}

// A tone held at -1 dBFS (no game sound is; a set's clip could be) at the far
// left: the louder side can only come down to the ceiling, 2.27 dB under its
// place's level, and nothing makes that up without clipping or reshaping
// it. It never passes -0.5 dBFS, stays where it is, and loses no more than
// the ceiling takes (measured: 2.26 LU).
TEST(Panned, AToneHeldNearFullScaleLosesOnlyWhatTheCeilingTakes) {
    Samples mono(2 * kPlayRate);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = std::int16_t(std::lround(32768 * 0.891 * std::sin(2 * M_PI * 300 * double(i) / kPlayRate)));
    const Pan pan = Pan::ofColumn(0, 8);
    const Samples stereo = panned(mono, pan);
    EXPECT_LE(peakOf(stereo), int(std::ceil(kPannedCeiling)));
    EXPECT_NEAR(balanceOf(stereo), 20 * std::log10(pan.right() / pan.left()), 0.05);
    const double ceilingTakes = 20 * std::log10(peakOf(mono) * pan.left() / kPannedCeiling);
    const double change = loudnessOf(upmixed(mono)) - loudnessOf(stereo);
    EXPECT_GT(change, 0);
    EXPECT_LE(change, ceilingTakes + 0.05);
    std::printf("a held tone at -1 dBFS: %.2f LU quieter (the ceiling takes %.2f dB)\n", change, ceilingTakes);
}

}  // namespace
}  // namespace pairlet
