/*
 * Checks the length and range of the random values, which come as optionals that are empty on
 * failure.
 */
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(SecureRandom, GivesTheAskedNumberOfBytes) {
    // Asking for nothing succeeds with an empty string.
    EXPECT_EQ(secureRandom(0), std::string());
    const auto a = secureRandom(32);
    const auto b = secureRandom(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);  // equal only with probability 2^-256
}

TEST(SecureRandom, FractionStaysInTheUnitInterval) {
    for (int i = 0; i < 200; ++i) {
        const auto f = secureRandomFraction();
        ASSERT_TRUE(f);
        EXPECT_GE(*f, 0.0);
        // Half open: 0.0 may occur, 1.0 may not.
        EXPECT_LT(*f, 1.0);
    }
}

}  // namespace
}  // namespace platform::crypto
