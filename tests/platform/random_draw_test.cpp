#include "platform/random_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace deguchi {
namespace {

// The draws a default-seeded generator gives: the same on every standard library, and the
// ones the desktop has always made (saved harness scripts expect them).
TEST(RandomDraw, DefaultSeedGivesTheSameDigitsEverywhere) {
    std::mt19937 random;
    std::vector<int> digits;
    for (int i = 0; i < 8; ++i) digits.push_back(draw_int(random, 0, 9));
    EXPECT_EQ(digits, (std::vector<int>{8, 1, 9, 8, 1, 9, 9, 2}));
}

TEST(RandomDraw, StaysInsideItsRangeAndReachesBothEnds) {
    struct Case {
        int lowest, highest;
    };
    for (const Case c : {Case{0, 7}, Case{1, 6}, Case{-3, 3}, Case{0, 1}}) {
        std::mt19937 random(42);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = draw_int(random, c.lowest, c.highest);
            ASSERT_GE(value, c.lowest);
            ASSERT_LE(value, c.highest);
            seen.insert(value);
        }
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
    }
}

TEST(RandomDraw, AnEmptyOrSingleRangeGivesItsLowestWithoutDrawing) {
    std::mt19937 random, untouched;
    EXPECT_EQ(draw_int(random, 5, 5), 5);
    EXPECT_EQ(draw_int(random, 5, 2), 5);
    EXPECT_EQ(random(), untouched());
}

}  // namespace
}  // namespace deguchi
