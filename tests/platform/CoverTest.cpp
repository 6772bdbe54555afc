// The cover with holes: its pieces cover exactly the area outside the holes
// (checked point by point on a grid), whatever the holes' number, overlap or
// shape; the drawn frame is darkened on the cover and untouched in the
// holes; a touch that begins on the cover is swallowed, one in a hole
// reaches the handler under it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/CoverGeometry.h"
#include "platform/Director.h"
#include "platform/InvertedClippingNode.h"
#include "platform/Scene.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace platform {
namespace {

struct CoverCase {
    const char* name;
    std::vector<CoverHole> holes;
};

const Rect kArea(0, 0, 100, 80);

std::vector<CoverCase> coverCases() {
    return {
        {"none", {}},
        {"one_box", {{Rect(10, 10, 30, 20)}}},
        {"two_apart", {{Rect(5, 5, 10, 10)}, {Rect(60, 40, 30, 30)}}},
        {"overlapping", {{Rect(10, 10, 40, 40)}, {Rect(30, 30, 40, 40)}}},
        {"past_the_edges", {{Rect(-20, -20, 50, 50)}, {Rect(80, 60, 50, 50)}}},
        {"whole_area", {{Rect(-1, -1, 102, 82)}}},
        {"circle", {{Rect(20, 10, 40, 40), true}}},
        {"circle_and_box", {{Rect(0, 0, 30, 30), true}, {Rect(20, 20, 50, 10)}}},
    };
}

class CoverGeometryTest : public ::testing::TestWithParam<CoverCase> {};

// Every grid point off the pieces' edges lies on exactly one piece when it
// is outside the holes and on none inside them.
TEST_P(CoverGeometryTest, PiecesCoverTheAreaOutsideTheHolesOnce) {
    const CoverCase& c = GetParam();
    const std::vector<Rect> pieces = CoverGeometry::uncoveredPieces(kArea, c.holes);
    for (double y = 0.25; y < kArea.maxY(); y += 0.5) {
        for (double x = 0.25; x < kArea.maxX(); x += 0.5) {
            const Vec2 p(x, y);
            int covering = 0;
            for (const Rect& r : pieces) {
                covering += (x > r.minX() && x < r.maxX() && y > r.minY() && y < r.maxY()) ? 1 : 0;
            }
            const bool inHole = CoverGeometry::inHole(c.holes, p);
            bool nearRound = false;
            for (const CoverHole& h : c.holes) {
                // Round edges are followed in bands: a band of leeway there.
                const double r = h.box.size.width / 2;
                const double d = std::hypot(x - h.box.minX() - r, y - h.box.minY() - r);
                nearRound |= h.round && std::abs(d - r) < 1.5 * CoverGeometry::kRoundBand;
            }
            if (nearRound) {
                continue;
            }
            EXPECT_EQ(covering, inHole ? 0 : 1) << c.name << " at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Holes, CoverGeometryTest, ::testing::ValuesIn(coverCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoverGeometry, BoxHolesGiveFewPiecesAndRowsMerge) {
    // One hole in the middle: below, left, right, above.
    EXPECT_EQ(CoverGeometry::uncoveredPieces(kArea, {{Rect(10, 10, 30, 20)}}).size(), 4u);
    EXPECT_EQ(CoverGeometry::uncoveredPieces(kArea, {}), std::vector<Rect>{kArea});
    EXPECT_TRUE(CoverGeometry::uncoveredPieces(Rect(0, 0, 0, 10), {}).empty());
}

TEST(CoverGeometry, PointsOnAHoleEdgeAreInIt) {
    const std::vector<CoverHole> holes = {{Rect(10, 10, 20, 20)}, {Rect(50, 10, 20, 20), true}};
    EXPECT_TRUE(CoverGeometry::inHole(holes, {10, 10}));
    EXPECT_TRUE(CoverGeometry::inHole(holes, {30, 20}));
    EXPECT_FALSE(CoverGeometry::inHole(holes, {31, 20}));
    EXPECT_TRUE(CoverGeometry::inHole(holes, {60, 20}));
    // The round hole's box corner lies outside the circle.
    EXPECT_FALSE(CoverGeometry::inHole(holes, {51, 11}));
}

// --- the node on the drawn frame and in the touch order ---

constexpr int kW = 60, kH = 40;

class InvertedClippingNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(kW, kH));
        scene = Scene::create();
        Director::getInstance().setClearColor(support::kWhite);
        Director::getInstance().runWithScene(scene);
        cover = InvertedClippingNode::create();
        cover->setContentSize(Size(kW, kH));
        cover->setColor(Color3B{0, 0, 0});
        cover->setOpacity(128);
        scene->addChild(cover, 5);
    }
    void TearDown() override {
        cover.reset();
        scene.reset();
        Director::purge();
    }

