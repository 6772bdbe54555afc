/*
 * Injects touches and back-key presses into the shared Director and checks which callbacks of a
 * layer they reach. The fixture puts a recording layer into the running scene, and its overrides
 * append one text entry per callback to a list, so a test can compare both the order and the
 * coordinates. Events arrive once two conditions hold together: the touch or keypad switch is on
 * and the layer is in the scene. A handler passed with the switch takes the place of the
 * overridable methods. Priority and swallowing then decide which of several layers is served and
 * in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NodeSceneFixture.h"
#include "engine/widgets/LayerExtend.h"

namespace {

using platform::TouchPhase;

// Records what reaches the overridable methods.
class RecordingLayer : public LayerExtend {
public:
    // The entry is written before the answer is given, so a touch that is turned down still leaves
    // its "began" in the list.
    bool onTouchBegan(double x, double y) override {
        calls.push_back("began " + point(x, y));
        return take;
    }
    void onTouchMove(double x, double y) override { calls.push_back("move " + point(x, y)); }
    void onTouchEnd(double x, double y) override { calls.push_back("end " + point(x, y)); }
    void onBackKeyClicked() override { calls.push_back("back"); }

    // The cast cuts off the fraction, so 7.9 would be recorded as 7; the tests inject whole
    // numbers and lose nothing.
    static std::string point(double x, double y) {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }

    // Answer given to the began phase; false makes the layer decline the touch, and the later
    // phases then pass it by.
    bool take = true;
    std::vector<std::string> calls;
};

class LayerExtendTest : public NodeSceneFixture {
protected:
    // The base set-up runs first because the scene used below comes from it. The layer starts with
    // touch and keypad untouched, so each test chooses when to enable them.
    void SetUp() override {
        NodeSceneFixture::SetUp();
        layer = std::make_shared<RecordingLayer>();
        scene->addChild(layer);
    }
    // One complete gesture: it begins at the first point, then moves to and ends at the second. A
    // layer that claims it therefore gains exactly three entries.
    static void touch(double x, double y, double x2, double y2) {
        auto& director = platform::Director::getInstance();
        director.injectTouch(TouchPhase::Began, x, y);
        director.injectTouch(TouchPhase::Moved, x2, y2);
        director.injectTouch(TouchPhase::Ended, x2, y2);
    }
    std::shared_ptr<RecordingLayer> layer;
};

TEST_F(LayerExtendTest, AClaimedTouchReachesBeganMoveAndEnd) {
    layer->setTouchEnable(true);
    touch(10, 20, 30, 40);
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"began 10,20", "move 30,40", "end 30,40"}));
}

TEST_F(LayerExtendTest, ATouchNotTakenEndsAtBegan) {
    layer->take = false;
    layer->setTouchEnable(true);
    touch(1, 2, 3, 4);
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"began 1,2"}));
}

// The recording layer can get its three entries only if the plain layer, asked first, declines the
// touch and lets it travel on.
TEST_F(LayerExtendTest, ByDefaultALayerTakesNoTouch) {
    auto plain = LayerExtend::create();
    scene->addChild(plain);
    plain->setTouchEnable(true);
    layer->setTouchEnable(true);  // registered after the plain one: served after it
    touch(5, 5, 6, 6);
    EXPECT_EQ(layer->calls.size(), 3u);
}

TEST_F(LayerExtendTest, AGivenHandlerGetsEveryPhaseInsteadOfTheMethods) {
    std::vector<TouchPhase> phases;
    // The handler's return value plays the part of the began method's answer: true claims the
    // touch, which is why the moved and ended phases follow. It refers to a local list, so no
    // touch may be injected after this body ends.
    layer->setTouchEnable(true, [&](TouchPhase phase, double, double) {
        phases.push_back(phase);
        return true;
    });
    touch(1, 1, 2, 2);
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(layer->calls.empty());
}

// Covers both ways of going silent, then shows that switches set while off-screen are remembered
// and take effect on entry, with no second call to enable them.
TEST_F(LayerExtendTest, SwitchingOffOrLeavingTheSceneStopsTouchesAndTheBackKey) {
    auto& director = platform::Director::getInstance();
    layer->setTouchEnable(true);
    layer->setKeypadEnable(true);
    layer->setTouchEnable(false);
    layer->setKeypadEnable(false);
    touch(1, 1, 2, 2);
    director.injectBackKey();
    EXPECT_TRUE(layer->calls.empty());

    // Enabled while off-screen: nothing until the layer enters the running scene.
    layer->removeFromParentAndCleanup(false);
    layer->setTouchEnable(true);
    layer->setKeypadEnable(true);
    touch(1, 1, 2, 2);
    director.injectBackKey();
    EXPECT_TRUE(layer->calls.empty());

    scene->addChild(layer);
    touch(7, 8, 7, 8);
    director.injectBackKey();
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"began 7,8", "move 7,8", "end 7,8", "back"}));
}

TEST_F(LayerExtendTest, TheBackKeyGoesToTheGivenHandlerOrTheMethod) {
    auto& director = platform::Director::getInstance();
    layer->setKeypadEnable(true);
    director.injectBackKey();
    int given = 0;
    // Enabling again while already enabled replaces the receiver rather than adding one: the
    // second press raises the counter to 1 and the list stays at its single "back".
    layer->setKeypadEnable(true, [&] { ++given; });
    director.injectBackKey();
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"back"}));
    EXPECT_EQ(given, 1);
}

// A lower number is served earlier, so -10 puts the front layer ahead even though the other one
// was enabled before it.
TEST_F(LayerExtendTest, ASwallowingLayerOfLowerPriorityHidesTheTouchFromOthers) {
    auto front = std::make_shared<RecordingLayer>();
    scene->addChild(front);
    layer->setTouchEnable(true);
    front->setTouchPriority(-10);
    front->setTouchSwallow(true);
    front->setTouchEnable(true);
    touch(3, 3, 4, 4);
    EXPECT_EQ(front->calls.size(), 3u);
    EXPECT_TRUE(layer->calls.empty());

    // The change applies to a layer that is already registered, without enabling it again. The
    // second gesture brings the front layer from 3 entries to 6 and the other from 0 to 3.
    front->setTouchSwallow(false);  // both are served now, front first
    touch(5, 5, 6, 6);
    EXPECT_EQ(front->calls.size(), 6u);
    EXPECT_EQ(layer->calls.size(), 3u);
}

TEST_F(LayerExtendTest, ALayerFreedWhileRegisteredIsSkipped) {
    {
        auto gone = std::make_shared<RecordingLayer>();
        scene->addChild(gone);
        gone->setTouchEnable(true);
        gone->setKeypadEnable(true);
        // Taking the layer out of the scene drops the scene's reference, and the end of the block
        // drops the local one, so the events below come after the layer's time.
        gone->removeFromParent();
    }
    layer->setTouchEnable(true);
    touch(1, 1, 1, 1);
    platform::Director::getInstance().injectBackKey();
    // Three entries are the touch alone: this layer never enabled its keypad, so the back key adds
    // nothing to its list.
    EXPECT_EQ(layer->calls.size(), 3u);
}

}  // namespace
