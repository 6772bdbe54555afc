// The bounce rule, the minimum upward component of every segment, and the
// gun's launch and bounce counting with the wall-hit bonus.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "board/BulletPool.h"
#include "engine/core/Globals.h"
#include "level/AimTestSupport.h"
#include "level/shooting/AuxiliaryDots.h"
#include "level/shooting/GameUtil.h"
#include "level/shooting/Gun.h"

namespace {

using platform::Vec2;

const double kTan10 = std::tan(10 * std::numbers::pi / 180);
const GameUtil::Walls kWalls = GameUtil::Walls::of(98, 1080);

struct BounceCase {
    std::string name;
    Vec2 pos, previous, aimEnd;
    Vec2 expected;
};

void PrintTo(const BounceCase& c, std::ostream* os) {
    *os << c.name;
}

class GunBounceTest : public ::testing::TestWithParam<BounceCase> {};

TEST_P(GunBounceTest, TheNextTargetIsOnTheOppositeWall) {
    const BounceCase& c = GetParam();
    const Vec2 t = GameUtil::getReflectionPoint(c.pos, c.previous, c.aimEnd, kWalls, 1920);
    EXPECT_NEAR(t.x, c.expected.x, 1e-6);
    EXPECT_NEAR(t.y, c.expected.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Bounces, GunBounceTest,
    ::testing::Values(
        // Mirror image of the segment's start: (98 - 540, 200) at the left wall,
        // (2160 - 98 - 540, 200) at the right; both rise 300 over 491.
        BounceCase{"LeftWall", {49, 500}, {540, 200}, {0, -1}, {1031, 1100}},
        BounceCase{"RightWall", {1031, 500}, {540, 200}, {0, -1}, {49, 1100}},
        // Rounding: x rounded down at most 49 is the left wall, x rounded up
        // at least 1031 the right one.
        BounceCase{"LeftWallRounded",
                   {49.7, 500},
                   {540.7, 200},
                   {0, -1},
                   {1031, 500 + 981.3 * 300 / 492.4}},
        BounceCase{"RightWallRounded",
                   {1030.2, 500},
                   {539.2, 200},
                   {0, -1},
                   {49, 500 + 981.2 * 300 / 492.6}},
        // An aim end above 0 is aimed through instead.
        BounceCase{
            "ThroughAimEnd", {1031, 500}, {540, 200}, {900, 800}, {49, 500 + 982 * 300.0 / 131}},
        // A level or sinking segment is turned up to 10 degrees.
        BounceCase{"LevelSegment", {1031, 500}, {49, 500}, {0, -1}, {49, 500 + 982 * kTan10}},
        BounceCase{"AimEndBelow", {1031, 500}, {540, 200}, {900, 400}, {49, 500 + 982 * kTan10}},
        // Not at a wall: straight up to the top.
        BounceCase{"NoWall", {540, 500}, {300, 200}, {0, -1}, {540, 1920}}),
    [](const auto& info) { return info.param.name; });

// Follows a shot from wall to wall until it reaches the top; the number of
// bounces it took.
int bouncesToTop(Vec2 base, Vec2 touch) {
    const AuxiliaryDots line = layoutAuxiliaryDots({base, touch, 120, kWalls, false, 12});
    Vec2 pos = line.launch;
    Vec2 target = GameUtil::getCrossPointY(base, line.launch, kWalls, 1920);
    int bounces = 0;
    while (target.y < 1920 && bounces < 1000) {
        const Vec2 d = target - pos;
        EXPECT_GE(d.y, std::abs(d.x) * kTan10 - 1e-6) << "segment " << bounces;
        const Vec2 previous = pos;
        pos = target;
        target = GameUtil::getReflectionPoint(pos, previous, {0, -1}, kWalls, 1920);
        ++bounces;
    }
    return bounces;
}

TEST(GunMinimumRiseTest, EveryShotReachesTheTopInFewBounces) {
    // Level with the launcher, below it, and nearly level: the old rule sent
    // the level shot from wall to wall for ever.
    for (Vec2 touch : {Vec2{900, 200}, Vec2{100, 200}, Vec2{300, 150}, Vec2{1000, 201},
                       Vec2{540, 1000}, Vec2{1040, 700}}) {
        const int n = bouncesToTop({540, 200}, touch);
        EXPECT_LE(n, 11) << touch.x << "," << touch.y;
    }
}

class GunTest : public aimtest::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        BulletPool::resetBulletBubblePool();
        BUBBLE_SPEED = 2400;
    }
    void TearDown() override {
        BUBBLE_SPEED = 0;
        LevelFixture::TearDown();
    }
    std::vector<Vec2> bonuses;
    Gun gun{host, [this](double x, double y) { bonuses.push_back({x, y}); }};
};

TEST_F(GunTest, ShootPutsABulletAtTheLaunchPointFlyingToTheTarget) {
    auto b = gun.shoot("20000000.png", {600, 300}, {1031, 700});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getParent(), layer.get());
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(b->getPosition(), Vec2(600, 300));
    EXPECT_EQ(b->color, "20000000.png");
    EXPECT_EQ(b->reflectCount, 0);
    EXPECT_TRUE(b->isFlying());
    EXPECT_EQ(b->destation, Vec2(1031, 700));
    EXPECT_DOUBLE_EQ(b->speed, 2400);
}

TEST_F(GunTest, FromHitWallCountEveryBounceEarnsTheBonus) {
    auto b = gun.shoot("10000000.png", {600, 300}, {1031, 700});
    std::vector<std::size_t> bonusesAfter;
    for (int i = 0; i < 4; ++i) {
        gun.reflect(*b, {i % 2 ? 1031.0 : 49.0, 800.0 + 100 * i});
        bonusesAfter.push_back(bonuses.size());
    }
    EXPECT_EQ(b->reflectCount, 4);
    // "HitWallCount" 2: nothing at the first bounce, one at each later one.
    EXPECT_EQ(bonusesAfter, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(b->destation, Vec2(1031, 1100));
}

TEST_F(GunTest, WithoutTheSettingNoBounceEarnsTheBonus) {
    writeSettings({{"ShortModeAuxCount", 12}});
    auto b = gun.shoot("10000000.png", {600, 300}, {1031, 700});
    for (int i = 0; i < 3; ++i) {
        gun.reflect(*b, {49, 800});
    }
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(GunTest, ALevelShotBouncesUpAndLeavesAtTheTop) {
    // The scene's bounce: GameUtil::reflection through the gun.
    host.onReflection = [this](Bubble& b) { GameUtil::reflection(b, gun, {0, host.auxEnd}); };
    const Vec2 base{540, 200};
    const AuxiliaryDots line = layoutAuxiliaryDots({base, {900, 200}, 120, kWalls, false, 12});
    host.auxEnd = line.aimEnd.y;
    auto b = gun.shoot("30000000.png", line.launch,
                       GameUtil::getCrossPointY(base, line.launch, kWalls, 1920));
    runFor(6);
    EXPECT_FALSE(b->isFlying());
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(host.prepared, 1);
    EXPECT_EQ(host.completed, 1);
    EXPECT_GE(host.reflections, 5);
    EXPECT_LE(host.reflections, 11);
    EXPECT_EQ(b->reflectCount, host.reflections);
    EXPECT_EQ(bonuses.size(), static_cast<std::size_t>(host.reflections - 1));
}

TEST_F(GunTest, WithoutAGameLayerNothingIsFired) {
    host.layer.reset();
    EXPECT_EQ(gun.shoot("10000000.png", {600, 300}, {1031, 700}), nullptr);
    host.layer = layer;
}

}  // namespace
