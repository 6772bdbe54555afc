// Scale factors and placements of one layout on the window sizes the game
// meets, including the -1 size that stands for the whole window.

#include <algorithm>
#include <tuple>

#include "engine/LayoutFixture.h"

namespace {

// Gives the scaling tests their own suite name on top of the shared layout fixture.
class LayoutScaleTest : public LayoutFixture {};

TEST_F(LayoutScaleTest, FactorsAndPlacementsPerWindow) {
    // A window size, the factors expected for its width and height, and the smaller of the two.
    struct Case {
        double w, h, x, y, min;
    };
    // The design size is 1080 x 1920. At 1080 x 2340 the height factor is 1.21875 and the minimum
    // stays 1; at 1536 x 2048 the width factor is about 1.422 and the height factor of about 1.067
    // is the minimum. Between them the cases let either axis be the limiting one.
    const Case cases[] = {
        {1080, 1920, 1, 1, 1},
        {720, 1280, 720.0 / 1080, 1280.0 / 1920, 720.0 / 1080},
        {1080, 2340, 1, 2340.0 / 1920, 1},
        {1536, 2048, 1536.0 / 1080, 2048.0 / 1920, 2048.0 / 1920},
    };
    const json layout = rootWith(json::array({
        {{"type", "Sprite"},
         {"id", 2},
         {"parent", 1},
         {"name", "s"},
         {"img", "box.png"},
         {"width", 200},
         {"height", 100},
         {"zorder", 1},
         {"visible", true},
         {"AnchorPointX", 0.5},
         {"AnchorPointY", 0.5},
         {"PositionTypeX", "posx"},
         {"posx", 540},
         {"PositionTypeY", "posy"},
         {"posy", 960}},
        {{"type", "Sprite"},
         {"id", 3},
         {"parent", 1},
         {"name", "bg"},
         {"img", "box.png"},
         {"isBackground", true},
         {"width", 1080},
         {"height", 1920},
         {"zorder", 0},
         {"visible", true}},
        {{"type", "Sprite"},
         {"id", 4},
         {"parent", 1},
         {"name", "bgFull"},
         {"img", "box.png"},
         {"isBackground", true},
         {"width", -1},
         {"height", -1},
         {"zorder", 0},
         {"visible", true}},
        {{"type", "Node"},
         {"id", 5},
         {"parent", 1},
         {"name", "full"},
         {"width", -1},
         {"height", -1},
         {"zorder", 0},
         {"visible", true}},
        // Placed beside "s": x = xs + 100*sx(s)/2 + w(rel)/2 + 10*m.
        {{"type", "Node"},
         {"id", 6},
         {"parent", 1},
         {"name", "rel"},
         {"width", 100},
         {"height", 100},
         {"zorder", 0},
         {"visible", true},
         {"AnchorPointX", 0.5},
         {"AnchorPointY", 0.5},
         {"PositionTypeX", "RightWithNode"},
         {"RightWithNode", 10},
         {"PosXOtherId", 2},
         {"PositionTypeY", "AlignTopWithNode"},
         {"AlignTopWithNode", 20},
         {"PosYOtherId", 1}},
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // The window has to be set before the parse, because sizes and positions are worked out
        // with the factors of that moment.
        setWindow(c.w, c.h);
        EXPECT_NEAR(UiLayoutParser::XScale, c.x, 1e-9);
        EXPECT_NEAR(UiLayoutParser::YScale, c.y, 1e-9);
        EXPECT_NEAR(UiLayoutParser::MinScale, c.min, 1e-9);
        auto root = parseJson("scale.json", layout);
        ASSERT_TRUE(root);
        const double m = c.min;
        EXPECT_EQ(root->getContentSize(), platform::Size(c.w, c.h));

        auto s = ObjectCreator::getObjectByName("s");
        ASSERT_TRUE(s);
        // Both coordinates use the smaller factor, so the layout keeps its proportions. At 1536 x
        // 2048 x becomes 540 * 1.0667 = 576, which is not the window's middle at 768.
        EXPECT_NEAR(s->getPositionX(), 540 * m, 1e-9);
        EXPECT_NEAR(s->getPositionY(), 960 * m, 1e-9);
        // The picture is 100 x 50 and the record asks for 200 x 100, which is a scale of 2 on both
        // axes before the window's factor is applied.
        EXPECT_NEAR(s->getScaleX(), 2 * m, 1e-9);
        EXPECT_NEAR(s->getScaleY(), 2 * m, 1e-9);
        // The scale and position worked out by the layout are also kept in the node's info record,
        // and they must agree with what the node itself shows.
        EXPECT_NEAR(info(s).originalX, 2 * m, 1e-9);
        EXPECT_NEAR(*info(s).posX, 540 * m, 1e-9);

        // A background takes the larger factor so that it leaves no edge uncovered. At 1536 x 2048
        // it becomes 1536 wide and about 2731 high, more than the window needs.
        const double big = std::max(c.x, c.y);
        auto bg = ObjectCreator::getObjectByName("bg");
        EXPECT_NEAR(bg->getScaleX() * 100, 1080 * big, 1e-6);
        EXPECT_NEAR(bg->getScaleY() * 50, 1920 * big, 1e-6);

        // -1 is the window's size on screen, whatever the factors.
        auto bgFull = ObjectCreator::getObjectByName("bgFull");
        // Here the axes are stretched independently: at 1536 x 2048 the 100 x 50 picture gets the
        // scales 15.36 and 40.96, so its proportions are not kept.
        EXPECT_NEAR(bgFull->getScaleX() * 100, c.w, 1e-6);
        EXPECT_NEAR(bgFull->getScaleY() * 50, c.h, 1e-6);
        auto full = ObjectCreator::getObjectByName("full");
        // A plain node has no picture to scale, so the window's size shows up directly as its
        // content size.
        EXPECT_NEAR(full->getContentSize().width, c.w, 1e-6);
        EXPECT_NEAR(full->getContentSize().height, c.h, 1e-6);

        auto rel = ObjectCreator::getObjectByName("rel");
        // Half the width of "s" is 100 units, half of the node's own is 50 and the gap is 10, all
        // times the minimum. At 720 x 1280 that is (540 + 160) * 2 / 3, about 466.67. Vertically,
        // at 1080 x 2340, the centre comes to 2340 - 50 - 20 = 2270.
        EXPECT_NEAR(rel->getPositionX(), 540 * m + 100 * m + 50 * m + 10 * m, 1e-6);
        // Top edge 20 design units below the root's top.
        EXPECT_NEAR(rel->getPositionY(), c.h - 50 * m - 20 * m, 1e-6);
    }
}

TEST_F(LayoutScaleTest, RelativePlacementSeesALaterRecordsFinalSize) {
    // "a" refers to "b", which comes later in the walk and is sized there.
    auto root = parseJson("later.json", rootWith(json::array({
                                            {{"type", "Node"},
                                             {"id", "a"},
                                             {"parent", 1},
                                             {"name", "a"},
                                             {"width", 10},
                                             {"height", 10},
                                             {"zorder", 0},
                                             {"visible", true},
                                             {"PositionTypeX", "LeftWithNode"},
                                             {"LeftWithNode", 0},
                                             {"PosXOtherId", "b"}},
                                            {{"type", "Node"},
                                             {"id", "b"},
                                             {"parent", 1},
                                             {"name", "b"},
                                             {"width", 300},
                                             {"height", 10},
                                             {"zorder", 0},
                                             {"visible", true},
                                             {"PositionTypeX", "posx"},
                                             {"posx", 500}},
                                        })));
    ASSERT_TRUE(root);
    // x = xb - wb*(1 - 0) - wa*0 - 0 with zero anchors: b has its final size
    // (made in the creation pass) but is placed only after a in this pass.
    EXPECT_DOUBLE_EQ(ObjectCreator::getObjectByName("a")->getPositionX(), 0 - 300);
    // The value shows that "a" is not placed a second time: with "b" already at 500 it would have
    // ended up at 500 - 300 = 200 instead of -300.
    EXPECT_DOUBLE_EQ(ObjectCreator::getObjectByName("b")->getPositionX(), 500);
}

TEST_F(LayoutScaleTest, AChildOfAScaledSpriteShowsAtItsLayoutSizeAndPlace) {
    // "frame" shows box.png (100 x 50) at 400 x 100 design units, so its
    // picture is scaled; its children are laid out in design units as well.
    auto sprite = [](json id, json parent, const char* name, double w, double h, double x,
                     double y) {
        // Zero anchors make the position the lower left corner, so the expected corners below can
        // be read straight from the record's numbers.
        return json{{"type", "Sprite"},  {"id", id},
                    {"parent", parent},  {"name", name},
                    {"img", "box.png"},  {"width", w},
                    {"height", h},       {"zorder", 0},
                    {"visible", true},   {"AnchorPointX", 0},
                    {"AnchorPointY", 0}, {"PositionTypeX", "posx"},
                    {"posx", x},         {"PositionTypeY", "posy"},
                    {"posy", y}};
    };
    // The second child is a plain node, whose size is its content size and not a picture's scale.
    // It starts from the same record and loses the picture, so both ways of sizing are tested
    // under one scaled parent.
    json node = sprite(4, 2, "box", 60, 40, 300, 30);
    node["type"] = "Node";
    node.erase("img");
    const json layout = rootWith(json::array({
        sprite(2, 1, "frame", 400, 100, 100, 200),
        sprite(3, 2, "fill", 380, 80, 10, 10),
        node,
    }));
    for (double w : {1080.0, 540.0}) {
        SCOPED_TRACE(w);
        // Keeping 16 : 9 makes the two window factors equal: 1 at a width of 1080 and 0.5 at 540.
        // The deviations tested here can then come only from the parent's scale.
        setWindow(w, w * 16 / 9);
        const double m = UiLayoutParser::MinScale;
        auto root = parseJson("child.json", layout);
        ASSERT_TRUE(root);
        auto frame = ObjectCreator::getObjectByName("frame");
        // Measuring from the frame's own corner takes the frame's position out of the comparison.
        const platform::Vec2 origin = frame->convertToWorldSpace({0, 0});
        for (const auto& [name, x, y, cw, ch] : {std::tuple{"fill", 10.0, 10.0, 380.0, 80.0},
                                                 std::tuple{"box", 300.0, 30.0, 60.0, 40.0}}) {
            SCOPED_TRACE(name);
            auto child = ObjectCreator::getObjectByName(name);
            ASSERT_TRUE(child);
            const platform::Size size = child->getContentSize();
            const platform::Vec2 low = child->convertToWorldSpace({0, 0});
            // The content size is in the child's own unscaled units. Converting the far corner to
            // world space applies the scales of the child and its ancestors, so the difference
            // between the corners is the size on screen.
            const platform::Vec2 high = child->convertToWorldSpace({size.width, size.height});
            // The frame is scaled by 400 / 100 = 4 across and 100 / 50 = 2 upwards. If the
            // children simply inherited that, "fill" would start at 40 and 20 instead of 10 and 10
            // in the full-size window.
            EXPECT_NEAR(low.x - origin.x, x * m, 1e-6);
            EXPECT_NEAR(low.y - origin.y, y * m, 1e-6);
            // At a width of 540 the factor is 0.5, so "fill" has to measure 190 x 40 and "box" 30
            // x 20 on screen.
            EXPECT_NEAR(high.x - low.x, cw * m, 1e-6);
            EXPECT_NEAR(high.y - low.y, ch * m, 1e-6);
        }
    }
}

}  // namespace
