/*
 * Checks the rectangle packer mostly by the properties a layout must have, so another valid
 * arrangement still passes. Sets of sizes go through packRects, and expectValidPacking then
 * compares the result with the input, index by index, and tests each pair for a gap. Separate
 * tests pin the page size at a tight boundary, the refusal of input that cannot fit, and
 * repeatability.
 */
#include "../../tools/picgen/AtlasPacker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using picgen::PackRect;
using picgen::PackSize;

// Clearing the lowest set bit leaves nothing only for a power of two: 128 & 127 is 0, but 96 & 95
// is 64. Zero would pass that step, hence the first condition.
bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

// Every rectangle keeps its size, lies inside the page, and any two are at
// least `pad` pixels apart.
void expectValidPacking(const std::vector<PackSize>& sizes, const picgen::PackResult& r, int pad) {
    // A fatal assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(isPowerOfTwo(r.pageWidth)) << r.pageWidth;
    EXPECT_TRUE(isPowerOfTwo(r.pageHeight)) << r.pageHeight;
    EXPECT_LE(r.pageWidth, 2048);
    EXPECT_LE(r.pageHeight, 2048);
    // Rectangles must come back in input order, one per size; the loop indexes both lists with i.
    ASSERT_EQ(r.rects.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackRect& a = r.rects[i];
        EXPECT_EQ(a.w, sizes[i].w);
        EXPECT_EQ(a.h, sizes[i].h);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, r.pageWidth) << "rect " << i;
        EXPECT_LE(a.y + a.h, r.pageHeight) << "rect " << i;
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const PackRect& b = r.rects[j];
            // A gap along one axis is enough. With pad 2, a 63 px rectangle at x 0 allows a
            // neighbour from x 65, but not at 64.
            const bool apart = a.x + a.w + pad <= b.x || b.x + b.w + pad <= a.x ||
                               a.y + a.h + pad <= b.y || b.y + b.h + pad <= a.y;
            EXPECT_TRUE(apart) << "rects " << i << " and " << j << " overlap or touch";
        }
    }
}

std::vector<PackSize> randomSizes(unsigned seed, int count, int minSide, int maxSide) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> side(minSide, maxSide);
    std::vector<PackSize> out;
    // Values in a braced list are evaluated left to right, so the width is drawn before the
    // height.
    for (int i = 0; i < count; ++i)
        out.push_back({side(rng), side(rng)});
    return out;
}

struct PackCase {
    std::string label;
    std::vector<PackSize> sizes;
};

// GoogleTest finds this through the argument's namespace and prints the label in place of the raw
// bytes.
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.label;
}

class PackerValidity : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackerValidity, NoOverlapAndInsidePage) {
    const PackCase& c = GetParam();
    expectValidPacking(c.sizes, picgen::packRects(c.sizes), 2);
}

// The label becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores. The strips need 2000 px both ways, which leaves 2048 by 2048 as the only allowed
// page.
INSTANTIATE_TEST_SUITE_P(
    Sets, PackerValidity,
    ::testing::Values(PackCase{"single", {{128, 128}}},
                      PackCase{"bubbles", std::vector<PackSize>(20, PackSize{128, 128})},
                      PackCase{"glyphs", randomSizes(1, 95, 1, 60)},
                      PackCase{"uiElements", randomSizes(2, 40, 16, 400)},
                      PackCase{"strips", {{2000, 3}, {3, 2000}, {1000, 5}, {5, 1000}, {1, 1}}},
                      PackCase{"fullPage", {{2048, 2048}}},
                      PackCase{"manyTiny", std::vector<PackSize>(500, PackSize{1, 1})}),
    [](const ::testing::TestParamInfo<PackCase>& info) { return info.param.label; });

TEST(PicgenPacker, PicksTheSmallestPageThePaddingAllows) {
    // Four 63 px squares with 2 px gaps fit a 128 page exactly (63 + 2 + 63);
    // four 64 px squares do not.
    auto fits = picgen::packRects(std::vector<PackSize>(4, PackSize{63, 63}));
    ASSERT_TRUE(fits.ok);
    EXPECT_EQ(fits.pageWidth, 128);
    EXPECT_EQ(fits.pageHeight, 128);

    auto grows = picgen::packRects(std::vector<PackSize>(4, PackSize{64, 64}));
    ASSERT_TRUE(grows.ok);
    // The area is compared, so either orientation passes.
    EXPECT_EQ(grows.pageWidth * grows.pageHeight, 256 * 128);
    expectValidPacking(std::vector<PackSize>(4, PackSize{64, 64}), grows, 2);
}

TEST(PicgenPacker, RefusesWhatCannotFit) {
    struct Case {
        const char* label;
        std::vector<PackSize> sizes;
    };
    // Five 1024 px squares fit singly but need five quarters of a 2048 page. In the zero case one
    // bad size must refuse the whole set, although the first rectangle is fine.
    const Case cases[] = {
        {"tooWide", {{2049, 10}}},
        {"tooMuchArea", std::vector<PackSize>(5, PackSize{1024, 1024})},
        {"zeroSize", {{10, 10}, {0, 5}}},
        {"negativeSize", {{-3, 5}}},
    };
    for (const Case& c : cases) {
        const auto r = picgen::packRects(c.sizes);
        EXPECT_FALSE(r.ok) << c.label;
        EXPECT_FALSE(r.error.empty()) << c.label;
    }
}

TEST(PicgenPacker, SameInputGivesSameLayout) {
    const auto sizes = randomSizes(7, 60, 8, 200);
    const auto a = picgen::packRects(sizes);
    const auto b = picgen::packRects(sizes);
    ASSERT_TRUE(a.ok);
    ASSERT_EQ(a.rects.size(), b.rects.size());
    for (size_t i = 0; i < a.rects.size(); ++i) {
        EXPECT_EQ(a.rects[i].x, b.rects[i].x);
        EXPECT_EQ(a.rects[i].y, b.rects[i].y);
    }
}

}  // namespace
