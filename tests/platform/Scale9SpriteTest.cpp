/*
 * Checks how a picture is cut into up to nine parts and stretched to a chosen size, first as
 * numbers and then as pixels. The slice tests build a sprite from bare geometry, set its preferred
 * size and compare what slices() returns with a table worked out by hand. The drawing test puts
 * sprites into the headless fixture's scene, renders a frame and probes its colours. Parts are
 * measured in picture pixels from the top, destinations in points from the bottom, so the first
 * row of parts has the highest y.
 */
#include "platform/Scale9Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTestSupport.h"

namespace platform {
namespace {

using namespace testsupport;

// A frame without a texture: slicing needs only its geometry.
SpriteFrame::Ptr frameOf(const Rect& rect, const Vec2& offset, const Size& original) {
    // The false marks the picture as stored upright; the drawing test passes true for a turned
    // one.
    return SpriteFrame::create(nullptr, rect, false, offset, original);
}

struct SliceCase {
    const char* name;
    // The size before trimming. The insets are measured in it, not in the trimmed rectangle.
    Size original;
    Rect trimmed;  // in the texture; the trim lies at the centre plus offset
    Vec2 offset;
    // The stretchable middle, not the four margins: (4, 2, 20, 10) in a 30 x 20 picture leaves
    // caps of 4 left, 6 right, 2 above and 8 below. An empty rectangle means the middle third.
    Rect insets;
    Size shown;
    std::vector<Scale9Sprite::Slice> expected;  // rows from the top, left to right
};

// Compares with a tolerance because shrunken caps and stretched bands come from divisions, which
// need not give exact doubles.
bool sameSlice(const Scale9Sprite::Slice& a, const Scale9Sprite::Slice& b) {
    auto eq = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return eq(a.part.x0, b.part.x0) && eq(a.part.y0, b.part.y0) && eq(a.part.x1, b.part.x1) &&
           eq(a.part.y1, b.part.y1) && eq(a.dest.minX(), b.dest.minX()) &&
           eq(a.dest.minY(), b.dest.minY()) && eq(a.dest.size.width, b.dest.size.width) &&
           eq(a.dest.size.height, b.dest.size.height);
}

// Eight %g numbers take at most 13 characters each, 104 in all, and the fixed text 23, so the
// buffer holds the longest result.
std::string describe(const Scale9Sprite::Slice& s) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "part (%g,%g)-(%g,%g) dest (%g,%g %gx%g)", s.part.x0, s.part.y0,
                  s.part.x1, s.part.y1, s.dest.minX(), s.dest.minY(), s.dest.size.width,
                  s.dest.size.height);
    return buf;
}

// The first four numbers are two corners in the picture; the last four are an origin and a size in
// the sprite.
Scale9Sprite::Slice slice(double px0, double py0, double px1, double py1, double x, double y,
                          double w, double h) {
    return {PicturePart{px0, py0, px1, py1}, Rect(x, y, w, h)};
}

