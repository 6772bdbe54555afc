/*
 * Plays animations on sprites and reads back which cell of a strip texture is showing. The fixture
 * adds a headless renderer and a texture to the action set-up; strip builds animations from its
 * cells, and play steps frames and collects the visible cell numbers. Most expectations are
 * therefore short lists of cell numbers, one for each step. The last two tests cover the cache of
 * named animations and the sprite that plays from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionTestFixture.h"
#include "platform/AnimatedSprite.h"
#include "platform/Animation.h"
#include "platform/AnimationCache.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrame.h"
#include "support/HeadlessDirector.h"

namespace platform::testing {
namespace {

// Frames are 10-pixel cells of one strip texture; a cell's x tells which frame shows.
class AnimationTest : public ActionTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the root node and collects faults. The
        // headless director has to be up before the texture, which needs its renderer.
        ActionTest::SetUp();
        ASSERT_TRUE(support::startHeadlessDirector(32, 32));
        // 100 pixels in width give ten cells, numbered 0 to 9.
        texture = Texture2D::createWhite(Director::getInstance().getRenderer().sdl(), 100, 20);
        ASSERT_NE(texture, nullptr);
    }

    SpriteFrame::Ptr cell(int i) const {
        return SpriteFrame::create(texture, Rect(10.0 * i, 0, 10, 20), false, Vec2(), Size(10, 20));
    }
    Animation::Ptr strip(int count, double delay, unsigned loops = 1) const {
        std::vector<SpriteFrame::Ptr> frames;
        for (int i = 0; i < count; ++i) {
            frames.push_back(cell(i));
        }
        return Animation::create(frames, delay, loops);
    }
    static int shownCell(const Sprite& s) {
        // A cell's left edge is 10 times its number, so a rectangle starting at x = 30 is cell 3.
        return static_cast<int>(s.getTextureRect().origin.x / 10);
    }
    // The sprite starts on cell 9, which none of the strips here reach, so the original frame can
    // be told from an animation frame.
    Sprite::Ptr runningSprite() {
        auto s = Sprite::createWithSpriteFrame(
            SpriteFrame::create(texture, Rect(90, 0, 10, 20), false, Vec2(), Size(10, 20)));
        root->addChild(s);
        return s;
    }
    // The cell shown after each of `count` frames of dt.
    std::vector<int> play(Sprite& s, int count, double dt) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            frame(dt);
            shown.push_back(shownCell(s));
        }
        return shown;
    }

    std::shared_ptr<Texture2D> texture;
};

// frames, delay and loops describe the animation, dt and steps how it is played. shown needs steps
// entries, and steps times dt has to cover the whole duration, as the animation must be done at
// the end.
struct TimingCase {
    const char* name;
    int frames;
    double delay;
    unsigned loops;
    double dt;
    int steps;
    std::vector<int> shown;  // cell after each step
};

TEST_F(AnimationTest, AnimateShowsEachFrameAtItsTime) {
    // With steps of 0.15 s the times are 0.15, 0.30 and 0.45 s: cell 1, then cell 3 with cell 2
    // skipped, then the end. With two loops of three cells, 0.3 s starts the second round on cell
    // 0, and the end at 0.6 s stays on cell 2 instead of wrapping round.
    const std::vector<TimingCase> cases = {
        // Frame 0 shows at the start, frame i from i x 0.1 s; the last stays at the end.
        {"a step a frame", 4, 0.1, 1, 0.1, 4, {1, 2, 3, 3}},
        {"two steps a frame", 4, 0.1, 1, 0.05, 8, {0, 1, 1, 2, 2, 3, 3, 3}},
        {"two loops", 3, 0.1, 2, 0.1, 6, {1, 2, 0, 1, 2, 2}},
        {"a step longer than a frame", 4, 0.1, 1, 0.15, 3, {1, 3, 3}},
        // Steps of 1/60 s add up to frame starts a hair late; no frame comes a step late.
        {"sixty a second", 2, 0.05, 1, 1.0 / 60, 6, {0, 0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = runningSprite();
        auto animate = Animate::create(strip(c.frames, c.delay, c.loops));
        EXPECT_NEAR(animate->getDuration(), c.frames * c.delay * c.loops, 1e-12);
        sprite->runAction(animate);
        // The first cell shows as soon as the action starts, before any frame has run.
        EXPECT_EQ(shownCell(*sprite), 0);
        EXPECT_EQ(play(*sprite, c.steps, c.dt), c.shown);
        EXPECT_TRUE(animate->isDone());
    }
}

TEST_F(AnimationTest, DelayUnitsLengthenSingleFrames) {
    auto animation = Animation::create();
    animation->addSpriteFrame(cell(0));
    animation->addSpriteFrame(cell(1), 2);
    animation->addSpriteFrame(cell(2));
    animation->addSpriteFrame(nullptr);  // skipped
    // The unit is set after the frames were added, so their delays must be kept as units and not
    // as seconds. Cell 1 with 2 units shows from 0.1 to 0.3 s, and the 1 + 2 + 1 units last 0.4 s.
    animation->setDelayPerUnit(0.1);
    EXPECT_EQ(animation->getFrames().size(), 3u);
    EXPECT_DOUBLE_EQ(animation->getTotalDelayUnits(), 4);
    auto sprite = runningSprite();
    sprite->runAction(Animate::create(animation));
    EXPECT_EQ(play(*sprite, 4, 0.1), (std::vector<int>{1, 1, 2, 2}));
}

TEST_F(AnimationTest, RestoresTheOriginalFrameWhenAskedTo) {
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restore" : "keep");
        auto sprite = runningSprite();
        auto animation = strip(3, 0.1);
        animation->setRestoreOriginalFrame(restore);
        sprite->runAction(Animate::create(animation));
        frame(0.3);
        // Cell 9 is the one from before the animation; without restoring, the last cell of the
        // strip stays.
        EXPECT_EQ(shownCell(*sprite), restore ? 9 : 2);
        // Stopped early, too.
        sprite->runAction(Animate::create(animation));
        frame(0.1);
        // Stopping after one step, on cell 1, has to restore just as a full run does.
        sprite->stopAllActions();
        EXPECT_EQ(shownCell(*sprite), restore ? 9 : 1);
    }
}

// Trimmed frames give the sprite their untrimmed size and offset.
TEST_F(AnimationTest, FramesCarryTrimAndOffset) {
    auto sprite = runningSprite();
    auto animation = Animation::create();
    animation->addSpriteFrame(
        SpriteFrame::create(texture, Rect(0, 0, 8, 6), false, Vec2(-5, 0), Size(100, 60)));
    // Built from a texture and a rectangle alone, this frame has no trim: its size is the
    // rectangle's, and its offset must replace the (-5, 0) left by the frame before.
    animation->addSpriteFrameWithTexture(texture, Rect(20, 0, 10, 20));
    animation->setDelayPerUnit(0.1);
    sprite->runAction(Animate::create(animation));
    EXPECT_EQ(sprite->getContentSize(), Size(100, 60));
    EXPECT_EQ(sprite->getFrameOffset(), Vec2(-5, 0));
    frame(0.1);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_EQ(sprite->getFrameOffset(), Vec2(0, 0));
}

TEST_F(AnimationTest, AnimateOnANodeThatIsNoSpriteOnlyTakesItsTime) {
    auto node = runningNode();
    auto animate = Animate::create(strip(2, 0.1));
    node->runAction(animate);
    // There is nothing to show on a plain node, but the action must still end on time, or a
    // sequence waiting for it would be held up.
    frame(0.2);
    EXPECT_TRUE(animate->isDone());
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimationTest, ReverseShowsTheFramesBackwards) {
    auto sprite = runningSprite();
    // Played backwards, the strip starts on cell 2 at once, and cell 0 then stays as the last one.
    sprite->runAction(Animate::create(strip(3, 0.1))->reverse());
    EXPECT_EQ(shownCell(*sprite), 2);
    EXPECT_EQ(play(*sprite, 3, 0.1), (std::vector<int>{1, 0, 0}));
}

TEST_F(AnimationTest, CacheHoldsAnimationsByName) {
    AnimationCache& cache = AnimationCache::getInstance();
    EXPECT_EQ(&cache, &Director::getInstance().getAnimationCache());
    EXPECT_EQ(cache.getAnimation("walk"), nullptr);
    auto first = strip(2, 0.1);
    auto second = strip(3, 0.1);
    cache.addAnimation("walk", first);
    EXPECT_EQ(cache.getAnimation("walk"), first);
    cache.addAnimation("walk", second);  // the later one takes the name over
    EXPECT_EQ(cache.getAnimation("walk"), second);
    // Adding null under a name creates no entry, so hasAnimation cannot report a name that has
    // nothing to play.
    cache.addAnimation("run", nullptr);
    EXPECT_FALSE(cache.hasAnimation("run"));
    cache.removeAnimation("walk");
    EXPECT_EQ(cache.getAnimation("walk"), nullptr);
}

TEST_F(AnimationTest, AnimatedSpritePlaysByNameAndTellsWhenDone) {
    AnimationCache::getInstance().addAnimation("pop", strip(2, 0.1));
    auto sprite = AnimatedSprite::create();
    root->addChild(sprite);
    EXPECT_FALSE(sprite->isAnimationDone());  // nothing played yet

    // The second argument chooses between a single run, which ends after 2 x 0.1 s, and endless
    // repetition.
    ASSERT_TRUE(sprite->playAnimation("pop", false));
    EXPECT_FALSE(sprite->isAnimationDone());
    frame(0.1);
    EXPECT_EQ(shownCell(*sprite), 1);
    EXPECT_FALSE(sprite->isAnimationDone());
    frame(0.1);
    EXPECT_TRUE(sprite->isAnimationDone());

    ASSERT_TRUE(sprite->playAnimation("pop", true));
    // Ten frames are 1 s, five times the length of the animation, and a looping one still does not
    // count as done.
    frames(10, 0.1);
    EXPECT_FALSE(sprite->isAnimationDone());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    // Playing another stops the one before.
    ASSERT_TRUE(sprite->playAnimation("pop", false));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    sprite->stopAnimation();
    // Stopping even an unfinished animation counts as done, unlike a sprite that has not played
    // anything.
    EXPECT_TRUE(sprite->isAnimationDone());

    // A missing animation counts as done, so a one-shot effect cannot hang.
    EXPECT_FALSE(sprite->playAnimation("missing", false));
    EXPECT_TRUE(sprite->isAnimationDone());
}

}  // namespace
}  // namespace platform::testing
