// The swap button: the bullets change places (three rotate with the
// preview), a special bullet taken out is refunded and the queue it pushed
// back returns; the swap acts only while playing with no bullet in flight,
// and the tutorial hears of every release.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/EventCenter.h"
#include "engine/widgets/Button.h"
#include "level/AimTestSupport.h"
#include "level/shooting/BulletQueue.h"
#include "level/shooting/Bullets.h"
#include "level/shooting/SwitchButton.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/SpriteFrameCache.h"

namespace {

using Refund = BulletQueue::Refund;

// Tests the swap at two levels. SwitchSwapTest works on a BulletQueue alone and compares the order
// of colours and the refund after one or more swaps. SwitchButtonTest puts a button over a Bullets
// object and taps it through the director, so a release passes the button's own conditions before
// it reaches the queue. There the fixture is host to both objects: its fields set the game state
// and whether a shot is possible, and it records refunds and tutorial events.
const std::string C1 = "10000000.png", C2 = "20000000.png", C3 = "30000000.png";

class FixedPreview : public BulletPreview {
public:
    // The preview is attached in each swap case but stays off until the case gives a colour; while
    // off, a swap involves two bullets.
    bool use = false;
    std::string color;
    bool isUse() const override { return use; }
    const std::string& getMoreColor() const override { return color; }
    void setMoreColor(const std::string& c) override { color = c; }
};

// With the board reported empty a colour stands as it is, so C2 and C3 are not replaced by draws.
// hasColor and hasChangeColorBubble stay unset, and an empty std::function throws when called, so
// the tests depend on isEmpty settling the question.
BulletQueue::Palette everythingGoes() {
    BulletQueue::Palette p;
    p.isEmpty = [] { return true; };
    p.randomColor = [] { return C1; };
    return p;
}

struct SwapCase {
    std::string name;
    std::optional<std::string> preview;  // in use when given
    // A special loaded by a booster (after the queue was pushed back), or none.
    std::optional<std::string> special;
    int swaps;
    std::vector<std::string> expected;  // loaded, next (, preview)
    Refund refund;                      // of the first swap
};

void PrintTo(const SwapCase& c, std::ostream* os) {
    *os << c.name;
}

// The level fixture is a test class already, so the parameter comes in by the interface;
// TestWithParam would bring in a second test base.
class SwitchSwapTest : public aimtest::LevelFixture,
                       public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwitchSwapTest, SwapsRotateAndRefund) {
    const SwapCase& c = GetParam();
    BulletQueue queue(everythingGoes());
    FixedPreview preview;
    queue.setPreview(&preview);
    queue.setLoaded(C1);
    queue.setNext(C2);
    if (c.preview) {
        preview.use = true;
        preview.color = *c.preview;
    }
    if (c.special) {
        // This must come before the special is loaded, because a queue with a special loaded is
        // not pushed back.
        queue.changeBulletOrderBack();
        queue.setLoaded(*c.special);
    }
    std::optional<Refund> first;
    for (int i = 0; i < c.swaps; ++i) {
        Refund r = queue.swap();
        if (!first) {
            first = r;
        }
    }
    std::vector<std::string> got{queue.loaded(), queue.next()};
    if (c.preview) {
        got.push_back(preview.color);
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(first.value_or(Refund::None), c.refund);
}

// In ThreeRotate loaded takes next, next takes the preview and the preview takes the old loaded:
// C1, C2, C3 become C2, C3, C1. In RainbowWithPreview the push leaves 9.png, C1, C2 with C3 aside,
// and the swap takes 9.png out and moves the others back to C1, C2, C3.
INSTANTIATE_TEST_SUITE_P(
    Swaps, SwitchSwapTest,
    ::testing::Values(
        SwapCase{"TwoChangePlaces", std::nullopt, std::nullopt, 1, {C2, C1}, Refund::None},
        SwapCase{"TwiceIsTheSame", std::nullopt, std::nullopt, 2, {C1, C2}, Refund::None},
        SwapCase{"ThreeRotate", C3, std::nullopt, 1, {C2, C3, C1}, Refund::None},
        SwapCase{"ThreeSwapsGoRound", C3, std::nullopt, 3, {C1, C2, C3}, Refund::None},
        // A special swapped out goes back to stock and the queue is as before.
        SwapCase{"Rainbow", std::nullopt, "9.png", 1, {C1, C2}, Refund::ChangeColor},
        SwapCase{"Lightning", std::nullopt, "100000000.png", 1, {C1, C2}, Refund::Lightning},
        SwapCase{"Bomb", std::nullopt, "300000000.png", 1, {C1, C2}, Refund::Bomb},
        SwapCase{"Skill", std::nullopt, "500000000.png", 1, {C1, C2}, Refund::Skill},
        SwapCase{"RainbowWithPreview", C3, "9.png", 1, {C1, C2, C3}, Refund::ChangeColor}),
    [](const auto& info) { return info.param.name; });

// The button over the layout element, driven by touches.
class SwitchButtonTest : public aimtest::LevelFixture, public BulletsHost, public SwitchButtonHost {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        EventCenter::init();
        // Gives the button a 100 by 100 image, so that a tap at its position (540, 200) lands on
        // it.
        support::addWhiteFrame("switch.png", 100, 100);
        cur = platform::Sprite::create();
        pre = platform::Sprite::create();
        layer->addChild(cur);
        layer->addChild(pre);
        bullets = std::make_unique<Bullets>(queue, *this, cur, pre);
        queue.setLoaded(C1);
        queue.setNext(C2);
        auto b = Button::create("", "switch.png");
        b->setPosition(540, 200);
        scene->addChild(b, 10);
        swap = SwitchButton::create(b, *bullets, *this);
        // The handler points at this fixture, so TearDown has to unregister it.
        EventCenter::registerHandler(TutorialEngine::EVENT_CLICKBUTTON, "record",
                                     [this](const EventCenter::Responder&, const EventArgs& args) {
                                         posts.push_back(args);
                                     });
        runFor(0.1);
    }
    void TearDown() override {
        EventCenter::unregister(TutorialEngine::EVENT_CLICKBUTTON, "record");
        // The button was built on bullets, so it is released first.
        swap.reset();
        bullets.reset();
        cur.reset();
        pre.reset();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        LevelFixture::TearDown();
    }
    void tap() {
        auto& d = platform::Director::getInstance();
        d.injectTouch(platform::TouchPhase::Began, 540, 200);
        d.injectTouch(platform::TouchPhase::Ended, 540, 200);
        runFor(0.1);
    }

    // One flag answers both hosts: a bullet counts as in flight exactly when no shot can be made.
    bool isShooting() const override { return !canShootValue; }
    bool isAutoShoot() const override { return false; }
    int state() const override { return stateValue; }
    bool canShoot() const override { return canShootValue; }
    int level() const override { return 7; }
    platform::Node::Ptr sceneNode() override { return scene; }
    void relieveAllButtons() override { ++relieved; }
    void refund(Refund r) override { refunds.push_back(r); }

    int stateValue = STATE_GAMING;
    bool canShootValue = true;
    int relieved = 0;
    std::vector<Refund> refunds;
    std::vector<EventArgs> posts;
    BulletQueue queue{everythingGoes()};
    platform::Sprite::Ptr cur, pre;
    std::unique_ptr<Bullets> bullets;
    SwitchButton::Ptr swap;
};