TEST(Scale9SliceTest, PartsStretchBetweenTheCaps) {
    // Stretched: 100 - 10 - 10 leaves 80 for the middle column, 60 - 20 leaves 40 for the middle
    // row. Narrower: caps of 10 + 10 must fit in 12, so they shrink by 0.6 to 6 each and the
    // middle column yields no slices, leaving six. Trimmed: the middle band grows from 10 to 40,
    // so the picture's rows 8..10 become 8 high, at y 42..50; the picture ends above the bottom
    // caps, so that row is absent.
    const std::vector<SliceCase> cases = {
        {"stretched",
         Size(30, 30),
         Rect(0, 0, 30, 30),
         Vec2(),
         Rect(10, 10, 10, 10),
         Size(100, 60),
         {slice(0, 0, 10, 10, 0, 50, 10, 10), slice(10, 0, 20, 10, 10, 50, 80, 10),
          slice(20, 0, 30, 10, 90, 50, 10, 10), slice(0, 10, 10, 20, 0, 10, 10, 40),
          slice(10, 10, 20, 20, 10, 10, 80, 40), slice(20, 10, 30, 20, 90, 10, 10, 40),
          slice(0, 20, 10, 30, 0, 0, 10, 10), slice(10, 20, 20, 30, 10, 0, 80, 10),
          slice(20, 20, 30, 30, 90, 0, 10, 10)}},
        {"uneven caps",
         Size(30, 20),
         Rect(0, 0, 30, 20),
         Vec2(),
         Rect(4, 2, 20, 10),
         Size(50, 40),
         {slice(0, 0, 4, 2, 0, 38, 4, 2), slice(4, 0, 24, 2, 4, 38, 40, 2),
          slice(24, 0, 30, 2, 44, 38, 6, 2), slice(0, 2, 4, 12, 0, 8, 4, 30),
          slice(4, 2, 24, 12, 4, 8, 40, 30), slice(24, 2, 30, 12, 44, 8, 6, 30),
          slice(0, 12, 4, 20, 0, 0, 4, 8), slice(4, 12, 24, 20, 4, 0, 40, 8),
          slice(24, 12, 30, 20, 44, 0, 6, 8)}},
        {"narrower than the caps: they shrink, the middle goes",
         Size(30, 30),
         Rect(0, 0, 30, 30),
         Vec2(),
         Rect(10, 10, 10, 10),
         Size(12, 30),
         {slice(0, 0, 10, 10, 0, 20, 6, 10), slice(20, 0, 30, 10, 6, 20, 6, 10),
          slice(0, 10, 10, 20, 0, 10, 6, 10), slice(20, 10, 30, 20, 6, 10, 6, 10),
          slice(0, 20, 10, 30, 0, 0, 6, 10), slice(20, 20, 30, 30, 6, 0, 6, 10)}},
        {"no insets: the middle third",
         Size(30, 30),
         Rect(0, 0, 30, 30),
         Vec2(),
         Rect(),
         Size(30, 60),
         {slice(0, 0, 10, 10, 0, 50, 10, 10), slice(10, 0, 20, 10, 10, 50, 10, 10),
          slice(20, 0, 30, 10, 20, 50, 10, 10), slice(0, 10, 10, 20, 0, 10, 10, 40),
          slice(10, 10, 20, 20, 10, 10, 10, 40), slice(20, 10, 30, 20, 20, 10, 10, 40),
          slice(0, 20, 10, 30, 0, 0, 10, 10), slice(10, 20, 20, 30, 10, 0, 10, 10),
          slice(20, 20, 30, 30, 20, 0, 10, 10)}},
        // The 20 x 10 picture lies at x 5..25, y 2..12 (from the top) of 30 x 30:
        // offset (0, 8) moves it up from the centre's y 10..20. Its rows 8..10
        // fall into the stretched middle band.
        {"trimmed",
         Size(30, 30),
         Rect(40, 0, 20, 10),
         Vec2(0, 8),
         Rect(10, 10, 10, 10),
         Size(100, 60),
         {slice(0, 0, 5, 8, 5, 50, 5, 8), slice(5, 0, 15, 8, 10, 50, 80, 8),
          slice(15, 0, 20, 8, 90, 50, 5, 8), slice(0, 8, 5, 10, 5, 42, 5, 8),
          slice(5, 8, 15, 10, 10, 42, 80, 8), slice(15, 8, 20, 10, 90, 42, 5, 8)}},
    };
    for (const auto& c : cases) {
        auto sprite =
            Scale9Sprite::createWithSpriteFrame(frameOf(c.trimmed, c.offset, c.original), c.insets);
        // Until a preferred size is set, the sprite has the untrimmed size of its frame.
        EXPECT_EQ(sprite->getContentSize(), c.original) << c.name;
        sprite->setPreferredSize(c.shown);
        const auto got = sprite->slices();
        // Must be an ASSERT: the loop below indexes expected by the length of got.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(sameSlice(got[i], c.expected[i]))
                << c.name << " slice " << i << ": " << describe(got[i]) << " expected "
                << describe(c.expected[i]);
        }
    }
}

