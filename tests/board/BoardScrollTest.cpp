/*
 * Moves a loaded board and lands bullets on it, then checks what shot completion does next. The
 * scroll tests place the board relative to the head or bottom line and step time until a move
 * ends. The shot tests work in a fixed order: land() makes the collision, then shootComplete()
 * settles it and returns true when the level is won. A goal left open keeps that result false.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class BoardScrollTest : public BoardFixture {
protected:
    // A level spanning `total` rows (one bubble in the top and the bottom row),
    // placed so that `shown` rows show below the head line.
    void spanned(int total, int shown) {
        std::vector<std::string> rows(static_cast<std::size_t>(total), ".");
        rows.front() = "1";
        rows.back() = "2";
        board->loadLevelData(levelOf(rows, 1));
        // A level of more than seven rows starts to slide on load, and that move would override
        // the position set below.
        board->stopAllActions();
        // Puts the centre of the lowest bubble shown * kH - 1 below the head line; the extra 1
        // keeps it off an exact multiple of the row height.
        double y = host.headLine - shown * kH + 1 - board->bottom();
        board->setPositionY(y);
    }
};

// The scroll is the smaller of the rows missing from seven and the rows still hidden: 14 rows with
// 4 shown give min(3, 10) = 3, and 6 rows with 4 shown give min(3, 2) = 2. With seven or more
// shown there is no distance.
TEST_F(BoardScrollTest, TheScrollDownRuleRefillsSevenRows) {
    struct Case {
        int total;
        int shown;
        std::optional<int> rows;
    };
    const Case cases[] = {
        {14, 4, 3},
        {6, 4, 2},
        {14, 7, std::nullopt},
        {20, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        spanned(c.total, c.shown);
        auto distance = board->scrollDownDistance();
        if (!c.rows) {
            EXPECT_EQ(distance, std::nullopt) << c.total << "/" << c.shown;
            continue;
        }
        ASSERT_TRUE(distance.has_value()) << c.total << "/" << c.shown;
        EXPECT_DOUBLE_EQ(*distance, *c.rows * kH) << c.total << "/" << c.shown;
        // The shot completion scrolls, 0.2 s a row.
        const double y = board->getPositionY();
        EXPECT_FALSE(board->shootComplete());
        EXPECT_TRUE(board->isMoveDowning);
        // Stops a 60th of a second before the expected end and then runs just past it, which pins
        // the duration from both sides.
        runFor(0.2 * *c.rows - 1.0 / 60);
        EXPECT_TRUE(board->isMoveDowning);
        runFor(2.0 / 60);
        EXPECT_FALSE(board->isMoveDowning);
        EXPECT_NEAR(board->getPositionY(), y - *c.rows * kH, 1e-6);
    }
}

TEST_F(BoardScrollTest, ASecondScrollIsRefusedWhileOneRuns) {
    spanned(14, 4);
    const double y = board->getPositionY();
    EXPECT_TRUE(board->fastMoveDownMatrix(2 * kH));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(board->fastMoveDownMatrix(kH));
    // A shot completion meanwhile does not scroll either.
    EXPECT_FALSE(board->shootComplete());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("a scroll is running"), std::string::npos) << log;
    runFor(1);
    EXPECT_NEAR(board->getPositionY(), y - 2 * kH, 1e-6);
    EXPECT_TRUE(board->fastMoveDownMatrix(-kH));
}

TEST_F(BoardScrollTest, ALanderBelowTheBottomLineScrollsUp) {
    load({"1", "", "", "", "", "", "", "", "2"});
    // The lowest bubble 1.5 rows below the bottom line: up 2 rows in 0.4 s.
    board->setPositionY(host.bottomLine - 1.5 * kH - board->bottom());
    const double y = board->getPositionY();
    ASSERT_TRUE(board->shouldMoveUp());
    board->moveUp();
    runFor(0.4 + 1.0 / 60);
    EXPECT_NEAR(board->getPositionY(), y + 2 * kH, 1e-6);
    EXPECT_FALSE(board->shouldMoveUp());
}

TEST_F(BoardScrollTest, AnEmptyBoardWithAGoalOpenDoesNotScroll) {
    // The bottom is infinite here, and a scroll computed from it would carry infinity or NaN into
    // the position.
    board->loadLevelData(levelOf({".", "."}, 1));
    const double y = board->getPositionY();
    EXPECT_TRUE(std::isinf(board->getMatrixBottom()));
    EXPECT_FALSE(board->shootComplete());
    EXPECT_FALSE(board->isMoveDowning);
    EXPECT_FALSE(board->shouldMoveUp());
    runFor(0.5);
    EXPECT_EQ(board->getPositionY(), y);
    EXPECT_TRUE(std::isfinite(board->getPositionY()));
}

class BoardShotTest : public BoardFixture {
protected:
    // Returns the code from isCollision. The bullet is on the layer during the collision and is
    // taken off afterwards, so it does not stay there for the next case.
    std::optional<int> land(const std::string& color, CellIndex target, CellIndex touched) {
        auto b = bulletToward(color, target, touched);
        layer->addChild(b);
        auto code = board->isCollision(*b);
        b->removeFromParentAndCleanup(false);
        return code;
    }
};

TEST_F(BoardShotTest, TheLastHoneyEndsTheLevelAtOnce) {
    load({"H 3 . .", "", "", ""}, 1);
    ASSERT_EQ(land("30000000.png", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_TRUE(board->shootComplete());
    EXPECT_EQ(board->CurrentHoneyCount, 0);
    EXPECT_EQ(host.shotsCompleted, 1);
    // No shot change, no new colours, no next bullet from the board.
    EXPECT_EQ(host.prepared, 0);
    EXPECT_EQ(host.bulletChecks, 0);
}

TEST_F(BoardShotTest, NoGoalsCompleteAtTheFirstRemoval) {
    load({"1 1 2 2", "", "", ""});
    // Cell {1, 2} is in an even row, so its upper neighbours are {0, 3} and {1, 3}. Both have
    // colour 1, and the bullet makes three.
    ASSERT_EQ(land("10000000.png", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_TRUE(board->shootComplete());
}

// A matched cure adds three shots and a matched poison takes three: 3 - 2 * 3 = -3. In the last
// case the poison at {2, 2} hangs from {1, 3}, so it falls once the match is gone and is not
// counted.
TEST_F(BoardShotTest, MatchedTwinsChangeTheShots) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::string bullet;
        int change;
    };
    const Case cases[] = {
        {"two poison and one cure cost three", {"1du 1du . . . H", "", "", ""}, "10100000.png", -3},
        {"one cure gives three", {"1 1 . . . H", "", "", ""}, "10100000.png", 3},
        {"a fallen poison costs nothing",
         {"2 2 . . . H", ". . 1du . . .", "", ""},
         "20000000.png",
         0},
    };
    for (const Case& c : cases) {
        load(c.rows, 1);
        host.shootChange = 0;
        host.prepared = 0;
        ASSERT_EQ(land(c.bullet, {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE) << c.what;
        EXPECT_FALSE(board->shootComplete()) << c.what;
        EXPECT_EQ(host.shootChange, c.change) << c.what;
        EXPECT_EQ(host.prepared, 1) << c.what;
        EXPECT_EQ(host.bulletChecks > 0, true) << c.what;
    }
}

TEST_F(BoardShotTest, ShotCompletionRefreshesTheBulletColours) {
    load({"1 1 2 2 . H", "", "", ""}, 1);
    ASSERT_EQ(land("10000000.png", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_FALSE(board->shootComplete());
    // Two bubbles of colour 2 remain, yet the colour is listed once, and the honey adds none.
    EXPECT_EQ(BulletColors::allColors(), std::vector<std::string>{"20000000.png"});
}

}  // namespace
}  // namespace boardtest
