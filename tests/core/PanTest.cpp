// Where a board column is heard from: constant-power panning.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/Sound.h"

namespace pairlet {
namespace {

const double kHalf = std::sqrt(0.5);

// Both boards, column by column: the gains the law gives, equal power at
// every place, left falling and right rising from column 1 to the last,
// mirrored about the middle, the outer columns at ±0.7, well inside the sides.
TEST(Pan, EachColumnIsHeardFromItsPlaceAtEqualPower) {
    struct Case {
        int columns;
        std::vector<std::pair<double, double>> gains;  // left, right for each column
    };
    // θ = (1 + p)·π/4 with p from -0.7 to +0.7.
    const Case cases[] = {
        {4, {{0.9724, 0.2334}, {0.8241, 0.5664}, {0.5664, 0.8241}, {0.2334, 0.9724}}},
        {8,
         {{0.9724, 0.2334},
          {0.9239, 0.3827},
          {0.8526, 0.5225},
          {0.7604, 0.6494},
          {0.6494, 0.7604},
          {0.5225, 0.8526},
          {0.3827, 0.9239},
          {0.2334, 0.9724}}},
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
            EXPECT_NEAR(pan.left() * pan.left() + pan.right() * pan.right(), 1.0, 1e-12);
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

// The middle of the field: half the power on each side, as the other sounds are heard.
TEST(Pan, TheMiddleIsHalfThePowerOnEachSide) {
    const Pan middle;
    EXPECT_NEAR(middle.left(), kHalf, 1e-12);
    EXPECT_NEAR(middle.right(), kHalf, 1e-12);
    EXPECT_DOUBLE_EQ(Pan::ofColumn(0, 1).position, 0.0);
}

}  // namespace
}  // namespace pairlet
