/*
 * Encodes JSON documents as MessagePack and feeds them to LevelFile::decode to pin down three
 * outcomes: a file that loads, a file refused as a whole, and a file that loads without some of
 * its entries. The fixture runs the decoder with the shipped configuration and captures what it
 * prints. Each decode overwrites the captured log, so a check on it has to come before the next
 * decode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestData.h"
#include "board/BubbleSizeMap.h"
#include "board/LevelFile.h"

namespace {

using nlohmann::json;

// The string is built from iterators because MessagePack writes the integer 0 as a zero byte,
// which would end a C string early.
std::string bytesOf(const json& j) {
    auto b = json::to_msgpack(j);
    return std::string(b.begin(), b.end());
}

// The parameters are json so that a test can pass a value of the wrong type, such as 1.5 for x or
// "1" for y.
json entry(json x, json y, json color) {
    return {{"x", x}, {"y", y}, {"color", color}};
}

class LevelFileTest : public ::testing::Test {
protected:
    // Decodes with the log captured, so expected complaints stay out of the
    // test output; the log is kept for checks.
    std::optional<Level> decode(const std::string& bytes, const LevelLimits& limits = {}) {
        testing::internal::CaptureStdout();
        auto level =
            LevelFile::decode(bytes, boardtest::shippedConfig(), "data/level_1.mp", limits);
        log = testing::internal::GetCapturedStdout();
        return level;
    }
    std::optional<Level> decode(const json& j, const LevelLimits& limits = {}) {
        return decode(bytesOf(j), limits);
    }

    // Returned by value, so each test alters its own copy. With 12 rows the valid rows are 0 to
    // 11, and two entries sit at the ends of row 11.
    json goodLevel() const {
        return {{"totalHeight", 12},
                {"honeycount", 2},
                {"bigHoneyCount", 1},
                {"bubbles",
                 {entry(1, 0, "1.png"), entry(2, 0, "2du.png"), entry(3, 0, "20000000.png"),
                  entry(5, 10, "ice_size7.png"), entry(8, 5, "task_size3.png"),
                  entry(0, 11, "9.png"), entry(10, 11, "110000000.png")}}};
    }

    std::string log;
};

TEST_F(LevelFileTest, DecodesAGoodFile) {
    auto level = decode(goodLevel());
    ASSERT_TRUE(level.has_value()) << log;
    EXPECT_EQ(level->totalHeight, 12);
    EXPECT_EQ(level->honeycount, 2);
    EXPECT_EQ(level->bigHoneyCount, 1);
    EXPECT_EQ(level->skippedEntries, 0u);
    // Short names come back in their long form, "2du.png" as "21000000.png", while "9.png" and the
    // multi-cell pictures keep theirs. The last field is 0 for a single-cell bubble and otherwise
    // follows the picture's size suffix.
    std::vector<LevelBubble> expected = {
        {{1, 0}, "10000000.png", 0},
        {{2, 0}, "21000000.png", 0},
        {{3, 0}, "20000000.png", 0},
        {{5, 10}, "ice_size7.png", BUBBLESIZE_BIG},
        {{8, 5}, "task_size3.png", BUBBLESIZE_MIDDLE},
        {{0, 11}, "9.png", 0},
        {{10, 11}, "110000000.png", 0},
    };
    EXPECT_EQ(level->bubbles, expected);
    EXPECT_TRUE(log.empty()) << log;
}

TEST_F(LevelFileTest, AbsentGoalsAreZeroAndOtherKeysIgnored) {
    json j = {{"totalHeight", 3}, {"bubbles", {entry(4, 2, "3.png")}}, {"editor", {{"v", 2}}}};
    auto level = decode(j);
    ASSERT_TRUE(level.has_value()) << log;
    EXPECT_EQ(level->honeycount, 0);
    EXPECT_EQ(level->bigHoneyCount, 0);
    EXPECT_EQ(level->bubbles.size(), 1u);
}

TEST_F(LevelFileTest, EncodeRoundTripsAndIsReproducible) {
    LevelFileData data{4, 1, 0, {{1, 0, "1.png"}, {2, 3, "110000000.png"}, {5, 2, "kong.png"}}};
    auto bytes = LevelFile::encode(data);
    EXPECT_EQ(bytes, LevelFile::encode(data));
    auto level = decode(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(level.has_value()) << log;
    EXPECT_EQ(level->totalHeight, 4);
    EXPECT_EQ(level->honeycount, 1);
    ASSERT_EQ(level->bubbles.size(), 3u);
    EXPECT_EQ(level->bubbles[2].color, "70000000.png");
    EXPECT_EQ(LevelFile::path(12), "data/level_12.mp");
}

TEST_F(LevelFileTest, EveryTruncationIsRefusedWithALogLine) {
    std::string bytes = bytesOf(goodLevel());
    // Stopping one short of the full size tries every proper prefix, the empty one included.
    // MessagePack states the size of a map or list before its contents, so a cut file lacks
    // something it announced.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(decode(bytes.substr(0, n)).has_value()) << n;
        EXPECT_FALSE(log.empty()) << n;
    }
}

TEST_F(LevelFileTest, RefusesUnusableFiles) {
    auto with = [this](const char* key, json value) {
        json j = goodLevel();
        j[key] = value;
        return j;
    };
    auto without = [this](const char* key) {
        json j = goodLevel();
        j.erase(key);
        return j;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Loose number conversion would let true pass as 1 and 12.0 as 12, and 1ull << 40 would shrink
    // to 0 in 32 bits. A height of 101 still has room for every entry of the good level, so only
    // the cap can refuse it. A null goal is refused although an absent one counts as 0.
    const Case cases[] = {
        {"empty", ""},
        {"not MessagePack", std::string("\xc1\xc1\xc1", 3)},
        {"trailing bytes", bytesOf(goodLevel()) + "x"},
        {"root is a list", bytesOf(json::array({1, 2}))},
        {"root is a number", bytesOf(json(5))},
        {"no totalHeight", bytesOf(without("totalHeight"))},
        {"no bubbles", bytesOf(without("bubbles"))},
        {"bubbles is a map", bytesOf(with("bubbles", json{{"x", 1}}))},
        {"totalHeight 0", bytesOf(with("totalHeight", 0))},
        {"totalHeight negative", bytesOf(with("totalHeight", -3))},
        {"totalHeight huge", bytesOf(with("totalHeight", 1000000000))},
        {"totalHeight beyond int", bytesOf(with("totalHeight", 1ull << 40))},
        {"totalHeight just over the cap", bytesOf(with("totalHeight", 101))},
        {"totalHeight a float", bytesOf(with("totalHeight", 12.0))},
        {"totalHeight a string", bytesOf(with("totalHeight", "12"))},
        {"totalHeight a boolean", bytesOf(with("totalHeight", true))},
        {"honeycount negative", bytesOf(with("honeycount", -1))},
        {"honeycount a float", bytesOf(with("honeycount", 2.5))},
        {"honeycount a string", bytesOf(with("honeycount", "2"))},
        {"bigHoneyCount negative", bytesOf(with("bigHoneyCount", -2))},
        {"bigHoneyCount null", bytesOf(with("bigHoneyCount", nullptr))},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(decode(c.bytes).has_value()) << c.what;
        EXPECT_NE(log.find("data/level_1.mp"), std::string::npos) << c.what << ": " << log;
    }
}

TEST_F(LevelFileTest, RefusesOversizeAndDeeplyNestedFiles) {
    LevelLimits small;
    small.maxBytes = 16;
    EXPECT_FALSE(decode(goodLevel(), small).has_value());
    EXPECT_NE(log.find("exceeds the cap"), std::string::npos) << log;

    // 100000 nested one-element lists under an ignored key.
    std::string deep = std::string(
        "\x82\xabtotalHeight\x01\xa7"
        "bubbles",
        22);
    // The 22 bytes so far are a map of two keys, with totalHeight set to 1 and "bubbles" waiting
    // for its value. Each 0x91 opens a one-element list and 0xc0 is the innermost nil, so the
    // document is complete and cannot be refused as cut short. The literal is split before
    // "bubbles" because its b would be read as another hex digit.
    deep += std::string(100000, '\x91') + '\xc0';
    EXPECT_FALSE(decode(deep).has_value());
}

TEST_F(LevelFileTest, SkipsBadEntriesAndKeepsTheRest) {
    struct Case {
        const char* what;
        json entry;
    };
    // Valid rows are 0 to 5 here, and a multi-cell bubble must fit with all its cells. A size7
    // picture covers the ring around its cell, so at (5, 5) it needs row 6 and at (0, 2) column
    // -1. A size3 picture reaches into the row below, which row 0 does not have.
    const Case cases[] = {
        {"not a map", json::array({1, 2, "1.png"})},
        {"a name alone", "1.png"},
        {"no x", json{{"y", 1}, {"color", "1.png"}}},
        {"no color", json{{"x", 1}, {"y", 1}}},
        {"x a float", entry(1.5, 1, "1.png")},
        {"y a string", entry(1, "1", "1.png")},
        {"x beyond int", entry(1ull << 40, 1, "1.png")},
        {"color a number", entry(1, 1, 10000000)},
        {"column 11", entry(11, 1, "1.png")},
        {"column -1", entry(-1, 1, "1.png")},
        {"row totalHeight", entry(1, 6, "1.png")},
        {"row -1", entry(1, -1, "1.png")},
        {"unknown name", entry(1, 1, "foo.png")},
        {"unknown number", entry(1, 1, "70000001.png")},
        {"unconfigured colour", entry(1, 1, "60000000.jpg")},
        {"covered-cell picture", entry(1, 1, "200.png")},
        {"skill bullet", entry(1, 1, "500000000.png")},
        {"big bubble in the top row", entry(5, 5, "ice_size7.png")},
        {"big bubble at the left edge", entry(0, 2, "common1_size7.png")},
        {"middle bubble in row 0", entry(5, 0, "task_size3.png")},
    };
    for (const Case& c : cases) {
        // The case goes in third, between good entries, to show that decoding carries on after it.
        // The log counts entries from 0, hence "entry 2" below.
        json j = {{"totalHeight", 6},
                  {"bubbles",
                   {entry(3, 3, "1.png"), entry(8, 3, "common2_size7.png"), c.entry,
                    entry(4, 1, "4.png")}}};
        auto level = decode(j);
        ASSERT_TRUE(level.has_value()) << c.what << ": " << log;
        EXPECT_EQ(level->skippedEntries, 1u) << c.what;
        ASSERT_EQ(level->bubbles.size(), 3u) << c.what;
        EXPECT_EQ(level->bubbles[0].cell, (CellIndex{3, 3})) << c.what;
        EXPECT_EQ(level->bubbles[1].cell, (CellIndex{8, 3})) << c.what;
        EXPECT_EQ(level->bubbles[2].cell, (CellIndex{4, 1})) << c.what;
        EXPECT_NE(log.find("entry 2 skipped"), std::string::npos) << c.what << ": " << log;
    }
}

TEST_F(LevelFileTest, ALaterEntryOnATakenCellReplacesTheEarlierOne) {
    struct Case {
        const char* what;
        json entry;
        std::vector<LevelBubble> expected;
        std::size_t replaced;
    };
    const LevelBubble one{{3, 3}, "10000000.png", 0};
    const LevelBubble big{{8, 3}, "common2_size7.png", BUBBLESIZE_BIG};
    const LevelBubble four{{4, 1}, "40000000.png", 0};
    // In the second case the big bubble at (8, 3) covers (8, 2), so a plain bubble there removes
    // all of it. In the third, the ice bubble at (4, 2) covers (3, 3) and pushes out entry 0;
    // entry 3 at (4, 1) then lands on the ice bubble and pushes that out, which makes 2
    // replacements.
    const Case cases[] = {
        {"same cell", entry(3, 3, "2.png"), {big, {{3, 3}, "20000000.png", 0}, four}, 1},
        {"a covered cell takes the whole big bubble away",
         entry(8, 2, "2.png"),
         {one, {{8, 2}, "20000000.png", 0}, four},
         1},
        {"a big bubble replaces one entry and a later one replaces it",
         entry(4, 2, "ice_size7.png"),
         {big, four},
         2},
    };
    for (const Case& c : cases) {
        json j = {{"totalHeight", 6},
                  {"bubbles",
                   {entry(3, 3, "1.png"), entry(8, 3, "common2_size7.png"), c.entry,
                    entry(4, 1, "4.png")}}};
        auto level = decode(j);
        ASSERT_TRUE(level.has_value()) << c.what << ": " << log;
        // A replaced entry was valid in itself, so it is counted apart from the skipped ones.
        EXPECT_EQ(level->skippedEntries, 0u) << c.what;
        EXPECT_EQ(level->replacedEntries, c.replaced) << c.what;
        EXPECT_NE(log.find("replaces entry"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(level->bubbles, c.expected) << c.what;
    }
}

TEST_F(LevelFileTest, CapsTheNumberOfEntries) {
    json bubbles = json::array();
    for (int x = 0; x < 11; ++x) {
        bubbles.push_back(entry(x, 0, "1.png"));
    }
    LevelLimits limits;
    // Eleven entries against a cap of 4 leave 4 bubbles, and the other 7 count as skipped, like
    // malformed entries do.
    limits.maxEntries = 4;
    auto level = decode(json{{"totalHeight", 1}, {"bubbles", bubbles}}, limits);
    ASSERT_TRUE(level.has_value()) << log;
    EXPECT_EQ(level->bubbles.size(), 4u);
    EXPECT_EQ(level->skippedEntries, 7u);
    EXPECT_NE(log.find("7 entries beyond the cap of 4"), std::string::npos) << log;
}

TEST_F(LevelFileTest, ABoardNameNeedsTheConfiguration) {
    const BubbleConfig& shipped = boardtest::shippedConfig();
    BubbleConfig empty;
    EXPECT_TRUE(LevelFile::isBoardName(shipped, "30000000.png"));
    EXPECT_TRUE(LevelFile::isBoardName(shipped, "31000000.png"));
    EXPECT_TRUE(LevelFile::isBoardName(shipped, *shipped.getHoneyBubble()));
    // A multi-cell picture is not a board name, although a level may hold one.
    EXPECT_FALSE(LevelFile::isBoardName(shipped, "ice_size3.png"));
    // "9.png" is accepted without any configured colours, whereas "30000000.png" depends on them.
    EXPECT_TRUE(LevelFile::isBoardName(empty, "9.png"));
    EXPECT_FALSE(LevelFile::isBoardName(empty, "30000000.png"));
}

}  // namespace