TEST_F(SwitchButtonTest, AReleaseSwapsAndTellsTheTutorial) {
    tap();
    EXPECT_EQ(queue.loaded(), C2);
    EXPECT_EQ(queue.next(), C1);
    EXPECT_EQ(relieved, 1);
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(posts[0].size(), 3u);
    EXPECT_EQ(std::get<int>(posts[0][0]), 7);
    EXPECT_EQ(std::get<std::string>(posts[0][1]), "SwitchButton");
}

TEST_F(SwitchButtonTest, NothingSwapsWhileABulletFliesOrOutOfPlayButTheTutorialHears) {
    struct Case {
        int state;
        bool canShoot;
    };
    for (const Case& c : {Case{STATE_GAMING, false}, Case{STATE_PAUSE, true},
                          Case{STATE_READY, true}, Case{STATE_OVER, true}}) {
        stateValue = c.state;
        canShootValue = c.canShoot;
        tap();
        EXPECT_EQ(queue.loaded(), C1) << c.state;
        EXPECT_EQ(queue.next(), C2) << c.state;
    }
    EXPECT_EQ(relieved, 0);
    // One event for each of the four blocked taps while relieved stays 0: the event does not
    // depend on the swap being allowed.
    EXPECT_EQ(posts.size(), 4u);
}

TEST_F(SwitchButtonTest, ASpecialSwappedOutIsRefunded) {
    queue.changeBulletOrderBack();
    queue.setLoaded("9.png");
    // Calls the handler straight, without a touch. The refund goes to the host, and C1 and C2
    // return from the places the push had given them.
    EXPECT_TRUE(swap->onClick());
    EXPECT_EQ(refunds, std::vector<Refund>{Refund::ChangeColor});
    EXPECT_EQ(queue.loaded(), C1);
    EXPECT_EQ(queue.next(), C2);
}

TEST_F(SwitchButtonTest, ResetPositionAddsTheBannerHeight) {
    swap->resetPosition(50);
    EXPECT_DOUBLE_EQ(swap->button()->getPositionY(), 250);
    // 0 gives 200 again, so the offset is added to the button's original height and not to its
    // last one, which would leave 250.
    swap->resetPosition(0);
    EXPECT_DOUBLE_EQ(swap->button()->getPositionY(), 200);
}

}  // namespace
