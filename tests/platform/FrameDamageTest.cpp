// Which rectangles a frame redraws, from the drawing of the last frame and of
// this one, on a 320 x 320 target: what changed is inside them, what stayed
// is left out, and a picture that must not be clipped lies wholly inside one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FrameDamage.h"

namespace platform {
namespace {

constexpr int kSide = 320;

// A plain copy of picture `texture` at x, y (window pixels), size w x h;
// `scaled` makes it one that must be drawn whole.
struct Quad {
    uint64_t texture;
    float x, y, w, h;
    bool scaled = false;
};

DrawList listOf(const std::vector<Quad>& quads) {
    DrawList list;
    for (const Quad& q : quads) {
        DrawOp op;
        op.texture = q.texture;
        op.src = SDL_Rect{0, 0, static_cast<int>(q.w), static_cast<int>(q.h)};
        op.dst = SDL_FRect{q.x, q.y, q.w, q.h};
        op.clippable = !q.scaled;
        list.addCopy(op, kSide, kSide);
    }
    return list;
}

bool covered(const FrameDamage& d, int x, int y) {
    if (d.whole) {
        return true;
    }
    for (const SDL_Rect& r : d.regions) {
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
            return true;
        }
    }
    return false;
}

struct Case {
    std::string what;
    std::vector<Quad> before, now;
    std::vector<SDL_Point> redrawn;  // pixels that must be redrawn
    std::vector<SDL_Point> kept;     // pixels that must be left alone
    bool whole = false;
};

TEST(FrameDamage, RedrawsWhatChangedAndLeavesTheRest) {
    const Quad board{1, 0, 0, 320, 320};
    const Quad bubble{2, 40, 40, 30, 30};
    const Quad moved{2, 200, 200, 30, 30};
    const Quad label{3, 250, 10, 40, 20};
    const Quad other{4, 50, 50, 30, 30};
    const std::vector<Case> cases = {
        {"the same drawing",
         {board, bubble, label},
         {board, bubble, label},
         {},
         {{5, 5}, {50, 50}}},
        {"a bubble moved",
         {board, bubble, label},
         {board, moved, label},
         {{50, 50}, {210, 210}},
         {{260, 15}, {150, 300}}},
        {"a label drawn in between",
         {board, bubble},
         {board, label, bubble},
         {{260, 15}},
         {{50, 50}, {150, 150}}},
        {"two overlapping pictures swapped",
         {board, bubble, other, label},
         {board, other, bubble, label},
         {{60, 60}},
         {{260, 15}, {200, 300}}},
        {"a picture gone", {board, bubble, label}, {board, label}, {{50, 50}}, {{260, 15}}},
        {"the backdrop replaced", {board, bubble}, {Quad{9, 0, 0, 320, 320}, bubble}, {}, {}, true},
    };
    for (const Case& c : cases) {
        const FrameDamage d = damageBetween(listOf(c.before), listOf(c.now), kSide, kSide);
        EXPECT_EQ(d.whole, c.whole) << c.what;
        for (const SDL_Point& p : c.redrawn) {
            EXPECT_TRUE(covered(d, p.x, p.y)) << c.what << ": " << p.x << "," << p.y;
        }
        for (const SDL_Point& p : c.kept) {
            EXPECT_FALSE(covered(d, p.x, p.y)) << c.what << ": " << p.x << "," << p.y;
        }
        if (c.redrawn.empty() && !c.whole) {
            EXPECT_TRUE(d.regions.empty()) << c.what;
        }
    }
}

TEST(FrameDamage, RectanglesAreDisjointAndHoldUnclippedPicturesWhole) {
    // A scaled panel across the middle, a bubble moving over its left end and
    // a label changing over its right end: the panel must be redrawn whole,
    // in one rectangle, and the corners far from it stay.
    const Quad board{1, 0, 0, 320, 320};
    const Quad panel{5, 20, 140, 280, 40, true};
    const std::vector<Quad> before = {board, panel, {2, 10, 130, 30, 30}, {3, 280, 150, 30, 20}};
    const std::vector<Quad> now = {board, panel, {2, 15, 135, 30, 30}, {6, 280, 150, 30, 20}};
    const DrawList a = listOf(before), b = listOf(now);
    const FrameDamage d = damageBetween(a, b, kSide, kSide);
    ASSERT_FALSE(d.whole);
    ASSERT_FALSE(d.regions.empty());
    const SDL_Rect panelPixels{20, 140, 280, 40};
    int holding = 0;
    for (size_t i = 0; i < d.regions.size(); ++i) {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&d.regions[i], &panelPixels, &inside)) {
            EXPECT_TRUE(SDL_RectEquals(&inside, &panelPixels)) << "the panel would be clipped";
            ++holding;
        }
        for (size_t j = i + 1; j < d.regions.size(); ++j) {
            EXPECT_FALSE(SDL_HasIntersection(&d.regions[i], &d.regions[j])) << i << " and " << j;
        }
    }
    EXPECT_EQ(holding, 1);
    EXPECT_FALSE(covered(d, 5, 5));
    EXPECT_FALSE(covered(d, 300, 300));
}

}  // namespace
}  // namespace platform
