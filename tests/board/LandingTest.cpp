/*
 * Lands bullets by calling isCollision directly and checks the answer, the flagged cells, the
 * combo and the picture of the landed bubble. No value means the bullet flies on, IS_COLLISION
 * that it only sticks, NEED_REMOVE_BUBBLE that something is to be removed. Apart from the
 * look-ahead test, bullets placed by hand get speed 0, so that contact is judged where they stand.
 * A landing puts a bubble of the board into the cell and leaves the bullet itself to the caller.
 * Removed bubbles are only flagged by the call.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class LandingTest : public BoardFixture {};

using Cells = std::vector<CellIndex>;

// Boards of four rows; the top row is row 3 (not shifted), so the cell (c, 2)
// touches (c - 1, 3) and (c, 3) above it.
struct ShotCase {
    const char* what;
    // Top row first; an empty string is an empty row.
    std::vector<std::string> rows;
    // A short token as used in the rows, turned into a picture name by pictureOf.
    std::string bullet;
    CellIndex target;
    std::optional<CellIndex> touched;  // none: under the ceiling
    int code;
    // Every flagged cell, the fallen ones included, by column and then by row. The order counts,
    // since the lists are compared as a whole.
    Cells removed;
    // The part of removed that goes because it lost its hold, not because it matched.
    Cells fallen;
    // The combo after one landing from 0. It stays 0 when only the lander is used up, as next to a
    // spike, although the code then still asks for a removal.
    int combo;
    // Differs from the bullet's picture when a rainbow takes a colour: R landing on 3s is stored
    // as a 3.
    std::string landedAs;
};

// In the drop case the 1s at (0, 3), (1, 3) and (1, 2) match. The 3 at (2, 2) hung from (1, 3)
// alone, since (2, 3) is empty, so it falls and takes the one at (2, 1) with it. That gives five
// removed cells, two of them fallen.
TEST_F(LandingTest, ShotsFlagTheirCells) {
    const ShotCase cases[] = {
        {"match of three",
         {"1 1 2 2", ". . . .", "", ""},
         "1",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}},
         {},
         1,
         "10000000.png"},
        {"group below three sticks",
         {"1 . 2 2", "", "", ""},
         "1",
         {0, 2},
         CellIndex{0, 3},
         GameConst::IS_COLLISION,
         {},
         {},
         0,
         "10000000.png"},
        {"twins join their plain colour",
         {"4du 4xin 2", "", "", ""},
         "4",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}},
         {},
         1,
         "40000000.png"},
        {"what hung from the group drops",
         {"1 1 . .", ". . 3 .", ". . 3 .", ""},
         "1",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}, {2, 1}, {2, 2}},
         {{2, 1}, {2, 2}},
         1,
         "10000000.png"},
        {"a rainbow takes the colour it touches",
         {"3 3 . .", "", "", ""},
         "R",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}},
         {},
         1,
         "30000000.png"},
        {"a rainbow touching a twin takes its plain colour",
         {"3du 3 . .", "", "", ""},
         "R",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}},
         {},
         1,
         "30000000.png"},
        {"a rainbow next to a special vanishes",
         {"S . . .", "", "", ""},
         "R",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{1, 2}},
         {},
         0,
         "9.png"},
        {"a spike takes the lander",
         {"S 2 . .", "", "", ""},
         "1",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{1, 2}},
         {},
         0,
         "10000000.png"},
        {"a group next to a spike counts as a match",
         {"S 2 2 .", "", "", ""},
         "2",
         {2, 2},
         CellIndex{1, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{1, 3}, {2, 2}, {2, 3}},
         {},
         1,
         "20000000.png"},
        {"honey goes with the lander",
         {"H 3 . .", "", "", ""},
         "3",
         {1, 2},
         CellIndex{0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}},
         {{0, 3}},
         1,
         "30000000.png"},
        {"under the ceiling, a match",
         {". . 2 2", "", "", ""},
         "2",
         {1, 3},
         std::nullopt,
         GameConst::NEED_REMOVE_BUBBLE,
         {{1, 3}, {2, 3}, {3, 3}},
         {},
         1,
         "20000000.png"},
        {"under the ceiling, a stick",
         {". . 2 2 . .", "", "", ""},
         "5",
         {5, 3},
         std::nullopt,
         GameConst::IS_COLLISION,
         {},
         {},
         0,
         "50000000.png"},
    };
    for (const ShotCase& c : cases) {
        load(c.rows);
        // Start from 0, or removals in earlier cases would add up.
        board->combo = 0;
        Bubble::Ptr bullet;
        if (c.touched) {
            bullet = bulletToward(pictureOf(c.bullet), c.target, *c.touched);
        } else {
            bullet = BulletPool::getBulletFromPool(pictureOf(c.bullet));
            // Without a bubble to touch, the bullet stands 0.6 of a cell height above the centre
            // of its target in the top row, where the ceiling catches it.
            bullet->setPosition(board->getPosition() + centre(c.target.column, c.target.row) +
                                platform::Vec2(0, 0.6 * kH));
            // With no speed the point looked at ahead is the bullet's own position.
            bullet->speed = 0;
        }
        layer->addChild(bullet);
        std::optional<int> code = board->isCollision(*bullet);
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(flagged(), c.removed) << c.what;
        EXPECT_EQ(flagged(true), c.fallen) << c.what;
        EXPECT_EQ(board->combo, c.combo) << c.what;
        Bubble* landed = nullptr;
        for (const auto& child : board->batch().getChildren()) {
            auto* b = static_cast<Bubble*>(child.get());
            // Look the lander up by its home cell, since isCollision returns a code and not the
            // bubble.
            if (board->geometry().cellAt({b->oriX, b->oriY}) == c.target) {
                landed = b;
            }
        }
        ASSERT_NE(landed, nullptr) << c.what;
        EXPECT_EQ(landed->color, c.landedAs) << c.what;
        // The board must hold a bubble of its own, never the bullet that flew.
        EXPECT_NE(landed, bullet.get()) << c.what;
        // Take the bullet off the layer, so that none is left there for the next case.
        bullet->removeFromParent();
    }
}

TEST_F(LandingTest, ContactUsesTheCellHeight) {
    load({". 2 . .", "", "", ""});
    auto bullet = BulletPool::getBulletFromPool("10000000.png");
    layer->addChild(bullet);
    bullet->speed = 0;
    // 90 points to the side of the bubble: no contact (d = 83).
    bullet->setPosition(board->getPosition() + centre(1, 3) + platform::Vec2(90, -10));
    // The distance is the root of 90 squared plus 10 squared, about 90.6, which is more than 83.
    EXPECT_EQ(board->isCollision(*bullet), std::nullopt);
    // Exactly d below: contact (inclusive).
    bullet->setPosition(board->getPosition() + centre(1, 3) + platform::Vec2(0, -83));
    EXPECT_EQ(board->isCollision(*bullet), GameConst::IS_COLLISION);
}

TEST_F(LandingTest, TheLookAheadPointLandsABulletNow) {
    load({". 2 . .", "", "", ""});
    auto bullet = BulletPool::getBulletFromPool("10000000.png");
    layer->addChild(bullet);
    // 100 points below, moving up at 1200 points a second: 20 points next frame.
    bullet->setPosition(board->getPosition() + centre(1, 3) + platform::Vec2(0, -100));
    // Cosine 0 and sine 1 point straight up, towards the bubble.
    bullet->cos = 0;
    bullet->sin = 1;
    bullet->speed = 1200;
    // At 100 points the bullet itself is out of reach; the point 20 further on is 80 away, within
    // the 83, so it lands in this call.
    EXPECT_EQ(board->isCollision(*bullet), GameConst::IS_COLLISION);
    EXPECT_EQ(board->batch().getChildrenCount(), 2u);
}

TEST_F(LandingTest, ABubbleWithoutAFreeNeighbourIsFlownPast) {
    // (0, 3): left of it is off the board, above it the ceiling, the rest taken.
    load({"1 1 . .", "1 1 . .", "", ""});
    auto bullet = BulletPool::getBulletFromPool("30000000.png");
    layer->addChild(bullet);
    bullet->speed = 0;
    // Only 50 points from the centre of (0, 3), so there is contact; what is lacking is a cell to
    // land in.
    bullet->setPosition(board->getPosition() + centre(0, 3) + platform::Vec2(-30, 40));
    EXPECT_EQ(board->isCollision(*bullet), std::nullopt);
    // Still the four bubbles of the level: without a free cell nothing may be placed on top of
    // another bubble.
    EXPECT_EQ(board->batch().getChildrenCount(), 4u);
}

TEST_F(LandingTest, ANullBubbleVanishesAndTheNextLandingCounts) {
    load({"N . 2 2", "", "", ""});
    auto bullet = bulletToward("20000000.png", {1, 2}, {0, 3});
    layer->addChild(bullet);
    // The null bubble does not stop the bullet. The removal is remembered in isHasRemoved until a
    // later landing uses it.
    EXPECT_EQ(board->isCollision(*bullet), std::nullopt);
    EXPECT_TRUE(board->specials().isHasRemoved());
    // No lander was added, and the null bubble is not taken off the batch within the call itself;
    // its 10 points come while the scene runs.
    EXPECT_EQ(board->batch().getChildrenCount(), 3u);
    runFor(0.1);
    EXPECT_EQ(host.score, 10);
    // The next landing only sticks but answers with removals and raises the combo.
    auto next = bulletToward("50000000.png", {3, 2}, {3, 3});
    layer->addChild(next);
    // A 5 beside two 2s would normally give IS_COLLISION and combo 0. The remembered removal turns
    // the answer into a removal, and the flag is cleared so that it counts once.
    EXPECT_EQ(board->isCollision(*next), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_EQ(board->combo, 1);
    EXPECT_FALSE(board->specials().isHasRemoved());
}

TEST_F(LandingTest, CombosCountLandingsInARowThatRemove) {
    load({"1 1 2 2 3 3 . .", "", "", ""});
    // No time passes between these shots, so bubbles flagged by one are not animated away before
    // the next.
    auto shoot = [this](const char* color, CellIndex target, CellIndex touched) {
        auto b = bulletToward(color, target, touched);
        layer->addChild(b);
        return board->isCollision(*b);
    };
    EXPECT_EQ(shoot("10000000.png", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_EQ(board->combo, 1);
    EXPECT_EQ(shoot("20000000.png", {3, 2}, {2, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_EQ(board->combo, 2);
    // A 4 below the two 3s matches nothing, and this one landing without a removal puts the combo
    // from 2 back to 0.
    EXPECT_EQ(shoot("40000000.png", {5, 2}, {4, 3}), GameConst::IS_COLLISION);
    EXPECT_EQ(board->combo, 0);
}

TEST_F(LandingTest, TheCollisionScanWalksASnapshot) {
    // Two null bubbles in reach: the first vanishes and rebuilds the set while
    // the scan goes on over the map it started with.
    load({"N N 2 .", "", "", ""});
    auto bullet = BulletPool::getBulletFromPool("20000000.png");
    layer->addChild(bullet);
    bullet->speed = 0;
    // Midway between the two null bubbles and a little lower, so that both are in reach in the
    // same scan.
    bullet->setPosition(board->getPosition() + (centre(0, 3) + centre(1, 3)) * 0.5 +
                        platform::Vec2(0, -30));
    // Hold the set from before the call. It must keep its 3 entries while the board builds a new
    // one with only the 2; changing it in place would pull entries from under the running scan.
    auto before = board->getBubblesFromMatrix();
    EXPECT_EQ(board->isCollision(*bullet), std::nullopt);
    EXPECT_EQ(before->size(), 3u);
    EXPECT_EQ(board->getBubblesFromMatrix()->size(), 1u);
}

}  // namespace
}  // namespace boardtest
