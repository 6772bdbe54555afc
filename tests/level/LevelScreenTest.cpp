// What a player sees of a level on the shipped layout, measured on screen:
// the score strip, the go banner's text, the goal counter and the stars of
// the complete dialog.

#include "GameSceneFixture.h"

#include <algorithm>
#include <cmath>

#include "board/Bubble.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/LevelConfigUtil.h"

namespace scenetest {
namespace {

// Measures the level scene as drawn: corners of a node's content are turned into world
// coordinates, and the resulting boxes are compared with each other or with layout units times the
// parser's scale. Nodes are mostly found by name, while the tests drive the fixture's scene
// through scoring, aiming, automatic shots and popping. Where an animation or a load stands
// between an action and its picture, frames have to be run first, so several tests wait for play
// to begin or watch the scene frame by frame.
struct Box {
    platform::Vec2 low, high;
    double width() const { return high.x - low.x; }
    double height() const { return high.y - low.y; }
    platform::Vec2 centre() const { return (low + high) * 0.5; }
};

// Where a node's content stands on the screen.
Box onScreen(const platform::Node::Ptr& node) {
    // The conversion takes in the scale and position of the parents too. Two corners describe the
    // box only while the node is not turned, and a mirrored node would give a negative width.
    const platform::Size s = node->getContentSize();
    return {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({s.width, s.height})};
}

platform::Node::Ptr named(const std::string& name) {
    auto node = ObjectCreator::getObjectByName(name);
    // ASSERT macros cannot be used in a function that returns a value, so a missing name is
    // recorded as a failure and null is still returned. Callers must check before using the node.
    EXPECT_NE(node, nullptr) << name;
    return node;
}

class LevelScreenTest : public GameSceneFixture {
protected:
    // Screen units per layout design unit; expected sizes from the layout are multiplied by it.
    double m() const { return UiLayoutParser::MinScale; }
};

TEST_F(LevelScreenTest, TheScoreStripFillsItsWholeBarAtTheThirdStar) {
    const auto config = LevelConfigUtil::getLevelConfig(1);
    ASSERT_TRUE(config);
    auto strip = named("proBar");
    ASSERT_TRUE(strip);
    // The strip's layout width is 496 design units.
    scene->scorebar()->changeScore(config->start3 / 2);
    // Evaluated from the left in doubles, so the last division keeps its fraction. Grouping the
    // two scores into an integer division of their own would give 0.
    EXPECT_NEAR(onScreen(strip).width(), 496 * m() * (config->start3 / 2) / config->start3, 0.5);
    // changeScore adds to the score, so this brings it to exactly start3: for 301, first 150 and
    // then 151. Adding the rounded half twice would end one short.
    scene->scorebar()->changeScore(config->start3 - config->start3 / 2);
    EXPECT_NEAR(onScreen(strip).width(), 496 * m(), 0.5);
    // It starts 12 units inside its frame.
    EXPECT_NEAR(onScreen(strip).low.x - onScreen(named("ScoreContainer")).low.x, 12 * m(), 0.5);
}

TEST_F(LevelScreenTest, TheGoBannersTextShowsAtItsSizeInItsMiddle) {
    auto go = named("Go");
    auto text = named("GoLabel");
    ASSERT_TRUE(go && text);
    // Measured while the banner rests at its layout scale, between its
    // entry and its exit.
    const double rest = LayoutInfo::of(*go).originalX;
    // Waits up to 180 frames, three seconds. Visibility is asked as well, since the scale alone
    // could match while the banner is hidden. The assertion after the loop turns a timeout into a
    // failure.
    for (int i = 0; i < 180 && !(go->isVisible() && std::abs(go->getScaleX() - rest) < 1e-9); ++i) {
        seconds(1.0 / 60);
    }
    ASSERT_NEAR(go->getScaleX(), rest, 1e-9);
    // A label is drawn at its font size in points: no scale above it.
    const Box label = onScreen(text);
    EXPECT_NEAR(label.width(), text->getContentSize().width, 0.01);
    EXPECT_NEAR(label.height(), text->getContentSize().height, 0.01);
    // Placed at (280, 70) of the 560 x 130 banner: its centre, a little high.
    const Box banner = onScreen(go);
    EXPECT_NEAR(label.centre().x, banner.centre().x, 0.5);
    EXPECT_NEAR(label.centre().y, banner.low.y + 70 * m(), 0.5);
}

TEST_F(LevelScreenTest, TheGoalCounterShowsTheTargetAfterASlash) {
    ASSERT_GT(scene->bubbles()->HoneyCount, 0);
    const std::string target = std::to_string(scene->bubbles()->HoneyCount);
    EXPECT_EQ(text("CurrentCount"), "0");
    EXPECT_EQ(text("CountSlash"), "/");
    EXPECT_EQ(text("TotalCount"), target);
    // Left to right, none over another.
    auto current = named("CurrentCount"), slash = named("CountSlash"), total = named("TotalCount");
    ASSERT_TRUE(current && slash && total);
    // Neighbours may overlap by one screen unit at most.
    EXPECT_LE(onScreen(current).high.x, onScreen(slash).low.x + 1);
    EXPECT_LE(onScreen(slash).high.x, onScreen(total).low.x + 1);
    EXPECT_EQ(text("BigCountSlash"), "/");
}

TEST_F(LevelScreenTest, TheCompleteDialogsStarsStandCentredOnTheirPlacesAndOnTheDialog) {
    const auto& dialog = scene->completedialog();
    ASSERT_TRUE(dialog && dialog->levelstar());
    dialog->show(scene.get(), 3, 5000, 500, 1);
    dialog->levelstar()->setCompleteStar(3, false);
    const double middle = onScreen(dialog->node()).centre().x;
    std::vector<platform::Vec2> centres;
    // Stars count from 1, in the node names as in filledStar and emptyStar, while centres counts
    // from 0: centres[1] is the second star.
    for (std::size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto place = named("LevelStar" + std::to_string(i));
        const Box spot = onScreen(place);
        // Both pictures of a star are held to the same place, so changing from empty to filled
        // does not shift it.
        for (const auto& picture :
             {dialog->levelstar()->filledStar(i), dialog->levelstar()->emptyStar(i)}) {
            ASSERT_TRUE(picture);
            const Box star = onScreen(picture);
            EXPECT_NEAR(star.centre().x, spot.centre().x, 0.5);
            EXPECT_NEAR(star.centre().y, spot.centre().y, 0.5);
            EXPECT_NEAR(star.width(), spot.width(), 0.5);
        }
        centres.push_back(onScreen(dialog->levelstar()->filledStar(i)).centre());
    }
    EXPECT_NEAR(centres[1].x, middle, 0.5);
    EXPECT_NEAR(middle - centres[0].x, centres[2].x - middle, 0.5);
    dialog->hide();
}

TEST_F(LevelScreenTest, TheAimingDotsTakeTheLoadedBulletsTint) {
    untilPlaying();
    // The board can still be loading once play has begun, so it gets up to 300 more frames.
    for (int i = 0; i < 300 && !scene->bubbles()->isLoadComplete(); ++i) {
        support::runFrames(1);
    }
    const platform::Color3B white{255, 255, 255};
    // The last type has no tint of its own here and has to leave the dots white.
    const std::pair<const char*, platform::Color3B> cases[] = {
        {"20000000.png", {255, 195, 26}},
        {"40000000.png", {238, 61, 61}},
        {"9.png", white},
    };
    for (const auto& [type, tint] : cases) {
        SCOPED_TRACE(type);
        scene->bulletQueue().setLoaded(type);
        ASSERT_TRUE(scene->onTouchBegan(135, 330));
        int shown = 0;
        for (const auto& dot : scene->auxiliary().points()) {
            if (dot->isVisible()) {
                ++shown;
                EXPECT_EQ(dot->getColor(), tint);
            }
        }
        // With no dot visible, the colour check in the loop would never have run.
        EXPECT_GT(shown, 0);
        // Ends this aim, so that the next type starts a new touch.
        scene->hideAuxiliaryLine(135, 330);
    }
}

TEST_F(LevelScreenTest, TheAutomaticShotsFanOutFromTheLauncherLeftFirst) {
    untilPlaying();
    // Three shots left: 120, 100, then 90 degrees.
    scene->setShootCount(3);
    scene->levelComplete();
    const platform::Vec2 base = scene->basePoint();
    std::vector<Bubble*> seen;
    // Looks after every frame and notes each flying bullet once, in the order of first sight. The
    // raw pointers do not keep bullets alive, so the loop stops at the third and no more frames
    // run before they are read.
    for (int frame = 0; frame < 30 && seen.size() < 3; ++frame) {
        support::runFrames(1);
        for (const auto& child : scene->layoutRoot()->getChildren()) {
            auto* bullet = dynamic_cast<Bubble*>(child.get());
            if (bullet && bullet->isFlying() &&
                std::find(seen.begin(), seen.end(), bullet) == seen.end()) {
                seen.push_back(bullet);
            }
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    // The first two leave to the left, steeper the second time; the last goes
    // straight up from above the launcher.
    const auto slope = [&](const Bubble* b) {
        // Rise over the run to the left, so a shot up and to the left gives a positive value. The
        // third shot has almost no run, which is why its x is compared instead.
        return (b->destation.y - base.y) / (base.x - b->destation.x);
    };
    EXPECT_LT(seen[0]->destation.x, base.x);
    EXPECT_LT(seen[1]->destation.x, base.x);
    // 120 degrees is 60 above the horizontal on the left, a slope of about 1.73; 100 degrees is 80
    // above it, about 5.67.
    EXPECT_NEAR(slope(seen[0]), std::tan(60 * M_PI / 180), 0.01);
    EXPECT_NEAR(slope(seen[1]), std::tan(80 * M_PI / 180), 0.01);
    EXPECT_NEAR(seen[2]->destation.x, base.x, 0.01);
}

TEST_F(LevelScreenTest, APoppedBubbleShowsItsScoreInTheLayoutsLook) {
    untilPlaying();
    auto look = named("ScoreSprite10");
    ASSERT_TRUE(look);
    // Three bubbles of the board pop.
    auto set = scene->bubbles()->getBubblesFromMatrix();
    int flagged = 0;
    for (const auto& entry : *set) {
        if (flagged < 3 && entry.value->kind() == BubbleKind::Plain) {
            entry.value->removed = true;
            ++flagged;
        }
    }
    // The flags were written straight onto the bubbles, so the board is marked as changed before
    // the removal is played.
    scene->bubbles()->setDirty();
    scene->bubbles()->playBubbleRemoveAnimation(false);
    seconds(0.5);
    std::vector<platform::Node::Ptr> shown;
    for (const auto& child : scene->getChildren()) {
        // from gives null for a child that is not such a label, so the other nodes of the scene
        // drop out here.
        const StrokeTTFFont* label = StrokeTTFFont::from(child);
        if (label && child->isVisible() && label->getString() == "10") {
            shown.push_back(child);
        }
    }
    // One label for each flagged bubble: none missing and none shown twice.
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& picture : shown) {
        EXPECT_NEAR(picture->getScaleX(), look->getScaleX(), 1e-9);
        EXPECT_GT(picture->getContentSize().width, 0);
    }
}

}  // namespace
}  // namespace scenetest
