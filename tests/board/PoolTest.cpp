/*
 * Exercises what the board reuses and what happens when it runs short. Cell bubbles and bullets
 * are made on demand and kept for later, while a busy effect animation is skipped and the removal
 * goes on without it. The last test covers a picture with no frame, which still gives a bubble of
 * normal size. Log output is captured to see which of these paths was taken.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class PoolTest : public BoardFixture {
protected:
    void beforeBoard() override { useDataRoot(); }
};

TEST_F(PoolTest, TheCellPoolGrowsByOneWhenEmpty) {
    EXPECT_EQ(board->getBubblePoolSize(), 576u);
    // Sixty rows of eleven make 660 bubbles, 84 more than the pool holds at the start.
    std::vector<std::string> rows(60, "1 2 3 4 5 1 2 3 4 5 1");
    testing::internal::CaptureStdout();
    board->loadLevelData(levelOf(rows));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("cell pool empty; one more bubble made"), std::string::npos);
    EXPECT_EQ(board->batch().getChildrenCount(), 660u);
    EXPECT_EQ(board->getBubbleCount(), 660u);
    EXPECT_EQ(board->getBubblePoolSize(), 0u);
    // The grown pool keeps every bubble for the next level.
    board->loadLevelData(levelOf({"1"}));
    // All 660 bubbles came back and one is in use again, which leaves 659.
    EXPECT_EQ(board->getBubblePoolSize(), 659u);
}

TEST_F(PoolTest, BusyEffectAnimationsAreSkippedAndTheBubblesStillGo) {
    load({"1 2 3 4 5", ". . . . ."});
    Bubble probe;
    probe.oriX = 0;
    probe.oriY = 0;
    // These five calls use up the bomb animations, so the blast below finds none free. They are
    // made before the capture starts, so the log holds only what the shot writes.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(board->playBombAnimation(probe)) << i;
    }
    testing::internal::CaptureStdout();
    const std::string bomb = *BubbleConfig::getInstance().getBombBubble();
    auto bullet = bulletToward(bomb, {1, 0}, {1, 1});
    layer->addChild(bullet);
    EXPECT_EQ(board->isCollision(*bullet), GameConst::NEED_REMOVE_BUBBLE);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("no free animation \"10006\""), std::string::npos) << log;
    EXPECT_EQ(board->skippedEffectAnimations(), 1u);
    // The blast of radius two takes the lander and the three cells above it.
    EXPECT_EQ(flagged(), (std::vector<CellIndex>{{0, 1}, {1, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(board->combo, 1);
    // Once they have played (ten frames at 24 a second), the animations are
    // free again.
    runFor(0.5);
    EXPECT_TRUE(board->playLightAnimation(probe));
    EXPECT_TRUE(board->playBombAnimation(probe));
}

TEST_F(PoolTest, BulletsAreReusedAfterALevelLoad) {
    BulletPool::resetBulletBubblePool();
    EXPECT_EQ(BulletPool::freeCount(), 5u);
    std::vector<Bubble::Ptr> fired;
    // Seven bullets are taken from five free ones, so two are new. The reset below keeps those as
    // well, hence 7 free afterwards.
    for (int i = 0; i < 7; ++i) {
        fired.push_back(BulletPool::getBulletFromPool("20000000.png"));
        layer->addChild(fired.back());
    }
    EXPECT_EQ(BulletPool::freeCount(), 0u);
    EXPECT_EQ(BulletPool::usedCount(), 7u);
    EXPECT_EQ(fired[6]->color, "20000000.png");
    BulletPool::resetBulletBubblePool();
    EXPECT_EQ(BulletPool::freeCount(), 7u);
    EXPECT_EQ(BulletPool::usedCount(), 0u);
    // The vector still shares ownership of the bullets, so they can be checked after the reset has
    // taken them off the layer.
    for (const auto& b : fired) {
        EXPECT_EQ(b->getParent(), nullptr);
    }
}

TEST_F(PoolTest, AMissingFrameIsLoggedOnceAndDrawnEmpty) {
    testing::internal::CaptureStdout();
    auto a = Bubble::createAsSprite("77000000.png");
    auto b = Bubble::createAsSprite("77000000.png");
    auto c = Bubble::createAsSprite("10000000.png");
    std::string log = testing::internal::GetCapturedStdout();
    std::size_t first = log.find("no frame \"77000000.png\"");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching again from just past the first match shows that the second sprite with the same
    // name added no message.
    EXPECT_EQ(log.find("no frame \"77000000.png\"", first + 1), std::string::npos) << log;
    EXPECT_EQ(a->getTextureRect().size.width, 0);
    EXPECT_EQ(a->getContentSize().width, kW);
    EXPECT_EQ(a->color, "77000000.png");
    // A picture that is there is cut out and sized to one cell.
    EXPECT_EQ(c->getTextureRect().size.width, 128);
    // The 128-pixel frame is scaled so that its drawn width equals one cell.
    EXPECT_DOUBLE_EQ(c->getScaleX() * 128, kW);
}

}  // namespace
}  // namespace boardtest
