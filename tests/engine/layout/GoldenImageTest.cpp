// The golden-picture comparison of the screen tests: the tolerance per
// channel, the share of matching pixels, and what a mismatch leaves behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/TempDir.h"
#include "support/GoldenImage.h"

namespace {

// Builds a picture of one opaque colour. The bytes lie row by row, four per pixel in the order
// red, green, blue, alpha, so channel c of pixel i is at rgba[4 * i + c].
golden::Image filled(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    golden::Image img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i) {
        img.rgba.insert(img.rgba.end(), {r, g, b, 255});
    }
    return img;
}

TEST(GoldenImage, ToleranceIsPerChannelAndCountsPixels) {
    const golden::Image expected = filled(10, 10, 100, 100, 100);
    golden::Image actual = expected;
    actual.rgba[0] = 108;         // pixel 0: red off by 8, within
    actual.rgba[4 * 1 + 2] = 91;  // pixel 1: blue off by 9, outside
    actual.rgba[4 * 2 + 3] = 0;   // pixel 2: alpha off by 255, outside
    const golden::Comparison c = golden::compare(actual, expected, 8);
    ASSERT_TRUE(c.sameSize);
    // Two of the 100 pixels have a channel beyond the tolerance of 8, which leaves 98 / 100. A
    // difference of exactly 8 still counts as a match.
    EXPECT_DOUBLE_EQ(c.matchFraction, 0.98);
    EXPECT_EQ(c.maxDifference, 255);
    EXPECT_EQ(c.diff.pixel(1, 0)[0], 255);  // marked red
    EXPECT_EQ(c.diff.pixel(1, 0)[1], 0);
    EXPECT_NE(c.diff.pixel(0, 0)[1], 0);  // matching pixels stay grey
    EXPECT_FALSE(golden::compare(filled(10, 9, 0, 0, 0), expected, 8).sameSize);
}

TEST(GoldenImage, MismatchReportsTheFigureAndWritesTheDifferences) {
    TempDir dir;
    const std::string goldenPng = dir.file("golden.png");
    const std::string actualPng = dir.file("actual.png");
    golden::Image actual = filled(20, 10, 30, 60, 90);
    ASSERT_TRUE(golden::savePng(actual, goldenPng));
    // Red goes from 30 to 250 in two of the 200 pixels: a difference of 220 and a matching share
    // of 198 / 200, or 99%.
    for (int x = 0; x < 2; ++x) {
        actual.rgba[static_cast<size_t>(x) * 4] = 250;
    }
    ASSERT_TRUE(golden::savePng(actual, actualPng));

    // In update mode the golden would be replaced by the actual picture, so the mismatch expected
    // below could not occur.
    if (golden::updateRequested()) {
        GTEST_SKIP() << "HEXPOP_UPDATE_GOLDEN=1 replaces goldens instead of comparing";
    }
    const auto strict = golden::matchesGolden(actualPng, goldenPng, {8, 0.995});
    ASSERT_FALSE(strict);
    const std::string message = strict.message();
    EXPECT_NE(message.find("99.000% of pixels within 8 per channel (need 99.500%)"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("largest difference 220"), std::string::npos) << message;
    // The difference picture is written beside the actual one, with _diff added before the
    // extension.
    EXPECT_TRUE(std::filesystem::exists(dir.file("actual_diff.png")));

    // The share of 0.99 equals the required one, so the limit itself passes. A golden that does
    // not exist counts as a failure, not as a match.
    EXPECT_TRUE(golden::matchesGolden(actualPng, goldenPng, {8, 0.99}));
    EXPECT_FALSE(golden::matchesGolden(actualPng, dir.file("none.png")));
}

}  // namespace
