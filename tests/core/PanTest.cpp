// Where a board column is heard from: constant-power panning at the power
// the sound server gives a mono sound on two speakers.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/Sound.h"

namespace pairlet {
namespace {

// Both boards, column by column: the gains the law gives, equal power at
// every place (left² + right² = 2: the mono sound on both sides), left falling and right rising from column 1 to the last,
// mirrored about the middle, the outer columns at ±0.7, well inside the sides.
TEST(Pan, EachColumnIsHeardFromItsPlaceAtEqualPower) {
    struct Case {
        int columns;
        std::vector<std::pair<double, double>> gains;  // left, right for each column
    };
    // √2·cos θ, √2·sin θ, θ = (1 + p)·π/4 with p from -0.7 to +0.7.
    const Case cases[] = {
        {4, {{1.3751, 0.3301}, {1.1655, 0.8010}, {0.8010, 1.1655}, {0.3301, 1.3751}}},
        {8,
         {{1.3751, 0.3301},
          {1.3066, 0.5412},
          {1.2058, 0.7389},
          {1.0754, 0.9185},
          {0.9185, 1.0754},
          {0.7389, 1.2058},
          {0.5412, 1.3066},
          {0.3301, 1.3751}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        ASSERT_EQ(int(c.gains.size()), c.columns);
        EXPECT_DOUBLE_EQ(Pan::ofColumn(0, c.columns).position, -0.7);
        EXPECT_DOUBLE_EQ(Pan::ofColumn(c.columns - 1, c.columns).position, 0.7);
        for (int col = 0; col < c.columns; ++col) {
            SCOPED_TRACE(col);
            const Pan pan = Pan::ofColumn(col, c.columns);
            EXPECT_NEAR(pan.left(), c.gains[size_t(col)].first, 1e-4);
            EXPECT_NEAR(pan.right(), c.gains[size_t(col)].second, 1e-4);
            EXPECT_NEAR(pan.left() * pan.left() + pan.right() * pan.right(), 2.0, 1e-12);
            const Pan mirror = Pan::ofColumn(c.columns - 1 - col, c.columns);
            EXPECT_NEAR(pan.left(), mirror.right(), 1e-12);
            if (col > 0) {
                const Pan before = Pan::ofColumn(col - 1, c.columns);
                EXPECT_LT(pan.left(), before.left());
                EXPECT_GT(pan.right(), before.right());
            }
            EXPECT_GT(pan.left(), 0.2);  // never one side alone
            EXPECT_GT(pan.right(), 0.2);
        }
    }
}

// The middle of the field: the mono sound itself on each side, exactly as
// the sound server plays it with the places off.
TEST(Pan, TheMiddleIsTheMonoSoundOnEachSide) {
    const Pan middle;
    EXPECT_EQ(middle.left(), 1.0);
    EXPECT_EQ(middle.right(), 1.0);
    EXPECT_DOUBLE_EQ(Pan::ofColumn(0, 1).position, 0.0);
}

}  // namespace
}  // namespace pairlet
