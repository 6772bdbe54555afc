/*
 * Checks levels 17 to 22 in two ways. The first test reads the level data alone and compares the
 * first level of each special kind with a table. The second puts level 22 on the board and looks
 * at its countdown bubbles in place, by the grid position stored in each.
 */
#include <gtest/gtest.h>

#include <map>

#include "SpecialsFixture.h"

namespace boardtest {
namespace {

class PassiveLevelsTest : public SpecialsFixture {};

TEST_F(PassiveLevelsTest, EachSpecialIsIntroducedByALevelOfItsOwn) {
    // The level that first shows each kind, in teaching order.
    const std::map<BubbleKind, int> firstLevel = {
        {BubbleKind::Poison, 17},    {BubbleKind::Cure, 17},    {BubbleKind::Transparent, 18},
        {BubbleKind::Null, 18},      {BubbleKind::Support, 19}, {BubbleKind::PoisonTransparent, 19},
        {BubbleKind::SameColor, 20}, {BubbleKind::Gift, 21},    {BubbleKind::Infect, 22},
    };
    std::map<BubbleKind, int> seen;
    for (int n = 17; n <= 22; ++n) {
        std::optional<Level> level = levelFromSource(n);
        ASSERT_TRUE(level) << n;
        EXPECT_EQ(level->skippedEntries, 0u) << n;
        EXPECT_GT(level->honeycount, 0) << n;
        for (const LevelBubble& b : level->bubbles) {
            // Plain kinds are recorded too, but only those in the table are compared. A kind seen
            // again keeps its earlier level number.
            seen.emplace(BubbleKinds::classify(b.color), n);
        }
    }
    for (const auto& [kind, n] : firstLevel) {
        ASSERT_TRUE(seen.contains(kind)) << static_cast<int>(kind);
        EXPECT_EQ(seen[kind], n) << static_cast<int>(kind);
    }
}

TEST_F(PassiveLevelsTest, TheInfectingLevelHangsItsCountdownsOverHoney) {
    std::optional<Level> level = levelFromSource(22);
    ASSERT_TRUE(level);
    board->loadLevelData(*level);
    const std::vector<Bubble*> counting = infect().bubbleContainer();
    ASSERT_EQ(counting.size(), 3u);
    auto set = board->getBubblesFromMatrix(true);
    const double w = board->geometry().cellWidth(), h = board->geometry().cellHeight();
    for (Bubble* b : counting) {
        EXPECT_EQ(clockText(b), "5");
        bool honeyBelow = false;
        // The two lower neighbours in the staggered grid lie half a cell to either side and one
        // row down, where y is smaller. Honey in one of them is enough, and n may be null where no
        // bubble is found.
        for (platform::Vec2 o : {platform::Vec2(-w / 2, -h), platform::Vec2(w / 2, -h)}) {
            Bubble* n =
                BubbleMatrix::getBubbleByPosition(*set, platform::Vec2(b->oriX, b->oriY) + o);
            honeyBelow = honeyBelow || (n && n->kind() == BubbleKind::Honey);
        }
        EXPECT_TRUE(honeyBelow);
    }
}

}  // namespace
}  // namespace boardtest
