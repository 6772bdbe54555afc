/*
 * Checks the text form of a level from parsing to loading. Small inline sources pin down the
 * grammar and its error messages, then the shipped sources are parsed, encoded with LevelFile and
 * decoded again, and the result is compared with what was parsed. Parsing keeps the names as
 * written and decoding may lengthen them, so the round trip has to translate colours before
 * comparing. The last test covers levels that parse into entries but would lose some on loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestData.h"
#include "board/LevelFile.h"
#include "board/LevelSource.h"
#include "board/NameMap.h"

namespace {

using boardtest::shippedConfig;

LevelSourceResult parse(const std::string& text) {
    return LevelSource::parse(text, shippedConfig());
}

// The first row is the top one, so these four rows are 3, 2, 1 and 0. Odd rows start with a space
// and even rows at the margin. A multi-cell bubble is written once, at its own cell, and the cells
// it covers stay as dots: ice_size3 at (5, 1) reaches into row 0.
const char* kSmall =
    "# a comment\n"
    "honeycount: 1   # trailing comment\n"
    "\n"
    " 1 1 2 . . . . . 2 3du 3\n"
    ". 1 H 2 . . . . 2 3 5xin\n"
    " . . . . . ice_size3 . . . . .\n"
    ". . . . . . . . . . .\n";

TEST(LevelSourceTest, ParsesRowsFromTheTopDown) {
    auto r = parse(kSmall);
    ASSERT_TRUE(r.level.has_value()) << r.error;
    const LevelFileData& l = *r.level;
    EXPECT_EQ(l.totalHeight, 4);
    EXPECT_EQ(l.honeycount, 1);
    EXPECT_EQ(l.bigHoneyCount, 0);
    // Row 3 gives entries 0 to 5, row 2 gives 6 to 11 and row 1 gives 12; dots add nothing. Entry
    // 7 is therefore the H in column 2 of row 2.
    ASSERT_EQ(l.bubbles.size(), 13u);
    EXPECT_EQ(l.bubbles[0], (LevelFileEntry{0, 3, "1.png"}));
    EXPECT_EQ(l.bubbles[4], (LevelFileEntry{9, 3, "3du.png"}));
    EXPECT_EQ(l.bubbles[7], (LevelFileEntry{2, 2, *shippedConfig().getHoneyBubble()}));
    EXPECT_EQ(l.bubbles[11], (LevelFileEntry{10, 2, "5xin.png"}));
    EXPECT_EQ(l.bubbles[12], (LevelFileEntry{5, 1, "ice_size3.png"}));
}

TEST(LevelSourceTest, RefusesBrokenSources) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"no rows", "honeycount: 0\n", "no rows"},
        {"short row", ". 1 1 1 1 1 1 1 1 1\n", "line 1: a row needs 11 cells, found 10"},
        {"even row indented", " 1 1 1 1 1 1 1 1 1 1 1\n", "line 1: row 0 is even"},
        {"odd row at the margin", "1 1 1 1 1 1 1 1 1 1 1\n. 1 1 1 1 1 1 1 1 1 1\n",
         "line 1: row 1 is odd"},
        {"unknown cell", ". 1 1 1 7x 1 1 1 1 1 1\n", "line 1: unknown cell \"7x\""},
        {"covered-cell picture", ". 1 1 1 200 1 1 1 1 1 1\n", "unknown cell \"200\""},
        {"unknown header", "honey: 2\n. 1 1 1 1 1 1 1 1 1 1\n", "unknown header field"},
        {"negative goal", "honeycount: -1\n. 1 1 1 1 1 1 1 1 1 1\n", "whole number"},
        {"goal not a number", "bigHoneyCount: two\n. 1 1 1 1 1 1 1 1 1 1\n", "whole number"},
        {"goal beyond the honey", "honeycount: 2\n. 1 H 1 1 1 1 1 1 1 1\n",
         "more than the 1 honey"},
        {"task goal without tasks", "bigHoneyCount: 1\n. 1 1 1 1 1 1 1 1 1 1\n",
         "more than the 0 task"},
        {"multi-cell over a bubble", " . . . . . ice_size3 . . . . .\n. . . . . 1 . . . . .\n",
         "overlaps"},
        {"multi-cell below row 0", ". . . . . ice_size3 . . . . .\n", "reaches outside"},
    };
    for (const Case& c : cases) {
        auto r = parse(c.text);
        EXPECT_FALSE(r.level.has_value()) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(LevelSourceTest, TokenNames) {
    const BubbleConfig& config = shippedConfig();
    // No name means an empty cell. Other tokens get ".png" unless they already end in it, and
    // nothing here checks that the name exists; parse turns unknown cells into errors.
    EXPECT_EQ(LevelSource::tokenName(".", config), std::nullopt);
    EXPECT_EQ(LevelSource::tokenName("3", config), "3.png");
    EXPECT_EQ(LevelSource::tokenName("30000000", config), "30000000.png");
    EXPECT_EQ(LevelSource::tokenName("tongse.png", config), "tongse.png");
    EXPECT_EQ(LevelSource::tokenName("H", config), config.getHoneyBubble());
    EXPECT_EQ(LevelSource::tokenName("X", config), config.getSpikeBubble());
    // Without a configured honey the letter is only a name, which no table knows.
    EXPECT_EQ(LevelSource::tokenName("H", BubbleConfig()), "H.png");
}

TEST(LevelSourceTest, LevelNumbers) {
    EXPECT_EQ(LevelSource::levelNumber("level_1.txt"), 1);
    EXPECT_EQ(LevelSource::levelNumber("/x/levels/level_42.txt"), 42);
    // The whole file name has to match, with no leading zero and no number below 1. The last one
    // has too many digits for a 32-bit int.
    for (const char* bad : {"level_0.txt", "level_01.txt", "level_.txt", "level_3.mp", "lvl_3.txt",
                            "level_3a.txt", "level_99999999999.txt"}) {
        EXPECT_FALSE(LevelSource::levelNumber(bad).has_value()) << bad;
    }
}

// Every shipped source goes through the file form and back without losing
// or changing a bubble, and gives the same bytes every time.
TEST(ShippedLevelsTest, SourcesRoundTripThroughTheLevelFile) {
    namespace fs = std::filesystem;
    int count = 0;
    // The loop ends at the first missing number, so a gap would hide the later levels; the minimum
    // count at the end catches an early stop.
    for (int n = 1;; ++n) {
        std::string relative = "levels/level_" + std::to_string(n) + ".txt";
        if (!fs::exists(fs::path(HEXPOP_SOURCE_DIR) / relative)) {
            break;
        }
        ++count;
        auto source = parse(boardtest::readSourceFile(relative));
        ASSERT_TRUE(source.level.has_value()) << relative << ": " << source.error;
        // Entries are listed from the top row down, so this fails when the top row of a source
        // holds no bubble.
        EXPECT_EQ(source.level->bubbles.front().y, source.level->totalHeight - 1) << relative;
        EXPECT_GT(source.level->honeycount, 0) << relative << " would end at the first match";

        auto bytes = LevelFile::encode(*source.level);
        // The source is read and parsed afresh, so parsing has to be reproducible as well as
        // encoding.
        EXPECT_EQ(bytes, LevelFile::encode(*parse(boardtest::readSourceFile(relative)).level));
        auto level =
            LevelFile::decode(std::string(bytes.begin(), bytes.end()), shippedConfig(), relative);
        ASSERT_TRUE(level.has_value()) << relative;
        EXPECT_EQ(level->skippedEntries, 0u) << relative;
        EXPECT_EQ(level->totalHeight, source.level->totalHeight);
        EXPECT_EQ(level->honeycount, source.level->honeycount);
        EXPECT_EQ(level->bigHoneyCount, source.level->bigHoneyCount);
        // A replaced entry is not counted as skipped, but it would shorten the list and show up
        // here. The loop below also relies on equal sizes.
        ASSERT_EQ(level->bubbles.size(), source.level->bubbles.size()) << relative;
        for (std::size_t i = 0; i < level->bubbles.size(); ++i) {
            const LevelFileEntry& e = source.level->bubbles[i];
            EXPECT_EQ(level->bubbles[i].cell, (CellIndex{e.x, e.y})) << relative;
            // The decoded colour is the long form of the source's name. Names without an entry in
            // the map, such as those of multi-cell pictures, are expected unchanged.
            EXPECT_EQ(level->bubbles[i].color, NameMap::lookup(e.color).value_or(e.color));
        }
    }
    EXPECT_GE(count, 10);
}

// When the build has converted the sources, its files decode to the same
// level as the sources do.
TEST(ShippedLevelsTest, BuiltFilesMatchTheirSources) {
    namespace fs = std::filesystem;
    fs::path data = fs::path(HEXPOP_DATA_ROOT) / "data";
    if (!fs::exists(data / "level_1.mp")) {
        GTEST_SKIP() << "levels not converted in this build";
    }
    for (int n = 1; fs::exists(data / ("level_" + std::to_string(n) + ".mp")); ++n) {
        std::string relative = "levels/level_" + std::to_string(n) + ".txt";
        auto source = parse(boardtest::readSourceFile(relative));
        ASSERT_TRUE(source.level.has_value()) << relative;
        std::ifstream in(data / ("level_" + std::to_string(n) + ".mp"), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        std::string built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto fromBuilt = LevelFile::decode(built, shippedConfig(), relative);
        auto bytes = LevelFile::encode(*source.level);
        auto fromSource =
            LevelFile::decode(std::string(bytes.begin(), bytes.end()), shippedConfig(), relative);
        ASSERT_TRUE(fromBuilt.has_value()) << n;
        // Both sides went through the decoder, so this compares levels and not bytes.
        EXPECT_EQ(fromBuilt->bubbles, fromSource->bubbles) << n;
        EXPECT_EQ(fromBuilt->honeycount, fromSource->honeycount) << n;
    }
}

}  // namespace

namespace {

struct LoadableCase {
    const char* what;
    std::vector<LevelFileEntry> bubbles;
    const char* problem;  // a part of the reason, or empty when loadable
};

// What the converter refuses before writing a file.
TEST(LevelSourceTest, ALevelThatWouldLoseAnEntryIsRefused) {
    // In the third case the size7 bubble at (5, 2) covers its neighbours (4, 2) and (6, 2), so
    // both earlier entries would go. In the last one nothing collides, but a name the decoder does
    // not know would be skipped.
    const LoadableCase cases[] = {
        {"every entry on its own cell", {{1, 2, "1.png"}, {2, 2, "2.png"}}, ""},
        {"two entries on one cell", {{1, 2, "1.png"}, {1, 2, "2.png"}}, "1 entry lands on a cell"},
        {"a multi-cell bubble over two placed ones",
         {{4, 2, "1.png"}, {6, 2, "2.png"}, {5, 2, "ice_size7.png"}},
         "2 entries land on a cell"},
        {"an entry the game skips", {{1, 2, "1.png"}, {3, 2, "unknown.png"}}, "every bubble"},
    };
    for (const LoadableCase& c : cases) {
        LevelFileData level;
        level.totalHeight = 4;
        level.bubbles = c.bubbles;
        testing::internal::CaptureStdout();
        std::string problem = LevelSource::checkLoadable(level, shippedConfig(), "level_1.mp");
        std::string log = testing::internal::GetCapturedStdout();
        // An empty string is found in any text, so the loadable case needs an exact comparison; a
        // search would pass whatever the problem was.
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.what;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        }
    }
}

}  // namespace
