/*
 * Loads levels into a board and checks the state left behind: extents, bullet colours, goal
 * counts, position, pool use and log output. Small levels are written as lists of strings, top row
 * first, with numbers for colours and a dot for an empty cell. The pool tests depend on order,
 * since the free count is read before a load and compared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardFixture.h"
#include "board/LevelFile.h"
#include "platform/FileUtils.h"

namespace boardtest {
namespace {

class BoardLoadTest : public BoardFixture {};

// Expected state after one load. The top and bottom are row centres in board coordinates, so three
// rows put the top at 2 * kH - kH / 2. An empty last row does not count: the bottom of that case
// is row 1.
struct LoadCase {
    const char* what;
    std::vector<std::string> rows;
    double top;
    double bottom;
    std::vector<std::string> colors;
    double slide;
};

TEST_F(BoardLoadTest, LoadsSmallBoards) {
    const LoadCase cases[] = {
        {"three rows, no slide",
         {"1 1 2", ". 3", ""},
         2 * kH - kH / 2,
         kH - kH / 2,
         {"10000000.png", "20000000.png", "30000000.png"},
         0},
        {"a twin counts as its plain colour once per name",
         {"1 1du", "."},
         kH - kH / 2,
         kH - kH / 2,
         {"10000000.png", "10000000.png"},
         0},
        {"specials give no colour",
         {"H S N 4", "."},
         kH - kH / 2,
         kH - kH / 2,
         {"40000000.png"},
         0},
        {"13 rows spanned slide up by 6",
         {"1", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "2"},
         12 * kH - kH / 2,
         -kH / 2,
         {"10000000.png", "20000000.png"},
         6 * kH},
    };
    for (const LoadCase& c : cases) {
        // The same board takes each case in turn, so a value left over from the previous level
        // would show below. The goal counts 2 and 1 come from the arguments of levelOf, not from
        // the pieces in the rows.
        board->loadLevelData(levelOf(c.rows, 2, 1));
        EXPECT_EQ(board->top(), c.top) << c.what;
        EXPECT_EQ(board->bottom(), c.bottom) << c.what;
        std::vector<std::string> colors = BulletColors::allColors();
        std::sort(colors.begin(), colors.end());
        EXPECT_EQ(colors, c.colors) << c.what;
        EXPECT_EQ(board->getMoveInDistance(), c.slide) << c.what;
        EXPECT_EQ(board->CurrentHoneyCount, 2) << c.what;
        EXPECT_EQ(board->CurrentBigHoneyCount, 1) << c.what;
        EXPECT_EQ(board->combo, 0) << c.what;
        // The upper edge of the top row lies on the head line.
        const double startY = host.headLine - board->getTop();
        EXPECT_EQ(board->getPositionX(), 50) << c.what;
        EXPECT_EQ(board->getPositionY(), startY) << c.what;
        // A board without a slide is ready at once; one with a slide becomes ready when the move
        // ends, within the second that is run next.
        EXPECT_EQ(board->isLoadComplete(), c.slide == 0) << c.what;
        runFor(1);
        EXPECT_TRUE(board->isLoadComplete()) << c.what;
        EXPECT_NEAR(board->getPositionY(), startY + c.slide, 1e-6) << c.what;
    }
}

TEST_F(BoardLoadTest, ALoadReturnsTheLastLevelToThePools) {
    const std::size_t free = board->getBubblePoolSize();
    load({"1 2 3 4 5", "1 2 3 4"});
    EXPECT_EQ(board->getBubblePoolSize(), free - 9);
    EXPECT_EQ(board->batch().getChildrenCount(), 9u);
    load({"1"});
    // One bubble is out, not ten, so the nine of the first level went back to the pools.
    EXPECT_EQ(board->getBubblePoolSize(), free - 1);
    EXPECT_EQ(board->batch().getChildrenCount(), 1u);
}

TEST_F(BoardLoadTest, TwoEntriesOnOneCellKeepTheLater) {
    const std::size_t free = board->getBubblePoolSize();
    Level level = levelOf({"1 2", "."});
    // Row 1 is the top one of two rows, so this entry falls on the cell that already holds the 1.
    level.bubbles.push_back({{0, 1}, "30000000.png", 0});
    testing::internal::CaptureStdout();
    board->loadLevelData(level);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("two bubbles on cell"), std::string::npos) << log;
    ASSERT_NE(at(0, 1), nullptr);
    EXPECT_EQ(at(0, 1)->color, "30000000.png");
    EXPECT_EQ(board->batch().getChildrenCount(), 2u);
    // The replaced bubble went back to its pool.
    EXPECT_EQ(board->getBubblePoolSize(), free - 2);
}

TEST_F(BoardLoadTest, AMissingOrBrokenFileFailsTheLoadCleanly) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "can't be read"},
        {"not MessagePack", std::string("\xc1\xc1", 2), "can't be used"},
        {"no bubbles", std::string("\x81\xabtotalHeight\x03", 13), "can't be used"},
    };
    for (const Case& c : cases) {
        // The board is filled first, so the zero children checked below show that a failed load
        // also removes the old level.
        load({"1 2 3"});
        board->setLevelReader([&c](const std::string&) { return c.bytes; });
        testing::internal::CaptureStdout();
        EXPECT_FALSE(board->loadLevel(4)) << c.what;
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("BubbleMatrix.loadLevel: \"data/level_4.mp\" " + std::string(c.logged)),
                  std::string::npos)
            << c.what << ": " << log;
        EXPECT_FALSE(board->isLoadComplete()) << c.what;
        EXPECT_EQ(board->batch().getChildrenCount(), 0u) << c.what;
    }
}

TEST_F(BoardLoadTest, LoadsAShippedLevelFile) {
    board->setLevelReader([](const std::string& path) {
        return platform::FileUtils::readWholeFile(std::string(HEXPOP_DATA_ROOT) + "/" + path);
    });
    ASSERT_TRUE(board->loadLevel(1));
    EXPECT_GT(board->batch().getChildrenCount(), 0u);
    // The bottom is infinite on a board without bubbles, so a finite one means that the file put
    // some on it.
    EXPECT_TRUE(std::isfinite(board->bottom()));
    EXPECT_FALSE(BulletColors::allColors().empty());
}

}  // namespace
}  // namespace boardtest
