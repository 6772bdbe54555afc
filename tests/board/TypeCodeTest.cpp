/*
 * Checks how picture names are read: the colour and twin digits in a numeric name, the tint of a
 * colour, the long form of a short name and the size of a multi-cell name. Each lookup is a plain
 * function of the name, so the tests need no board or fixture and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/Bubble.h"
#include "board/BubbleSizeMap.h"
#include "board/NameMap.h"
#include "board/TypeIdentify.h"

namespace {

// One name and all that is expected of it. The colour is the number divided by 10,000,000 without
// the rest, so 21000000 gives 2 and 500000000 gives 50; 0 means no colour.
struct CodeCase {
    std::string name;
    std::uint64_t colour;
    bool poison;
    bool cure;
    // The name with its twin digits cleared, which is the colour times 10,000,000: 21000000.png
    // becomes 20000000.png, and a name without colour becomes 0.png.
    std::string plain;
};

class TypeCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TypeCodeTest, DecodesColourAndTwins) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(TypeIdentify::colorNumber(c.name), c.colour);
    // Derived from the colour, so a case cannot state the two in conflict.
    EXPECT_EQ(TypeIdentify::hasNoColor(c.name), c.colour == 0);
    EXPECT_EQ(TypeIdentify::isPoisonColor(c.name), c.poison);
    EXPECT_EQ(TypeIdentify::isCureColor(c.name), c.cure);
    EXPECT_EQ(TypeIdentify::getColorByPoiOrCure(c.name), c.plain);
}

// The last names cover input that is no valid code: text, no digits, no extension, a minus sign,
// and a number too large for 64 bits. They must give colour 0 rather than fail.
INSTANTIATE_TEST_SUITE_P(
    Names, TypeCodeTest,
    ::testing::Values(CodeCase{"10000000.png", 1, false, false, "10000000.png"},
                      CodeCase{"50000000.png", 5, false, false, "50000000.png"},
                      CodeCase{"21000000.png", 2, true, false, "20000000.png"},
                      CodeCase{"20100000.png", 2, false, true, "20000000.png"},
                      // Both twin digits set: the curing test passes, the poisonous one fails.
                      CodeCase{"11100000.png", 1, false, true, "10000000.png"},
                      CodeCase{"9.png", 0, false, false, "0.png"},
                      CodeCase{"200.png", 0, false, false, "0.png"},
                      CodeCase{"500000000.png", 50, false, false, "500000000.png"},
                      CodeCase{"100000000.png", 10, false, false, "100000000.png"},
                      CodeCase{"60000000.png", 6, false, false, "60000000.png"},
                      CodeCase{"1000000.png", 0, true, false, "0.png"},
                      // Names without a code carry no colour.
                      CodeCase{"ice_size7.png", 0, false, false, "0.png"},
                      CodeCase{".png", 0, false, false, "0.png"},
                      CodeCase{"10000000", 0, false, false, "0.png"},
                      CodeCase{"-10000000.png", 0, false, false, "0.png"},
                      CodeCase{"99999999999999999999999.png", 0, false, false, "0.png"}));

// Twin digits do not matter, so 21000000 and 20100000 are both colour 2. Two equal names without a
// colour still do not match: 9.png is not the same colour as itself.
TEST(TypeIdentifyTest, SameColourNeedsEqualNonZeroColours) {
    struct Pair {
        const char* a;
        const char* b;
        bool same;
    };
    const Pair pairs[] = {
        {"9.png", "9.png", false},
        {"200.png", "200.png", false},
        {"21000000.png", "20000000.png", true},
        {"21000000.png", "20100000.png", true},
        {"20000000.png", "30000000.png", false},
        {"100000000.png", "100000000.png", true},
        {"100000000.png", "10000000.png", false},
        {"9.png", "10000000.png", false},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(TypeIdentify::isSameColor(p.a, p.b), p.same) << p.a << " " << p.b;
        // The answer must not depend on the order of the two names.
        EXPECT_EQ(TypeIdentify::isSameColor(p.b, p.a), p.same) << p.b << " " << p.a;
    }
}

TEST(BubbleTintTest, EachPlainColourHasItsTintAndNothingElseHasOne) {
    const std::pair<const char*, platform::Color3B> tints[] = {
        {"10000000.png", {103, 218, 250}}, {"20000000.png", {255, 195, 26}},
        {"30000000.png", {81, 215, 46}},   {"40000000.png", {238, 61, 61}},
        {"50000000.png", {236, 70, 203}},
    };
    for (const auto& [name, tint] : tints) {
        EXPECT_EQ(Bubble::BubbleRGBColor(name), tint) << name;
    }
    // The tint goes by the whole name, not by the colour number: 11000000.png has colour 1 but no
    // tint.
    for (const char* other : {"9.png", "500000000.png", "11000000.png", "10100000.png", ""}) {
        EXPECT_EQ(Bubble::BubbleRGBColor(other), std::nullopt) << other;
    }
}

// Keys include the extension. A name already in long form is not found, so a caller must be ready
// for an empty result.
TEST(NameMapTest, TranslatesShortNamesOnly) {
    const std::pair<const char*, const char*> known[] = {
        {"1.png", "10000000.png"},       {"3du.png", "31000000.png"},
        {"5xin.png", "50100000.png"},    {"tongse.png", "60000000.png"},
        {"wuran6.png", "400000000.png"},
    };
    for (const auto& [from, to] : known) {
        EXPECT_EQ(NameMap::lookup(from), std::optional<std::string>(to)) << from;
    }
    // Pins the table's size, so a new entry has to change this number too.
    EXPECT_EQ(NameMap::table().size(), 23u);
    for (const char* other : {"30000000.png", "ice_size7.png", "6.png", ""}) {
        EXPECT_FALSE(NameMap::lookup(other).has_value()) << other;
    }
}

TEST(BubbleSizeMapTest, KnowsTheMultiCellNames) {
    // Ten colour-cycling names, two task and two ice names.
    EXPECT_EQ(BubbleSizeMap::table().size(), 14u);
    // In these names size7 means big and size3 means middle.
    EXPECT_EQ(BubbleSizeMap::lookup("ice_size7.png"), BUBBLESIZE_BIG);
    EXPECT_EQ(BubbleSizeMap::lookup("task_size3.png"), BUBBLESIZE_MIDDLE);
    EXPECT_EQ(BubbleSizeMap::lookup("common5_size7.png"), BUBBLESIZE_BIG);
    EXPECT_EQ(BubbleSizeMap::lookup("common1_size3.png"), BUBBLESIZE_MIDDLE);
    EXPECT_FALSE(BubbleSizeMap::lookup("common6_size3.png").has_value());
    // The whole name must match; a known name with text added is not found.
    EXPECT_FALSE(BubbleSizeMap::lookup("ice_size7broken.png").has_value());
    EXPECT_FALSE(BubbleSizeMap::lookup("10000000.png").has_value());
}

}  // namespace
