// The clipping node and the scroll view built on it.

#include <gtest/gtest.h>

#include "platform/ClippingRectNode.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using namespace support;

// The window is kept small; positions in these tests are in its pixels, so a point on a node can
// be looked up directly in a screenshot.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Draws a real scene and reads pixels back, so the clipping is judged by what ends up on the
// screen.
class ClippingRectNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(kWidth, kHeight));
        Director::getInstance().setClearColor(kBlack);
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        // The scene is released before the director is purged, so that this reference does not
        // outlive it.
        scene.reset();
        Director::purge();
    }
    Surface frame() { return support::screenshot(dir.file("frame.png")); }

    TempDir dir;
    Scene::Ptr scene;
};

TEST_F(ClippingRectNodeTest, ChildrenShowOnlyInsideTheRectangle) {
    auto clip = ClippingRectNode::create(Size(20, 10));
    clip->setPosition(10, 5);
    // The child is as large as the window, so any black pixel near the clip is there because of
    // the cut.
    clip->addChild(LayerColor::create(kRed, kWidth, kHeight));
    scene->addChild(clip);
    // A sibling drawn after the clip is not cut.
    auto after = LayerColor::create(kGreen, 4, 4);
    after->setPosition(50, 40);
    scene->addChild(after, 1);

    Surface shot = frame();
    // The clip covers x 10 to 30 and y 5 to 15. The points lie one or two pixels to either side of
    // its edges, which catches a cut that is slightly shifted or has the wrong size.
    EXPECT_TRUE(near(at(shot.get(), 11, 6), kRed));
    EXPECT_TRUE(near(at(shot.get(), 28, 13), kRed));
    EXPECT_TRUE(near(at(shot.get(), 9, 6), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 31, 6), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 11, 16), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 51, 41), kGreen));

    clip->setClippingEnabled(false);
    Surface uncut = frame();
    // (40, 30) is outside the clip but well inside the child, so it turns red once the cut is off.
    EXPECT_TRUE(near(at(uncut.get(), 40, 30), kRed));
}

TEST_F(ClippingRectNodeTest, NestedCutsShowTheOverlapAndFollowTheParentsScale) {
    auto holder = Node::create();
    holder->setScale(2);
    scene->addChild(holder);
    auto outer = ClippingRectNode::create(Size(10, 10));  // 0..20 on screen
    holder->addChild(outer);
    auto inner = ClippingRectNode::create(Size(10, 10));
    inner->setPosition(5, 5);  // 10..30 on screen
    outer->addChild(inner);
    // On screen the blue layer runs from 10 to 90, past both cuts, so what shows is their overlap,
    // 10 to 20 on each axis.
    inner->addChild(LayerColor::create(kBlue, 40, 40));

    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 15, 15), kBlue));
    EXPECT_TRUE(near(at(shot.get(), 19, 19), kBlue));
    EXPECT_TRUE(near(at(shot.get(), 22, 15), kBlack));  // inside inner, outside outer
    EXPECT_TRUE(near(at(shot.get(), 8, 8), kBlack));    // inside outer, outside inner

    // A cut with nothing left draws none of its children.
    inner->setPosition(20, 20);
    Surface none = frame();
    EXPECT_TRUE(near(at(none.get(), 15, 15), kBlack));
    // Given the outer cut as the current one, windowClip reports the empty overlap by returning
    // false.
    EXPECT_FALSE(inner->windowClip(inner->getNodeToWorldTransform(), Rect(0, 0, 20, 20)));
}

// Takes over the scene and the headless director from the clipping tests and adds touch input.
class ScrollViewTest : public ClippingRectNodeTest {
protected:
    // A 40 x 20 view at (10, 10) onto a 100 x 60 container.
    ScrollView::Ptr makeView(ScrollView::Direction direction) {
        auto view = ScrollView::create(Size(40, 20));
        view->setPosition(10, 10);
        view->setDirection(direction);
        // The size limits the offset: x can go from 40 - 100 = -60 to 0 and y from 20 - 60 = -40
        // to 0.
        view->setContainerSize(Size(100, 60));
        view->getContainer()->setContentSize(Size(100, 60));
        view->setMoveCallback([this] { ++moves; });
        scene->addChild(view);
        return view;
    }
    static TouchDispatcher& touches() { return Director::getInstance().getTouchDispatcher(); }
    // A drag from `from` by `by`, in `steps` equal moves, one frame apart.
    static void drag(Vec2 from, Vec2 by, int steps = 4) {
        touches().dispatch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            touches().dispatch(TouchPhase::Moved,
                               Vec2(from.x + by.x * i / steps, from.y + by.y * i / steps));
            // A frame after each move gives the view time to measure speed by. None follows Ended,
            // so a test can look at the view at the moment of release.
            runFrames(1);
        }
        touches().dispatch(TouchPhase::Ended, Vec2(from.x + by.x, from.y + by.y));
    }

    int moves = 0;
};

