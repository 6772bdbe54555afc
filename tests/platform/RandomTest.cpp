/*
 * Seeds the shared generator before drawing, so each test replays a fixed sequence, and checks
 * repeatability and bounds.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace platform {
namespace {

std::vector<double> draws() {
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(randomUnit());
        // Interleaves both kinds of draw, 40 values in all; an int fits a double exactly, so whole
        // vectors can be compared with ==.
        out.push_back(randomInt(-3, 1000));
    }
    return out;
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
    seedRandom(1234);
    EXPECT_EQ(randomSeed(), 1234u);
    const auto first = draws();
    seedRandom(1234);
    EXPECT_EQ(draws(), first);
    seedRandom(1235);
    EXPECT_NE(draws(), first);
}

TEST(RandomTest, DrawsStayInRange) {
    seedRandom(7);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const double u = randomUnit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int v = randomInt(5, 2);  // reversed bounds are swapped
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        sawLo |= v == 2;
        sawHi |= v == 5;
    }
    // Both bounds are inclusive: 2 and 5 must each turn up within the 2000 draws.
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(randomInt(9, 9), 9);
    // Any int is a valid result, so none is asserted; max - min is 4294967295, too big for int.
    const int wide =
        randomInt(std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::max());  // the full range must not overflow
    (void)wide;
}

}  // namespace
}  // namespace platform
