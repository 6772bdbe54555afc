// One level played in the running game, brought up by the game's own
// start-up and wiring, with a fixed seed, at 540 x 960 and at 1080 x 1920:
// what a player sees on the way is measured on screen. The goal counter
// reads its target after a slash, the aiming dots take the loaded bullet's
// tint, a pop shows its score, the first automatic shot leaves to the left,
// the score strip is full past the third star and the complete dialog's
// stars stand centred.

#include "DialogRunFixture.h"

#include <algorithm>
#include <map>

#include "board/Bubble.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"

namespace {

using namespace dialogrun;

struct Window {
    int width, height;
};

class LevelScreenRun : public DialogRun, public ::testing::WithParamInterface<Window> {
protected:
    // The game in level 1 on the window, with the winning shots scaled to it.
    void startOnWindow() {
        const Window w = GetParam();
        const double f = w.width / 540.0;
        std::vector<Shot> shots;
        for (const Shot& s : kWinningShots) {
            shots.push_back({s.x * f, s.y * f});
        }
        start(shots, HEXPOP_DATA_ROOT, w.width, w.height);
    }

    struct Box {
        platform::Vec2 low, high;
        platform::Vec2 centre() const { return (low + high) * 0.5; }
        double width() const { return high.x - low.x; }
    };
    static Box onScreenBox(const platform::Node::Ptr& node) {
        const platform::Size s = node->getContentSize();
        return {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({s.width, s.height})};
    }

    // A score picture with this text now shown on the level scene.
    static bool scoreShown(const std::string& number) {
        for (const auto& child : GameScene::getInstance()->getChildren()) {
            const StrokeTTFFont* label = StrokeTTFFont::from(child);
            if (label && child->isVisible() && label->getString() == number) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(LevelScreenRun, APlayerSeesTheLevelAsLaidOut) {
    ASSERT_NO_FATAL_FAILURE(startOnWindow());
    const Window w = GetParam();
    ASSERT_TRUE(runUntil(
        [] {
            return GameScene::exists() &&
                   GameScene::getInstance()->getState() == GameScene::STATE_GAMING;
        },
        10));
    GameScene& level = scene();

    // The goal counter: collected, a slash, the target, left to right.
    EXPECT_EQ(text("CurrentCount"), "0");
    EXPECT_EQ(text("CountSlash"), "/");
    EXPECT_EQ(text("TotalCount"), std::to_string(level.bubbles()->HoneyCount));
    EXPECT_LT(onScreenBox(ObjectCreator::getObjectByName("CountSlash")).centre().x,
              onScreenBox(ObjectCreator::getObjectByName("TotalCount")).centre().x);

    // The first touch of the replay draws the aiming line in the loaded
    // bullet's tint.
    const std::map<std::string, platform::Color3B> tints = {
        {"10000000.png", {103, 218, 250}}, {"20000000.png", {255, 195, 26}},
        {"30000000.png", {81, 215, 46}},   {"40000000.png", {238, 61, 61}},
        {"50000000.png", {236, 70, 203}},
    };
    ASSERT_TRUE(runUntil([&] { return level.auxiliary().node()->isVisible(); }, 5));
    ASSERT_TRUE(tints.count(level.bulletQueue().loaded())) << level.bulletQueue().loaded();
    const platform::Color3B tint = tints.at(level.bulletQueue().loaded());
    int dots = 0;
    for (const auto& dot : level.auxiliary().points()) {
        if (dot->isVisible()) {
            ++dots;
            EXPECT_EQ(dot->getColor(), tint);
        }
    }
    EXPECT_GT(dots, 0);

    // The shot's pops each show a "10".
    EXPECT_TRUE(runUntil([] { return scoreShown("10"); }, 3));

    // The second shot wins; the shots left fly automatically, the first to
    // the left of the launcher.
    ASSERT_TRUE(runUntil([&] { return level.getState() == GameScene::STATE_COMPLETE; }, 10));
    const platform::Vec2 base = level.basePoint();
    Bubble* first = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            for (const auto& child : level.layoutRoot()->getChildren()) {
                auto* b = dynamic_cast<Bubble*>(child.get());
                if (b && b->isFlying()) {
                    first = b;
                    return true;
                }
            }
            return false;
        },
        2));
    EXPECT_LT(first->destation.x, base.x);
    EXPECT_GT(first->destation.y, base.y);

    // The complete dialog: the strip full past the third star, the stars
    // centred on the dialog and each on its place.
    ASSERT_TRUE(waitFor("CompleteNextButton", 20));
    seconds(2);
    const int third = level.scorebar()->getStarScores()[2];
    ASSERT_GE(level.scorebar()->getScore(), third);
    const double m = UiLayoutParser::MinScale;
    EXPECT_NEAR(onScreenBox(ObjectCreator::getObjectByName("proBar")).width(), 496 * m, 1);
    const auto& stars = level.completedialog()->levelstar();
    ASSERT_TRUE(stars);
    std::vector<double> xs;
    for (std::size_t i = 1; i <= 3; ++i) {
        const Box star = onScreenBox(stars->filledStar(i));
        const Box place =
            onScreenBox(ObjectCreator::getObjectByName("LevelStar" + std::to_string(i)));
        EXPECT_NEAR(star.centre().x, place.centre().x, 1) << i;
        EXPECT_NEAR(star.centre().y, place.centre().y, 1) << i;
        xs.push_back(star.centre().x);
    }
    EXPECT_NEAR(xs[1], w.width / 2.0, 1);
    EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelScreenRun,
                         ::testing::Values(Window{540, 960}, Window{1080, 1920}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace

namespace {

using namespace dialogrun;

// A level whose settings cannot be played (no shots) never takes the screen:
// the player is brought to the map instead.
TEST_F(DialogRun, ALevelThatCannotBePlayedLeavesThePlayerOnTheMap) {
    start(kMissingShot, rootWithShots(0));
    ASSERT_TRUE(runUntil([] { return MapScene::getInstance() != nullptr; }, 10));
    seconds(1);
    auto& director = platform::Director::getInstance();
    EXPECT_EQ(director.getRunningScene(), MapScene::getScene());
    EXPECT_EQ(Helper::RunningInstance(), MapScene::getScene());
}

}  // namespace