TEST(Scale9SliceTest, NothingToDrawWithoutFrameOrSize) {
    auto empty = Scale9Sprite::create();
    EXPECT_TRUE(empty->slices().empty());
    // The missing name has to be reported on stdout, and the sprite still has to exist, just
    // without a frame.
    testing::internal::CaptureStdout();
    auto missing = Scale9Sprite::createWithSpriteFrameName("missing.png");
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(missing->getSpriteFrame(), nullptr);
    auto zero = Scale9Sprite::createWithSpriteFrame(
        frameOf(Rect(0, 0, 30, 30), Vec2(), Size(30, 30)), Rect(10, 10, 10, 10));
    // One zero side is enough to leave nothing to draw, whatever the other is.
    zero->setPreferredSize(Size(0, 40));
    EXPECT_TRUE(zero->slices().empty());
}

class Scale9SpriteTest : public HeadlessFixture {};

// A 9 x 9 picture: red 3 x 3 corners, green edges, blue middle.
Surface ninePatch() {
    // The green fill comes first; the edges are what the corners and the middle leave uncovered.
    Surface s = newSurface(9, 9, kGreen);
    for (int x : {0, 6}) {
        for (int y : {0, 6}) {
            fillRect(s.get(), x, y, 3, 3, kRed);
        }
    }
    fillRect(s.get(), 3, 3, 3, 3, kBlue);
    return s;
}

TEST_F(Scale9SpriteTest, DrawsCornersEdgesAndMiddleUprightAndTurned) {
    Surface picture = ninePatch();
    savePng(picture.get(), "patch.png");
    // The same picture stored turned 90 degrees clockwise at (2, 1) of a sheet.
    Surface sheet = newSurface(16, 16);
    for (int oy = 0; oy < 9; ++oy) {
        for (int ox = 0; ox < 9; ++ox) {
            // Clockwise turning sends picture pixel (ox, oy) to column 8 - oy, row ox. The top
            // left (0, 0) lands at (10, 1) of the sheet and the top right (8, 0) at (10, 9).
            setPixel(sheet.get(), 2 + (9 - 1 - oy), 1 + ox, getPixel(picture.get(), ox, oy));
        }
    }
    savePng(sheet.get(), "sheet.png");
    auto sheetTexture = director().getTextureCache().addImage("sheet.png");
    ASSERT_TRUE(sheetTexture);

    std::vector<std::pair<const char*, Scale9Sprite::Ptr>> sprites = {
        {"upright", Scale9Sprite::create("patch.png", Rect(3, 3, 3, 3))},
        {"turned",
         Scale9Sprite::createWithSpriteFrame(
             SpriteFrame::create(sheetTexture, Rect(2, 1, 9, 9), true, Vec2(), Size(9, 9)),
             Rect(3, 3, 3, 3))},
    };
    for (auto& [name, sprite] : sprites) {
        // Takes the previous sprite out, so that the pixels and the draw count below belong to one
        // sprite.
        scene->removeAllChildren();
        EXPECT_EQ(sprite->getContentSize(), Size(9, 9)) << name;
        sprite->setPreferredSize(Size(30, 20));
        // Anchored at its corner, the scaled sprite spans x 2..62 and y 4..44, which the probes
        // below rely on.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(2, 4);
        sprite->setScale(2);  // 60 x 40 points; the corners are 6 x 6
        scene->addChild(sprite);
        Surface shot = frame();
        struct Probe {
            int x, y;
            Color4B colour;
        };
        // The corners cover x 2..8 and 56..62, y 4..10 and 38..44, and the middle lies between
        // them. The two black probes, at x 1 and y 45, sit just outside the sprite.
        for (const Probe& p :
             {Probe{4, 6, kRed}, Probe{59, 6, kRed}, Probe{4, 41, kRed}, Probe{59, 41, kRed},
              Probe{4, 24, kGreen}, Probe{59, 24, kGreen}, Probe{32, 6, kGreen},
              Probe{32, 41, kGreen}, Probe{20, 18, kBlue}, Probe{44, 30, kBlue},
              Probe{32, 24, kBlue}, Probe{1, 24, kBlack}, Probe{32, 45, kBlack}}) {
            EXPECT_TRUE(near(at(shot.get(), p.x, p.y), p.colour))
                << name << " at (" << p.x << ", " << p.y << ")";
        }
        // Nine quads of one texture are one draw.
        EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 1) << name;
    }
}

}  // namespace
}  // namespace platform