TEST_F(ScrollViewTest, ADragMovesTheContainerAlongItsDirectionWithinRange) {
    struct Case {
        const char* name;
        ScrollView::Direction direction;
        Vec2 by;
        Vec2 offset;
    };
    // The offset expected is the drag with the axis that does not scroll set to 0, cut to the
    // range. A vertical drag of -90 stops at -40, and a drag of 30 to the right from offset 0
    // stays at 0.
    const Case cases[] = {
        {"vertical follows y only", ScrollView::Direction::Vertical, {8, -12}, {0, -12}},
        {"horizontal follows x only", ScrollView::Direction::Horizontal, {-8, 12}, {-8, 0}},
        {"both follow both", ScrollView::Direction::Both, {-8, -12}, {-8, -12}},
        {"no further than the far edge", ScrollView::Direction::Vertical, {0, -90}, {0, -40}},
        {"no further than the near edge", ScrollView::Direction::Horizontal, {30, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view of the row before has to go, or it would lie in the same place and compete for
        // the touches.
        scene->removeAllChildren();
        auto view = makeView(c.direction);
        runFrames(1);
        drag(Vec2(20, 20), c.by);
        // A released view goes on gliding, so it is stopped before the offset is read.
        view->stopMomentum();
        EXPECT_DOUBLE_EQ(view->getContentOffset().x, c.offset.x);
        EXPECT_DOUBLE_EQ(view->getContentOffset().y, c.offset.y);
    }
    EXPECT_GT(moves, 0);
}

TEST_F(ScrollViewTest, AReleasedDragGlidesSlowerUntilItStopsOrIsStopped) {
    auto view = makeView(ScrollView::Direction::Horizontal);
    runFrames(1);
    drag(Vec2(20, 20), Vec2(-12, 0), 3);  // the last move: 4 points a frame
    ASSERT_TRUE(view->isGliding());
    const double released = view->getContentOffset().x;
    runFrames(1);
    // The distance glided in the first frame after release; the last drag step was 4 points, so it
    // should be a little under that.
    const double first = released - view->getContentOffset().x;
    runFrames(1);
    // The distance of the second frame alone: the total since release less the first frame's part.
    const double second = released - view->getContentOffset().x - first;
    EXPECT_GT(first, 3);
    EXPECT_LT(second, first);
    runFrames(120);
    EXPECT_FALSE(view->isGliding());
    // The glide keeps to the same range as a drag and may not carry the container past its far
    // edge.
    EXPECT_GE(view->getContentOffset().x, view->minContainerOffset().x);

    view->setContentOffset(Vec2(0, 0));
    drag(Vec2(20, 20), Vec2(-12, 0), 3);
    // Stopped right after release, the view must hold its offset through the ten frames that
    // follow.
    view->stopMomentum();
    const double at = view->getContentOffset().x;
    runFrames(10);
    EXPECT_DOUBLE_EQ(view->getContentOffset().x, at);
}

TEST_F(ScrollViewTest, TouchesAreTakenInsideAtItsPriorityOnlyWhileEnabledAndShown) {
    auto view = makeView(ScrollView::Direction::Vertical);
    runFrames(1);
    ASSERT_TRUE(view->isRegistered());
    // A swallowing view hides the touch from a handler served after it.
    int behind = 0;
    TouchHandler after;
    // This handler counts the touches that get past the view, and each later check builds on the
    // running total.
    after.onBegan = [&behind](const Touch&) {
        ++behind;
        return true;
    };
    touches().addHandler(after, 10, false);
    // Lower numbers are served first, so -5 comes before the handler's 10, and true makes the view
    // swallow the touches it takes.
    view->setTouchPriority(-5, true);
    drag(Vec2(20, 20), Vec2(0, -4), 1);
    view->stopMomentum();
    // The touch moved the view by -4 and never reached the handler behind it.
    EXPECT_EQ(behind, 0);
    EXPECT_DOUBLE_EQ(view->getContentOffset().y, -4);
    // Outside the view the touch passes.
    drag(Vec2(5, 5), Vec2(0, -4), 1);
    runFrames(1);
    EXPECT_EQ(behind, 1);

    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isRegistered());
    // The drag starts inside the view's area, so it reaches the handler only because the view is
    // disabled.
    drag(Vec2(20, 20), Vec2(0, -4), 1);
    EXPECT_EQ(behind, 2);
    view->setTouchEnabled(true);
    EXPECT_TRUE(view->isRegistered());

    // Leaving the scene unregisters; entering again registers.
    view->removeFromParentAndCleanup(false);
    EXPECT_FALSE(view->isRegistered());
    scene->addChild(view);
    EXPECT_TRUE(view->isRegistered());
    view->setVisible(false);
    // A hidden view lets touches through although it is still in the scene and enabled.
    drag(Vec2(20, 20), Vec2(0, -4), 1);
    EXPECT_EQ(behind, 3);
}

TEST_F(ScrollViewTest, TheContainerKeepsItsCornerAndDrawsOnlyInsideTheView) {
    auto view = ScrollView::create(Size(20, 20));
    view->setPosition(10, 10);
    auto content = LayerColor::create(kRed, 60, 60);
    content->setPosition(-5, -5);
    scene->addChild(content);
    // The content already has a parent, the scene. Making it the container moves it into the view
    // and keeps its position, which becomes the offset.
    view->setContainer(content);
    scene->addChild(view);
    EXPECT_EQ(content->getParent(), view.get());
    EXPECT_DOUBLE_EQ(view->getContentOffset().x, -5);

    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 15, 15), kRed));
    // The content covers 5 to 65 on screen, the view 10 to 30. Both this point and (8, 8) lie on
    // the content but outside the view, so black here proves the cut.
    EXPECT_TRUE(near(at(shot.get(), 35, 15), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 8, 8), kBlack));
}

}  // namespace
}  // namespace platform
