// The aiming line's dots, launch point and aim end, and the shot's wall
// target, for touches on 1080 x 1920 and 540 x 960 windows.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "level/AimTestSupport.h"
#include "level/shooting/Auxiliary.h"
#include "level/shooting/AuxiliaryDots.h"
#include "level/shooting/GameUtil.h"
#include "platform/FileUtils.h"

namespace {

using platform::Vec2;

// Ten degrees is the least rise an aim may have, so these are the parts of the unit direction for
// level touches. kHalf is either part of the unit direction at 45 degrees.
const double kSin10 = std::sin(10 * std::numbers::pi / 180);
const double kCos10 = std::cos(10 * std::numbers::pi / 180);
const double kHalf = std::sqrt(0.5);

void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

// The direction is written out for each case instead of being worked out from the touch, so the
// cases where the aim is turned or flipped check that rule too.
struct DotCase {
    std::string name;
    double scale;  // 1 for 1080 x 1920, 0.5 for 540 x 960
    Vec2 start, touch;
    bool longMode;
    int shortCount;
    // Expected: the unit direction, dots shown, whether the line bounced and
    // the index (from 1) of the first mirrored dot (0: none).
    Vec2 direction;
    std::size_t shown;
    bool bounced;
    int firstMirrored;
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure,
// instead of the raw bytes of the struct.
void PrintTo(const DotCase& c, std::ostream* os) {
    *os << c.name;
}

class AimDotsTest : public ::testing::TestWithParam<DotCase> {};

// The expected dots are rebuilt here from the case's direction and compared with the layout's. For
// a touch below the start the direction is reversed: 240 left and 100 down becomes 240 right and
// 100 up, which divided by the length 260 is (0.6 / 0.65, 0.25 / 0.65).
TEST_P(AimDotsTest, DotsFollowTheAimAndBounceOffTheWalls) {
    const DotCase& c = GetParam();
    const double W = 1080 * c.scale;
    // The cell is rounded down before the walls are taken from it: 1080 / 11 is 98.18, so 98, and
    // 540 / 11 is 49.09, so 49. The walls stand half a cell inside the window edges.
    const double cell = std::floor(W / 11);
    const GameUtil::Walls walls = GameUtil::Walls::of(cell, W);
    const double R = 120 * c.scale;
    AuxiliaryLineSpec spec{c.start, c.touch, R, walls, c.longMode, c.shortCount};
    const AuxiliaryDots d = layoutAuxiliaryDots(spec);

    EXPECT_EQ(d.shown, c.shown);
    EXPECT_EQ(d.bounced, c.bounced);
    // Every dot lies i spacings along the aim, mirrored about the wall it passed.
    int firstMirrored = 0;
    // Starting from the launch point gives the right answer when no dot is shown, because the aim
    // end then falls back to it.
    Vec2 lastStraight = d.launch;
    // The loop covers the unused dots as well, since they must be marked invisible; their
    // positions are not checked.
    for (std::size_t k = 0; k < AuxiliaryDots::kCount; ++k) {
        const AuxiliaryDot& dot = d.dots[k];
        EXPECT_EQ(dot.visible, k < c.shown) << "dot " << k + 1;
        if (!dot.visible) {
            continue;
        }
        // One mirroring is enough for these cases. In DiagonalLong dot 6 lies at 540 + 0.7071 x
        // 720 = 1049.1, past 1031, and comes back to 1012.9; dot 15 would be at 1812.8 and comes
        // back to 249.2, still right of the left wall.
        Vec2 p = c.start + c.direction * (R * static_cast<double>(k + 1));
        if (p.x > walls.right) {
            p.x = 2 * walls.right - p.x;
        } else if (p.x < walls.left) {
            p.x = 2 * walls.left - p.x;
        }
        expectNear(dot.position, p, "dot " + std::to_string(k + 1));
        // In short mode this stays 0 even when bounced is true, because the line stops at the last
        // dot before the wall instead of turning back. DiagonalShort therefore shows 5 dots, the
        // fifth at 964.3.
        if (dot.mirrored && firstMirrored == 0) {
            firstMirrored = static_cast<int>(k + 1);
        }
        // Once a dot is mirrored the value stays fixed, so the aim end is the last dot on the
        // straight part, however many follow.
        if (firstMirrored == 0) {
            lastStraight = dot.position;
        }
    }
    EXPECT_EQ(firstMirrored, c.firstMirrored);
    // The launch point is where dot 2 lies on the aim, shown or not.
    expectNear(d.launch, c.start + c.direction * (2 * R), "launch");
    expectNear(d.aimEnd, lastStraight, "aim end");
}

// 1080 x 1920: walls at 49 and 1031, spacing 120. 540 x 960: walls at 24.5
// and 515.5, spacing 60.
INSTANTIATE_TEST_SUITE_P(
    Touches, AimDotsTest,
    ::testing::Values(
        DotCase{"StraightUp", 1, {540, 200}, {540, 1000}, false, 12, {0, 1}, 12, false, 0},
        DotCase{"StraightUpLong", 1, {540, 200}, {540, 1000}, true, 12, {0, 1}, 15, false, 0},
        // 45 degrees right: dot 6 is the first past x = 1031.
        DotCase{"DiagonalShort", 1, {540, 200}, {1040, 700}, false, 12, {kHalf, kHalf}, 5, true, 0},
        DotCase{"DiagonalLong", 1, {540, 200}, {1040, 700}, true, 12, {kHalf, kHalf}, 15, true, 6},
        DotCase{
            "DiagonalLeftLong", 1, {540, 200}, {40, 700}, true, 12, {-kHalf, kHalf}, 15, true, 6},
        // The 4th dot meets the wall: a short count of 6 shows 3.
        DotCase{"WallAtFourthDot", 1, {800, 200}, {860, 280}, false, 6, {0.6, 0.8}, 3, true, 0},
        DotCase{"WallAtFourthDotLong", 1, {800, 200}, {860, 280}, true, 6, {0.6, 0.8}, 15, true, 4},
        // The short count stops the line before the wall.
        DotCase{"ShortCountFirst", 1, {540, 200}, {540, 1000}, false, 6, {0, 1}, 6, false, 0},
        // Below 2 dots the launch point is still defined.
        DotCase{"ShortCountOne", 1, {540, 200}, {1040, 700}, false, 1, {kHalf, kHalf}, 1, false, 0},
        DotCase{
            "ShortCountZero", 1, {540, 200}, {1040, 700}, false, 0, {kHalf, kHalf}, 0, false, 0},
        // Level with the start: runs right, turned up to 10 degrees.
        DotCase{"LevelTouch", 1, {540, 200}, {900, 200}, false, 12, {kCos10, kSin10}, 4, true, 0},
        DotCase{"LevelTouchLeftStillRight",
                1,
                {540, 200},
                {100, 200},
                false,
                12,
                {kCos10, kSin10},
                4,
                true,
                0},
        // Below the start: the side of greater height (here up and right).
        DotCase{"BelowStart",
                1,
                {540, 200},
                {300, 100},
                false,
                12,
                {0.6 / 0.65, 0.25 / 0.65},
                4,
                true,
                0},
        DotCase{"TouchOnStart", 1, {540, 200}, {540, 200}, false, 12, {kCos10, kSin10}, 4, true, 0},
        // The same aims on the half-size window.
        DotCase{"HalfStraightUp", 0.5, {270, 100}, {270, 500}, false, 12, {0, 1}, 12, false, 0},
        DotCase{
            "HalfDiagonalLong", 0.5, {270, 100}, {520, 350}, true, 12, {kHalf, kHalf}, 15, true, 6},
        DotCase{
            "HalfWallAtFourthDot", 0.5, {400, 100}, {430, 140}, false, 6, {0.6, 0.8}, 3, true, 0}),
    [](const auto& info) { return info.param.name; });

// The touch is 60 right and 80 up, 100 away, so the direction is (0.6, 0.8). Dot 3 is 360 along
// it: 800 + 216 = 1016 and 200 + 288 = 488.
TEST(AimDotsFixedTest, AimEndIsTheLastDotBeforeTheWall) {
    const GameUtil::Walls walls = GameUtil::Walls::of(98, 1080);
    AuxiliaryLineSpec spec{{800, 200}, {860, 280}, 120, walls, false, 6};
    const AuxiliaryDots d = layoutAuxiliaryDots(spec);
    EXPECT_NEAR(d.aimEnd.x, 1016, 1e-9);
    EXPECT_NEAR(d.aimEnd.y, 488, 1e-9);
    // In long mode dot 4 (x 1088) comes back to 2 x 1031 - 1088.
    spec.longMode = true;
    const AuxiliaryDots l = layoutAuxiliaryDots(spec);
    EXPECT_NEAR(l.dots[3].position.x, 974, 1e-9);
    EXPECT_NEAR(l.dots[3].position.y, 584, 1e-9);
    // Long mode adds dots after the wall but leaves the aim end where it was in short mode.
    EXPECT_NEAR(l.aimEnd.x, 1016, 1e-9);
}

// With a count of 0 the launch point still lies two spacings up the aim, at 200 + 2 x 120 = 440,
// and the aim end takes the same value.
TEST(AimDotsFixedTest, WithoutAnyDotTheAimEndIsTheLaunchPoint) {
    const GameUtil::Walls walls = GameUtil::Walls::of(98, 1080);
    const AuxiliaryDots d = layoutAuxiliaryDots({{540, 200}, {540, 900}, 120, walls, false, 0});
    EXPECT_EQ(d.shown, 0u);
    EXPECT_EQ(d.launch, Vec2(540, 440));
    EXPECT_EQ(d.aimEnd, Vec2(540, 440));
}

// The base is where the shot starts, and the launch point gives its direction; the distance
// between them does not matter to the target.
struct TargetCase {
    std::string name;
    Vec2 base, launch;
    Vec2 expected;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class AimTargetTest : public ::testing::TestWithParam<TargetCase> {};

// The target is where the line from the base through the launch point meets a wall: at 45 degrees
// it covers 491 to the side and rises 491, from 200 to 691. It is not cut at the window's top, so
// Steep, rising 10 for 1, ends at 200 + 4910 = 5110. A vertical shot meets no wall and takes the
// height 1920 instead.
TEST_P(AimTargetTest, TheShotMeetsTheWallOnTheLaunchSide) {
    const TargetCase& c = GetParam();
    const Vec2 t = GameUtil::getCrossPointY(c.base, c.launch, GameUtil::Walls::of(98, 1080), 1920);
    EXPECT_NEAR(t.x, c.expected.x, 1e-6);
    EXPECT_NEAR(t.y, c.expected.y, 1e-6);
}

// 491 is the way from x = 540 to either wall, 1031 - 540 or 540 - 49. At 10 degrees the shot rises
// about 86.6 over it.
const double kRise10 = 491 * std::tan(10 * std::numbers::pi / 180);

// A level launch to the left keeps its side here, unlike a level touch in the dot cases, which
// runs right. A launch point on the base gives no direction and is taken as straight up.
INSTANTIATE_TEST_SUITE_P(
    Launches, AimTargetTest,
    ::testing::Values(TargetCase{"StraightUp", {540, 200}, {540, 440}, {540, 1920}},
                      TargetCase{"Right45", {540, 200}, {640, 300}, {1031, 691}},
                      TargetCase{"Left45", {540, 200}, {440, 300}, {49, 691}},
                      TargetCase{"Steep", {540, 200}, {560, 400}, {1031, 5110}},
                      // A level or sinking launch is turned up to 10 degrees.
                      TargetCase{"Level", {540, 200}, {780, 200}, {1031, 200 + kRise10}},
                      TargetCase{"LevelLeft", {540, 200}, {300, 200}, {49, 200 + kRise10}},
                      TargetCase{"Sinking", {540, 200}, {780, 150}, {1031, 200 + kRise10}},
                      TargetCase{"OnTheBase", {540, 200}, {540, 200}, {540, 1920}}),
    [](const auto& info) { return info.param.name; });

// The node draws with the window's scale, the board's cell width and
// "ShortModeAuxCount".
class AimLineNodeTest : public aimtest::LevelFixture, public ::testing::WithParamInterface<double> {
protected:
    // The parameter scales the whole window, so the same aims run at full and half size and the
    // tests multiply their expected coordinates by it.
    platform::Size window() const override { return {1080 * GetParam(), 1920 * GetParam()}; }
    nlohmann::json settings() const override { return {{"ShortModeAuxCount", 6}}; }
    // The picture of the dots is looked up through this folder, and their scale depends on its
    // size. FileUtils is a single shared instance, so TearDown takes the path out again before
    // later tests use it.
    void SetUp() override {
        LevelFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(hd_, true);
    }
    void TearDown() override {
        platform::FileUtils::getInstance().removeSearchPath(hd_);
        LevelFixture::TearDown();
    }
    const std::string hd_ = std::string(HEXPOP_DATA_ROOT) + "/hd/";
};

// This is the wall case of the dot tests drawn by the real node. The launch point is two spacings
// along (0.6, 0.8): 800 + 144 = 944 and 200 + 192 = 392. Three dots show although the setting
// allows 6, because the fourth would pass the wall.
TEST_P(AimLineNodeTest, DrawPlacesTheDotsAtTheWindowScale) {
    const double s = GetParam();
    auto line = Auxiliary::create();
    layer->addChild(line->node(), 5);
    const Auxiliary::Drawn d = line->draw({800 * s, 200 * s}, {860 * s, 280 * s});
    EXPECT_NEAR(d.launch.x, 944 * s, 1e-9);
    EXPECT_NEAR(d.launch.y, 392 * s, 1e-9);
    EXPECT_NEAR(d.aimEnd.x, 1016 * s, 1e-9);
    EXPECT_NEAR(d.aimEnd.y, 488 * s, 1e-9);
    std::size_t visible = 0;
    for (const auto& p : line->points()) {
        visible += p->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 3u);
    // Index 2 is the third dot, the last one shown, and it sits exactly on the aim end.
    EXPECT_NEAR(line->points()[2]->getPositionX(), 1016 * s, 1e-9);

    // Long mode: all 15, the later ones mirrored back into the field.
    line->setLongLineMode(true);
    line->draw({800 * s, 200 * s}, {860 * s, 280 * s});
    visible = 0;
    for (const auto& p : line->points()) {
        visible += p->isVisible() ? 1 : 0;
        // The small allowance absorbs rounding from the scaled walls and the mirroring; a dot left
        // past the right wall would be off by far more.
        EXPECT_LE(p->getPositionX(), 1031 * s + 1e-9);
    }
    EXPECT_EQ(visible, 15u);

    // A redraw hides what the new line does not use.
    line->setLongLineMode(false);
    // Straight up meets no wall, so now the setting of 6 ends the line. The draw before showed 15
    // dots, so the other 9 must be hidden again.
    line->draw({540 * s, 200 * s}, {540 * s, 1000 * s});
    visible = 0;
    for (const auto& p : line->points()) {
        visible += p->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 6u);
}

// The target size is 40 points times the window scale but at least 35: 40 on the full window, and
// 35 on the half one, where 20 would be too small.
TEST_P(AimLineNodeTest, DotsAreAtLeast35PointsAndTinted) {
    const double s = GetParam();
    auto line = Auxiliary::create();
    line->setPointColor(platform::Color3B{238, 61, 61});
    EXPECT_EQ(line->points()[0]->getColor(), (platform::Color3B{238, 61, 61}));
    // Passing no colour returns the dots to white. The two checks read the first and the last dot,
    // so the tint has to reach the whole row.
    line->setPointColor(std::nullopt);
    EXPECT_EQ(line->points()[14]->getColor(), (platform::Color3B{255, 255, 255}));
    const auto& p = line->points()[0];
    // A missing picture has no width, and the size checks below would then fail without telling
    // why, so the test stops here with the reason.
    ASSERT_GT(p->getContentSize().width, 0) << "auxiliary.png not found";
    EXPECT_NEAR(p->getContentSize().width * p->getScaleX(), std::max(35.0, 40 * s), 1e-9);
    EXPECT_NEAR(p->getContentSize().height * p->getScaleY(), std::max(35.0, 40 * s), 1e-9);

    // The pulse: neighbours in opposite phase, one kept action a dot, restartable.
    layer->addChild(line->node());
    // The base is read before the pulse starts, since the pulse changes the scale and works
    // relative to this value.
    const double base = p->getScaleX();
    line->runAction();
    // The second call must replace the first pulse rather than run beside it; two actions on a dot
    // would both set its scale. It also puts the dots back to their starting phase, the first at
    // full size and the second at half.
    line->runAction();
    EXPECT_DOUBLE_EQ(line->points()[0]->getScaleX(), base);
    EXPECT_DOUBLE_EQ(line->points()[1]->getScaleX(), base / 2);
    for (const auto& dot : line->points()) {
        EXPECT_EQ(dot->getNumberOfRunningActions(), 1u);
    }
    // After half a second the neighbours have swapped: the first dot is down to half and the
    // second is up to full size.
    runFor(0.5);
    EXPECT_NEAR(line->points()[0]->getScaleX(), base / 2, 1e-9);
    EXPECT_NEAR(line->points()[1]->getScaleX(), base, 1e-9);
}

// GoogleTest allows only letters, digits and underscores in these names, so 0.5 cannot be used as
// it is and gets a word.
INSTANTIATE_TEST_SUITE_P(Windows, AimLineNodeTest, ::testing::Values(1.0, 0.5),
                         [](const auto& info) { return info.param == 1.0 ? "Full" : "Half"; });

// The distance is measured in a straight line and must be more than 5: (3, 4) is exactly 5 away
// and does not redraw, while (3, 4.1) is about 5.08 away and does.
TEST(AimTouchTest, OnlyMovesOfMoreThanFivePointsRedraw) {
    struct Case {
        Vec2 current, last;
        bool redraw;
    };
    for (const Case& c : {Case{{5, 0}, {0, 0}, false}, Case{{3, 4}, {0, 0}, false},
                          Case{{3, 4.1}, {0, 0}, true}, Case{{100, 100}, {100, 94}, true}}) {
        EXPECT_EQ(GameUtil::canTouchMove(c.current, c.last), c.redraw)
            << c.current.x << "," << c.current.y;
    }
}

// Each refused case changes one condition of Playing, so it shows that this condition alone is
// enough to stop the aim. The launcher line at 300 itself still counts as above, and one shot left
// is enough.
TEST(AimTouchTest, OnlyATouchAtOrAboveTheLauncherLineInPlayWithShotsAims) {
    struct Case {
        std::string name;
        double y;
        bool loaded;
        int state;
        int shots;
        bool aims;
    };
    const std::vector<Case> cases = {
        {"Playing", 400, true, STATE_GAMING, 5, true},
        {"OnTheLine", 300, true, STATE_GAMING, 1, true},
        {"BelowTheLine", 299.9, true, STATE_GAMING, 5, false},
        {"BoardLoading", 400, false, STATE_GAMING, 5, false},
        {"Ready", 400, true, STATE_READY, 5, false},
        {"Paused", 400, true, STATE_PAUSE, 5, false},
        {"Complete", 400, true, STATE_COMPLETE, 5, false},
        {"NoShots", 400, true, STATE_GAMING, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtil::canAim(c.y, 300, c.loaded, c.state, c.shots), c.aims) << c.name;
    }
}

// Both borders belong to the outside: 0 and 1920 count as left, while 1 and 1919.9 are still in
// the field.
TEST(AimTouchTest, ABulletAtOrPastTheTopOrBottomHasLeftTheField) {
    for (auto [y, out] : std::vector<std::pair<double, bool>>{
             {-1, true}, {0, true}, {1, false}, {1919.9, false}, {1920, true}}) {
        EXPECT_EQ(GameUtil::isCollisionBorder(y, 1920), out) << y;
    }
}

}  // namespace
