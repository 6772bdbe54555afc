/*
 * Checks the helpers of Common.h through what they return: defaults, list and table access,
 * rounding and splitting of text, dumps, type names, random draws and time formats. Several
 * helpers are called both with plain C++ values and with JSON, where null stands for an absent
 * value, and the tests pin how each kind is treated. The tests need no fixture and no set order.
 * The random test sets the platform's seed itself before each draw that it compares with another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "platform/Random.h"
#include "platform/Sprite.h"

namespace {

using nlohmann::json;

TEST(DefaultValueTest, OnlyAnAbsentValueTakesTheFallback) {
    // A present false or 0 must win over the fallback, so the helper has to ask whether a value
    // exists, not whether it is truthy.
    EXPECT_FALSE(defaultValue(std::optional<bool>(false), true));
    EXPECT_TRUE(defaultValue(std::optional<bool>(), true));
    EXPECT_EQ(defaultValue(std::optional<int>(0), 5), 0);
    EXPECT_EQ(defaultValue(json(), json(3)), 3);
    EXPECT_EQ(defaultValue(json(false), json(true)), false);
}

TEST(ListHelpersTest, IndexAndMembership) {
    const std::vector<int> list = {4, 7, 7, 9};
    // Indexes count from 0 and the first match wins: 7 stands at 1 and 2, and the answer is 1.
    EXPECT_EQ(AnIndexOf(list, 7), 1u);
    EXPECT_FALSE(AnIndexOf(list, 5));
    // A JSON list ends at its first gap.
    EXPECT_EQ(AnIndexOf(json::parse("[1, 2, null, 3]"), 2), 1u);
    EXPECT_FALSE(AnIndexOf(json::parse("[1, 2, null, 3]"), 3));

    EXPECT_TRUE(Common::arrayHasElement(list, 9));
    // An absent list and a JSON null both count as lists that hold nothing, so callers need no
    // check of their own.
    EXPECT_FALSE(Common::arrayHasElement(std::optional<std::vector<int>>(), 9));
    EXPECT_FALSE(Common::arrayHasElement(json(), 1));
    // In a JSON object the values are searched, not the keys: "x" is found as the value of "b".
    EXPECT_TRUE(Common::arrayHasElement(json::parse(R"({"a": 1, "b": "x"})"), "x"));
}

TEST(ListHelpersTest, RemoveElementTakesOnlyTheFirst) {
    std::vector<std::string> list = {"a", "b", "a"};
    // The return value tells whether anything was removed; the elements behind the gap move up and
    // keep their order.
    EXPECT_TRUE(Common::removeElementFromTable(list, std::string("a")));
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(Common::removeElementFromTable(list, std::string("z")));

    json arr = json::parse("[1, 2, 1]");
    EXPECT_TRUE(Common::removeElementFromTable(arr, 1));
    EXPECT_EQ(arr, json::parse("[2, 1]"));
    EXPECT_FALSE(Common::removeElementFromTable(arr, 5));
}

TEST(ListHelpersTest, SizesCopiesAndCleaning) {
    // Only top-level entries count: the array under "b" is one entry, so the size is 2 whatever
    // the array holds.
    EXPECT_EQ(Common::getTableSize(json::parse(R"({"a": 1, "b": [1, 2]})")), 2u);
    EXPECT_EQ(Common::getTableSize(json()), 0u);
    // A JSON string is no table, so its size is 0 and not its length of 4.
    EXPECT_EQ(Common::getTableSize(json("text")), 0u);
    EXPECT_EQ(Common::getTableSize(std::vector<int>{1, 2, 3}), 3u);

    json original = json::parse(R"({"a": 1})");
    json copy = Common::copyTable(original);
    // The copy must share nothing with its source: a key added here may not show up in the
    // original.
    copy["b"] = 2;
    EXPECT_EQ(original.size(), 1u);
    Common::cleanTable(copy);
    EXPECT_TRUE(copy.empty());
}

TEST(ListHelpersTest, MaxMinSkipsNonNumbers) {
    // The pair is maximum first, then minimum. The text "9" is not converted and true does not
    // count as 1, so only 3, -2.5 and 7 compete.
    EXPECT_EQ(tableMaxMin(json::parse(R"([3, "9", -2.5, true, 7])")), std::make_pair(7.0, -2.5));
    const auto none = tableMaxMin(json::parse(R"(["a", null])"));
    // With no number to compare, the result is -infinity as maximum and +infinity as minimum; a
    // maximum below the minimum therefore means that nothing was found.
    EXPECT_EQ(none.first, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(none.second, std::numeric_limits<double>::infinity());
    EXPECT_EQ(tableMaxMin(std::vector<int>{5, 1, 3}), std::make_pair(5.0, 1.0));
}

TEST(TextHelpersTest, RoundHalfUp) {
    struct Case {
        double num;
        int idp;
        double expected;
    };
    // Halves go towards positive infinity, not away from zero: 2.5 gives 3, but -2.5 gives -2 and
    // -0.5 gives 0. The second number is the count of decimals kept.
    const Case cases[] = {{2.5, 0, 3},     {-2.5, 0, -2}, {1.234, 2, 1.23},
                          {1.235, 1, 1.2}, {0.49, 0, 0},  {-0.5, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Common::round(c.num, c.idp), c.expected) << c.num << " at " << c.idp;
    }
}

TEST(TextHelpersTest, SplitKeepsInnerEmptyPieces) {
    using V = std::vector<std::string>;
    // One empty piece is dropped at each end and inner ones stay: the raw pieces are "", "a", "",
    // "b", "", which leaves "a", "", "b". By the same rule ",," keeps one empty piece of its
    // three.
    EXPECT_EQ(Common::split(",a,,b,", ","), (V{"a", "", "b"}));
    EXPECT_EQ(Common::split("a::b", "::"), (V{"a", "b"}));
    EXPECT_EQ(Common::split("abc", ","), (V{"abc"}));
    EXPECT_EQ(Common::split("", ","), V{});
    EXPECT_EQ(Common::split(",,", ","), (V{""}));
    EXPECT_EQ(Common::intToString(-42), "-42");
}

TEST(TextHelpersTest, DumpFormats) {
    EXPECT_EQ(dumpRect(platform::Rect(1, 2.5, 3, 4)),
              "rect origin:(1.000000, 2.500000), size:(3.000000, 4.000000)");
    EXPECT_EQ(dumpPoint(platform::Vec2(-1, 0)), "point:(-1.000000, 0.000000)");
    // In fixed notation 1e20 takes 21 digits before the point, so the formatter may neither switch
    // to an exponent nor cut the text at a small buffer.
    EXPECT_EQ(dumpSize(platform::Size(1e20, 2)), "size:(100000000000000000000.000000, 2.000000)");
    EXPECT_EQ(dumpTable(json::parse(R"({"a":[1,2]})")), R"({"a":[1,2]})");
}

TEST(TypeofTest, KindsAndClassNames) {
    EXPECT_EQ(typeof(json()), "nil");
    EXPECT_EQ(typeof(json(true)), "boolean");
    EXPECT_EQ(typeof(json(1.5)), "number");
    EXPECT_EQ(typeof(json("s")), "string");
    EXPECT_EQ(typeof(json::array()), "table");
    EXPECT_EQ(typeof(json::object()), "table");
    EXPECT_EQ(typeof(3), "number");
    EXPECT_EQ(typeof(false), "boolean");
    EXPECT_EQ(typeof(std::string("x")), "string");
    EXPECT_EQ(typeof("x"), "string");
    EXPECT_EQ(typeof(std::optional<int>()), "nil");
    // A filled optional reports the type of its content; only an empty one is "nil".
    EXPECT_EQ(typeof(std::optional<int>(1)), "number");
    // An object names its dynamic class.
    platform::Node::Ptr sprite = platform::Sprite::create();
    EXPECT_EQ(typeof(sprite), "Sprite");
    EXPECT_EQ(typeof(platform::Node::Ptr()), "nil");
}

TEST(RandomNumbersTest, DistinctNumbersInRangeAndRepeatableBySeed) {
    platform::seedRandom(7);
    const auto first = Common::getDifferentRandomNumber(3, 9, 7);
    ASSERT_EQ(first.size(), 7u);
    // Both ends belong to the range, so 3 to 9 holds exactly seven numbers and a draw of seven
    // distinct ones must contain each of them.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
    platform::seedRandom(7);
    EXPECT_EQ(Common::getDifferentRandomNumber(3, 9, 7), first);
    // Asking for more than the range holds gives the whole range, not a hang.
    EXPECT_EQ(Common::getDifferentRandomNumber(1, 3, 5).size(), 3u);
    // A range whose start lies above its end holds no number, so the draw is empty.
    EXPECT_TRUE(Common::getDifferentRandomNumber(5, 1, 2).empty());
}

TEST(TimeFormatTest, FlooredMinutesAndHours) {
    struct Case {
        double seconds;
        const char* minutes;
        const char* hours;
    };
    // Minutes are floored and the seconds count up from there, also below zero: -5 s is minute -1
    // plus 55 s, hence "-1:55". The minute form never carries into hours, so 3725 s reads "62:05",
    // and fractions are dropped, so 59.9 s reads 59.
    const Case cases[] = {{125, "02:05", "00:02:05"},    {3725, "62:05", "01:02:05"},
                          {0, "00:00", "00:00:00"},      {59.9, "00:59", "00:00:59"},
                          {-5, "-1:55", "-1:59:55"},     {-3600, "-60:00", "-1:00:00"},
                          {86399, "1439:59", "23:59:59"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Common::formatSecondToMinuteString(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(Common::formatSecondToHourString(c.seconds), c.hours) << c.seconds;
    }
}

TEST(TimeFormatTest, SecondToFrameRoundsUp) {
    EXPECT_EQ(Common::secondToFrame(0.5, 60), 30);
    EXPECT_EQ(Common::secondToFrame(1, 60), 60);
    // In doubles 4.15 * 60 comes out a hair above 249, and a bare ceiling would make it 250. The
    // rounding up has to absorb that error and still turn 30.6 into 31 and 0.03 into 1.
    EXPECT_EQ(Common::secondToFrame(4.15, 60), 249);
    EXPECT_EQ(Common::secondToFrame(0.51, 60), 31);
    EXPECT_EQ(Common::secondToFrame(0.001, 30), 1);
    EXPECT_EQ(Common::secondToFrame(0, 60), 0);
}

TEST(TimeFormatTest, ClockReadsTheWallTime) {
    const double s = Common::getCurrentTimeSecond();
    const double ms = Common::getCurrentTimeMS();
    EXPECT_GT(s, 1.6e9);  // after 2020
    // The two clocks are read one after the other, so they may differ a little; the margin of 5 s
    // only has to catch a wrong unit or a wrong epoch.
    EXPECT_NEAR(ms / 1000.0, s, 5.0);
}

}  // namespace