    Node::Ptr hole(const Rect& box) {
        auto h = Node::create();
        h->setContentSize(box.size);
        h->setPosition(box.origin);
        cover->getStencil()->addChild(h);
        return h;
    }

    // A handler under the cover that takes every touch.
    void handlerBelow() {
        TouchHandler h;
        h.onBegan = [this](const Touch&) {
            ++reached;
            return true;
        };
        h.onMoved = h.onEnded = h.onCancelled = [](const Touch&) {};
        Director::getInstance().getTouchDispatcher().addHandler(std::move(h), 10, true);
    }

    void touch(Vec2 p) {
        auto& touches = Director::getInstance().getTouchDispatcher();
        touches.dispatch(TouchPhase::Began, p);
        touches.dispatch(TouchPhase::Ended, p);
    }

    TempDir dir;
    Scene::Ptr scene;
    InvertedClippingNode::Ptr cover;
    int reached = 0;
};

TEST_F(InvertedClippingNodeTest, TheFrameIsDarkenedExceptInTheHolesWhichAreNeverDrawn) {
    hole(Rect(10, 10, 20, 10));
    auto round = hole(Rect(36, 6, 20, 20));
    cover->setRoundHole(round, true);
    support::Surface f = support::screenshot(dir.file("cover.png"));
    const Color4B dark{127, 127, 127, 255};
    EXPECT_TRUE(support::near(support::at(f.get(), 2, 2), dark));
    EXPECT_TRUE(support::near(support::at(f.get(), 20, 15), support::kWhite));
    EXPECT_TRUE(support::near(support::at(f.get(), 46, 16), support::kWhite));
    // The round hole's box corner stays covered.
    EXPECT_TRUE(support::near(support::at(f.get(), 37, 7), dark));
    EXPECT_TRUE(support::near(support::at(f.get(), 20, 35), dark));
    // Hidden, it darkens nothing.
    cover->setVisible(false);
    f = support::screenshot(dir.file("hidden.png"));
    EXPECT_TRUE(support::near(support::at(f.get(), 2, 2), support::kWhite));
}

TEST_F(InvertedClippingNodeTest, TouchesOnTheCoverAreSwallowedAndInAHoleGoThrough) {
    hole(Rect(10, 10, 20, 10));
    handlerBelow();
    cover->setTouchPriority(-50);
    cover->setTouchBlocking(true);
    EXPECT_TRUE(cover->isTouchRegistered());
    touch({20, 15});
    EXPECT_EQ(reached, 1);
    touch({45, 30});
    EXPECT_EQ(reached, 1);
    // Hidden, or off the running scene, it takes nothing.
    cover->setVisible(false);
    touch({45, 30});
    EXPECT_EQ(reached, 2);
    cover->setVisible(true);
    cover->removeFromParent();
    EXPECT_FALSE(cover->isTouchRegistered());
    touch({45, 30});
    EXPECT_EQ(reached, 3);
    scene->addChild(cover);
    EXPECT_TRUE(cover->isTouchRegistered());
    touch({45, 30});
    EXPECT_EQ(reached, 3);
}

TEST_F(InvertedClippingNodeTest, HolesFollowTheirNodesInWindowSpace) {
    auto h = hole(Rect(0, 0, 10, 10));
    h->setScale(2);
    cover->setPosition(5, 5);
    const std::vector<CoverHole> holes = cover->holesInWindow();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0].box, Rect(5, 5, 20, 20));
    h->setVisible(false);
    EXPECT_TRUE(cover->holesInWindow().empty());
}

}  // namespace
}  // namespace platform
