/*
 * Builds the atlas definitions for the level map and paints their frames with cairo. mapAtlas
 * collects frames, each a file name, a size and a drawing callback, and painting happens only when
 * a callback runs. A map piece is painted as ground, then road, then decorations. Neighbouring
 * pieces agree at their seams because ground colour, road colour and road position depend only on
 * the height in the whole map. That height grows upwards from the bottom of piece 0 while cairo's
 * y grows downwards, so a picture row y lies at piece * kPieceH + kPieceH - y.
 */
#include "MapArt.h"

#include "CairoHandles.h"
#include "Color.h"
#include "Effects.h"
#include "IconArt.h"
#include "Shapes.h"
#include "UiArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace picgen {

namespace {

using namespace shapes;

constexpr double kPi = 3.14159265358979323846;
constexpr int kPieceW = 1080;
constexpr int kPieceH = 1000;
constexpr int kPieces = 8;

// The road, in map units with y up from the map's bottom. The level places
// of the map's layout sit on it: level i at y = 300 + (i - 1) * 350.
double roadX(double y) {
    // One level step of 350 is a quarter turn of the sine, so the road runs centre, right, centre,
    // left: y = 300 gives 540, 650 gives 840, 1000 gives 540 and 1350 gives 240. The centre line
    // therefore stays between 240 and 840.
    return 540 + 300 * std::sin((y - 300) / 350.0 * kPi * 0.5);
}

// The look of one piece. kThemes fills it by position, so the field order matters. dark colours
// the ground patches, pines chooses pineTree over roundTree, snow adds white caps and a pale road,
// and water adds the lake.
struct Theme {
    Rgb ground, dark, leaf, flower;
    bool pines, snow, water;
};

// One look per piece, bottom to top: meadow, forest, autumn, shore, desert,
// candy hills, snow, starry heights.
const Theme kThemes[kPieces] = {
    {Rgb::hex(0x8fd45a), Rgb::hex(0x5ea838), Rgb::hex(0x3f8f2e), Rgb::hex(0xff7fa8), false, false,
     false},
    {Rgb::hex(0x6cbf55), Rgb::hex(0x3e8c3a), Rgb::hex(0x2c6e34), Rgb::hex(0xfff27a), true, false,
     false},
    {Rgb::hex(0xd9b85a), Rgb::hex(0xb78a3a), Rgb::hex(0xe0702a), Rgb::hex(0xffd24a), false, false,
     false},
    {Rgb::hex(0xf2dc9a), Rgb::hex(0xd8b870), Rgb::hex(0x3fae6a), Rgb::hex(0xff9a6a), false, false,
     true},
    {Rgb::hex(0xf0c27a), Rgb::hex(0xd39a52), Rgb::hex(0x6aa84a), Rgb::hex(0xff6a4a), false, false,
     false},
    {Rgb::hex(0xf3a8d0), Rgb::hex(0xd77fb2), Rgb::hex(0x9a6ad8), Rgb::hex(0xfff0a0), false, false,
     false},
    {Rgb::hex(0xe4f2ff), Rgb::hex(0xb8d6ee), Rgb::hex(0x3c7a6a), Rgb::hex(0x9fd8ff), true, true,
     false},
    {Rgb::hex(0x7d86d8), Rgb::hex(0x5a5fb0), Rgb::hex(0x3b3f8a), Rgb::hex(0xfff2a0), true, true,
     false},
};

// A small fixed generator: the same map on every build.
struct Lcg {
    // The state wraps modulo 2^32 by unsigned arithmetic, which the generator relies on. next()
    // drops the low 8 bits, the least random ones of such a generator, and divides the remaining
    // 24 by 2^24, so the result is at least 0 and below 1.
    uint32_t s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    }
};

// Ground colour at map height y: the themes blend into each other across
// the seams, so the stacked pieces read as one picture.
Rgb groundAt(double y, bool dark) {
    // t counts pieces from the middle of piece 0, so a whole t means the middle of a piece and its
    // pure theme. The blend fills only the central part of each step: y = 687.5 gives t = 0.1875
    // and f = 0, the seam at y = 1000 gives f = 0.5, and y = 1312.5 gives f = 1.
    const double t = std::clamp(y / kPieceH - 0.5, 0.0, kPieces - 1.0);
    const int a = static_cast<int>(std::floor(t));
    // At the top t reaches 7, the last index, and the min keeps b inside kThemes.
    const int b = std::min(a + 1, kPieces - 1);
    const double f = std::clamp((t - a) * 1.6 - 0.3, 0.0, 1.0);
    return dark ? mix(kThemes[a].dark, kThemes[b].dark, f)
                : mix(kThemes[a].ground, kThemes[b].ground, f);
}

Rgb roadAt(double y) {
    // The same blend as in groundAt, so road and ground change over the same stretch. Keep the two
    // formulas equal. Between pieces 5 and 6 the sandy road turns pale from y = 5687.5 to 6312.5.
    const double t = std::clamp(y / kPieceH - 0.5, 0.0, kPieces - 1.0);
    const int a = static_cast<int>(std::floor(t));
    const int b = std::min(a + 1, kPieces - 1);
    const double f = std::clamp((t - a) * 1.6 - 0.3, 0.0, 1.0);
    auto look = [](int i) { return kThemes[i].snow ? Rgb::hex(0xf4f7ff) : Rgb::hex(0xf3d9a0); };
    return mix(look(a), look(b), f);
}

void drawGround(cairo_t* cr, int piece) {
    const double base = piece * kPieceH;
    // The gradient runs from the bottom edge to the top, so offset 0 is the lowest map height.
    // Stop 12 of one piece and stop 0 of the next ask groundAt for the same height, which makes
    // the colours meet.
    PatternPtr g(cairo_pattern_create_linear(0, kPieceH, 0, 0));
    for (int i = 0; i <= 12; ++i) {
        addStop(g.get(), i / 12.0, groundAt(base + kPieceH * i / 12.0, false));
    }
    cairo_set_source(cr, g.get());
    cairo_paint(cr);
    // Soft patches of darker ground.
    Lcg r{static_cast<uint32_t>(piece * 977 + 13)};
    // Each patch takes four numbers from the generator, in the order x, y, rx, ry. Adding or
    // moving a draw shifts all the patches after it.
    for (int i = 0; i < 14; ++i) {
        const double x = r.next() * kPieceW, y = 80 + r.next() * (kPieceH - 160);
        const double rx = 90 + r.next() * 140, ry = rx * (0.35 + r.next() * 0.2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, ry / rx);
        PatternPtr p(cairo_pattern_create_radial(0, 0, 0, 0, 0, rx));
        // Both stops use the same colour and only the alpha falls to 0, so a patch has no visible
        // edge.
        addStop(p.get(), 0, groundAt(base + kPieceH - y, true), 0.45);
        addStop(p.get(), 1, groundAt(base + kPieceH - y, true), 0.0);
        cairo_set_source(cr, p.get());
        cairo_arc(cr, 0, 0, rx, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawWater(cairo_t* cr) {
    // A lake on the left of the shore piece, away from the road.
    cairo_save(cr);
    // Cairo fixes path points when they are added, so the ellipse survives the restore, and the
    // shore line is then stroked with an even width instead of a squashed one. The lake reaches x
    // = 400 at most, while the road stays right of 690 at these heights. That gap matters because
    // the lake is painted after the road.
    cairo_translate(cr, 170, 640);
    cairo_scale(cr, 1, 0.62);
    cairo_arc(cr, 0, 0, 230, 0, 2 * kPi);
    cairo_restore(cr);
    PatternPtr w(cairo_pattern_create_linear(0, 480, 0, 800));
    addStop(w.get(), 0, Rgb::hex(0x7fd4f5));
    addStop(w.get(), 1, Rgb::hex(0x2f8fd0));
    cairo_set_source(cr, w.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 10);
    setSource(cr, Rgb::hex(0xfff3c8));
    cairo_stroke(cr);
    setSource(cr, palette::kWhite, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 90 + i * 40, 580 + i * 35);
        cairo_line_to(cr, 150 + i * 40, 580 + i * 35);
        cairo_stroke(cr);
    }
}

// The flat shadow at a tree's foot: an ellipse of radius r, squashed by `flat`.
void footShadow(cairo_t* cr, double x, double y, double r, double flat) {
    setSource(cr, palette::kShadow, 0.22);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, flat);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
}

// (x, y) is the foot of the tree and s its scale; the crown's top lies 1.45 * s above the foot.
void roundTree(cairo_t* cr, double x, double y, double s, const Theme& t) {
    footShadow(cr, x, y + s * 0.05, s * 0.7, 0.35);
    roundedRect(cr, x - s * 0.09, y - s * 0.55, s * 0.18, s * 0.6, s * 0.05);
    setSource(cr, Rgb::hex(0x8a5a2e));
    cairo_fill(cr);
    const double cy = y - s * 0.85;
    cairo_new_path(cr);
    cairo_arc(cr, x - s * 0.28, cy + s * 0.1, s * 0.38, 0, 2 * kPi);
    // Without a new sub-path cairo would join the circles with straight lines, which the outline
    // would show.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 0.28, cy + s * 0.1, s * 0.38, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, cy - s * 0.15, s * 0.45, 0, 2 * kPi);
    PatternPtr p(cairo_pattern_create_radial(x - s * 0.2, cy - s * 0.35, s * 0.05, x, cy, s * 0.8));
    addStop(p.get(), 0, lighten(t.leaf, 0.35));
    addStop(p.get(), 1, darken(t.leaf, 0.2));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.04);
    setSource(cr, darken(t.leaf, 0.45));
    cairo_stroke(cr);
    if (t.snow) {
        cairo_arc(cr, x, cy - s * 0.35, s * 0.28, kPi, 2 * kPi);
        setSource(cr, palette::kWhite, 0.9);
        cairo_fill(cr);
    }
}

void pineTree(cairo_t* cr, double x, double y, double s, const Theme& t) {
    footShadow(cr, x, y + s * 0.05, s * 0.55, 0.3);
    cairo_rectangle(cr, x - s * 0.07, y - s * 0.3, s * 0.14, s * 0.32);
    setSource(cr, Rgb::hex(0x7a4a24));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double base = y - s * 0.25 - i * s * 0.42, w = s * (0.55 - i * 0.12);
        cairo_move_to(cr, x - w, base);
        cairo_line_to(cr, x + w, base);
        cairo_line_to(cr, x, base - s * 0.62);
        cairo_close_path(cr);
        setSource(cr, i % 2 ? darken(t.leaf, 0.08) : t.leaf);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, s * 0.035);
        setSource(cr, darken(t.leaf, 0.45));
        cairo_stroke(cr);
        if (t.snow) {
            // At 0.34 * s above its base a tier has narrowed to 1 - 0.34 / 0.62, about 0.45 of w,
            // so the cap's lower corners lie on the slopes. Change the three factors together.
            cairo_move_to(cr, x - w * 0.45, base - s * 0.34);
            cairo_line_to(cr, x + w * 0.45, base - s * 0.34);
            cairo_line_to(cr, x, base - s * 0.62);
            cairo_close_path(cr);
            setSource(cr, palette::kWhite, 0.95);
            cairo_fill(cr);
        }
    }
}

void flower(cairo_t* cr, double x, double y, double s, const Rgb& c) {
    // Petals sit 72 degrees apart and overlap; the gold centre comes last to cover the place where
    // they meet.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        cairo_arc(cr, x + std::cos(a) * s * 0.5, y + std::sin(a) * s * 0.5, s * 0.42, 0, 2 * kPi);
        setSource(cr, c);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, s * 0.35, 0, 2 * kPi);
    setSource(cr, palette::kGold);
    cairo_fill(cr);
}

void rock(cairo_t* cr, double x, double y, double s) {
    // From kPi to 2 * kPi is the upper half, as y points down. The scale is undone before the
    // stroke to keep the outline evenly thick, and closing the path draws the flat base.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.65);
    cairo_arc(cr, 0, 0, s, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    setSource(cr, Rgb::hex(0xa9a3a0));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    setSource(cr, Rgb::hex(0x6e6560));
    cairo_stroke(cr);
}

void starSky(cairo_t* cr, Lcg& r) {
    // Uses the caller's generator, four numbers per star, so changing the count also moves the
    // trees, flowers and rocks placed afterwards.
    for (int i = 0; i < 60; ++i) {
        const double x = r.next() * kPieceW, y = r.next() * kPieceH * 0.8;
        star(cr, x, y, 6 + r.next() * 8, 3, 4);
        setSource(cr, palette::kWhite, 0.55 + r.next() * 0.4);
        cairo_fill(cr);
    }
}

// Trees, flowers and rocks, kept off the road and inside the piece.
void drawDecorations(cairo_t* cr, int piece) {
    const Theme& t = kThemes[piece];
    Lcg r{static_cast<uint32_t>(piece * 7919 + 101)};
    if (piece == kPieces - 1) {
        starSky(cr, r);
    }
    if (t.water) {
        drawWater(cr);
    }
    struct Item {
        double x, y, s;
        int kind;
    };
    Item items[64];
    int n = 0;
    // Places are drawn at random and rejected when unsuitable. The limit of 400 tries guarantees
    // an end even if few places fit, and n < 64 keeps the writes inside items.
    for (int tries = 0; tries < 400 && n < 64; ++tries) {
        const double x = 40 + r.next() * (kPieceW - 80);
        const double y = 150 + r.next() * (kPieceH - 190);
        const double mapY = piece * kPieceH + (kPieceH - y);
        // The distance to the road is taken sideways at the item's foot: 170 from the centre line
        // leaves about 118 beyond the road's edge. Dividing by 0.62 undoes the lake's squash, so
        // 290 is its radius of 230 plus a margin of 60. A foot at (170, 800) gives 258 and is
        // rejected.
        if (std::fabs(x - roadX(mapY)) < 170 ||
            (t.water && std::hypot(x - 170, (y - 640) / 0.62) < 290)) {
            continue;
        }
        // Half of the items become trees, three tenths flowers and the rest rocks.
        const double pick = r.next();
        items[n++] = {x, y, 0, pick < 0.5 ? 0 : pick < 0.8 ? 1 : 2};
    }
    // Back to front, so lower items overlap higher ones.
    std::sort(items, items + n, [](const Item& a, const Item& b) { return a.y < b.y; });
    for (int i = 0; i < n; ++i) {
        const Item& it = items[i];
        // Drawn for every item, even one that is no tree, and after the sort, so sizes follow the
        // painting order.
        const double s = 70 + r.next() * 50;
        if (it.kind == 0) {
            if (t.pines) {
                pineTree(cr, it.x, it.y, s * 1.1, t);
            } else {
                roundTree(cr, it.x, it.y, s, t);
            }
        } else if (it.kind == 1) {
            flower(cr, it.x, it.y, 11 + r.next() * 5, t.flower);
        } else {
            rock(cr, it.x, it.y, 22 + r.next() * 16);
        }
    }
}

// The road through the whole map, drawn in this piece's window.
void drawRoad(cairo_t* cr, int piece) {
    const double base = piece * kPieceH;
    auto path = [&] {
        cairo_new_path(cr);
        // The path runs 60 past both edges of the piece, more than half the widest stroke (52), so
        // the round ends stay out of the picture. All values are whole numbers, so the comparison
        // with the start below is exact.
        for (double y = base - 60; y <= base + kPieceH + 60; y += 8) {
            const double py = kPieceH - (y - base);
            if (y == base - 60) {
                cairo_move_to(cr, roadX(y), py);
            } else {
                cairo_line_to(cr, roadX(y), py);
            }
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke consumes the path, so it is rebuilt for every pass. Wide passes come first: the 84
    // surface leaves a brown rim of 8 on each side of the 100 one.
    path();
    cairo_set_line_width(cr, 104);
    setSource(cr, palette::kShadow, 0.18);
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    cairo_stroke(cr);
    cairo_restore(cr);
    path();
    cairo_set_line_width(cr, 100);
    setSource(cr, Rgb::hex(0xa5713e));
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 84);
    // The road's colour blends across the seams like the ground.
    PatternPtr road(cairo_pattern_create_linear(0, kPieceH, 0, 0));
    for (int i = 0; i <= 12; ++i) {
        addStop(road.get(), i / 12.0, roadAt(base + kPieceH * i / 12.0));
    }
    cairo_set_source(cr, road.get());
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 10);
    // The round caps add 5 at each end, so a dash looks 36 long with a gap of 24.
    const double dash[] = {26, 34};
    cairo_set_dash(cr, dash, 2, base * 0.0);
    setSource(cr, palette::kWhite, 0.75);
    cairo_stroke(cr);
    // The dash pattern is lasting state; left on, it would break up the outlines of the
    // decorations drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// piece counts from 0 while the file names count from 1. The lambda copies piece because it runs
// after this call has returned. Its order is fixed: the ground paints the whole canvas and would
// wipe out anything drawn earlier.
FrameDef subMap(int piece) {
    return {"ditu_" + std::to_string(piece + 1) + ".png", kPieceW, kPieceH,
            [piece](cairo_t* cr, int, int) {
                drawGround(cr, piece);
                drawRoad(cr, piece);
                drawDecorations(cr, piece);
            }};
}

// A level's disc on the road: lit (blue, numbered by the label above it) or
// locked (grey).
void levelDisc(cairo_t* cr, double size, bool lit) {
    const double cx = size / 2, cy = size / 2, r = size * 0.42;
    effects::softShadow(
        cr, [&](cairo_t* c) { cairo_arc(c, cx, cy + size * 0.05, r, 0, 2 * kPi); }, 0, size * 0.02,
        size * 0.05, palette::kShadow, 0.4);
    // The rim disc has radius 0.47 * size and the face 0.41 * size, so a ring of 0.06 * size
    // shows. With the outline it ends at 0.4825 * size, just inside the canvas.
    cairo_arc(cr, cx, cy, r + size * 0.05, 0, 2 * kPi);
    setSource(cr, lit ? palette::kGold : Rgb::hex(0xd8d2c8));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.025);
    setSource(cr, lit ? palette::kGoldDark : Rgb::hex(0x8a847c));
    cairo_stroke(cr);
    const Rgb face = lit ? palette::kBlue : Rgb::hex(0x9c968e);
    cairo_arc(cr, cx, cy, r - size * 0.01, 0, 2 * kPi);
    PatternPtr p(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r));
    addStop(p.get(), 0, lighten(face, 0.45));
    addStop(p.get(), 0.7, face);
    addStop(p.get(), 1, darken(face, 0.2));
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    effects::gloss(cr, cx, cy - r * 0.45, r * 0.6, r * 0.32, 0, 0.5);
    if (!lit) {
        // A small padlock at the lower right; the number stays readable.
        cairo_save(cr);
        // Maps a box of size x size onto the part from 0.56 to 0.96 of the disc's canvas, 100.8 to
        // 172.8 for size 180.
        cairo_translate(cr, size * 0.56, size * 0.56);
        cairo_scale(cr, 0.4, 0.4);
        art::drawLock(cr, size);
        cairo_restore(cr);
    }
}

void timeBoard(cairo_t* cr, int w, int h) {
    // The inset of 3 holds the outer half of the 4 wide outline. A radius of half the height makes
    // both ends semicircles.
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
    setSource(cr, Rgb::hex(0x3a1e0c), 0.72);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    setSource(cr, palette::kCream, 0.8);
    cairo_stroke(cr);
}

void envelope(cairo_t* cr, double cx, double cy, double s) {
    roundedRect(cr, cx - s * 0.5, cy - s * 0.33, s, s * 0.66, s * 0.06);
    setSource(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.06);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    // The flap is an open line from the top corners to just below the middle, stroked with the
    // brown and the width still set from the outline.
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.3);
    cairo_line_to(cr, cx, cy + s * 0.06);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.3);
    cairo_stroke(cr);
}

void markButton(cairo_t* cr, double size, const Rgb& color, bool mail) {
    art::drawRoundButton(cr, size, color, false);
    if (mail) {
        envelope(cr, size / 2, size * 0.47, size * 0.5);
        return;
    }
    heart(cr, size / 2, size * 0.47, size * 0.46);
    setSource(cr, palette::kRed);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.04);
    setSource(cr, palette::kWhite);
    cairo_stroke(cr);
}

void playerFrame(cairo_t* cr, double size) {
    const double c = size / 2, r = size * 0.42;
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    setSource(cr, Rgb::hex(0xbfe3ff));
    cairo_fill(cr);
    // A plain figure: head and shoulders.
    cairo_arc(cr, c, c - r * 0.18, r * 0.36, 0, 2 * kPi);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
    // The lower ends of the shoulders stick out of the disc, 1.10 * r from the centre, and the
    // ring drawn afterwards hides them. For size 120 they lie at 55.5 and the ring ends at 55.8,
    // so a thinner ring would uncover them.
    cairo_arc(cr, c, c + r * 0.85, r * 0.7, kPi, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_line_width(cr, size * 0.09);
    setSource(cr, palette::kGold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.03);
    setSource(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

void mapBar(cairo_t* cr, int w, int h) {
    PatternPtr g(cairo_pattern_create_linear(0, 0, 0, h));
    addStop(g.get(), 0, Rgb::hex(0x7b4a22));
    addStop(g.get(), 1, Rgb::hex(0x5a3214));
    // Starting 40 above the canvas with a radius of 40 puts the upper round corners out of sight.
    // The bottom lies at h - 6, which leaves room for the outer 4 of the outline.
    roundedRect(cr, 0, -40, w, h + 40 - 6, 40);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 8);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
}

}  // namespace

// n must be 1 to 8, as n - 1 becomes the index into kThemes. Each atlas holds its map piece; the
// first one adds seven smaller frames and turns trim on.
AtlasDef mapAtlas(int n) {
    AtlasDef def;
    def.baseName = "ditu" + std::to_string(n);
    def.trim = false;
    def.frames.push_back(subMap(n - 1));
    if (n == 1) {
        def.trim = true;
        def.frames.push_back({"map_level_lit.png", 180, 180,
                              [](cairo_t* cr, int w, int) { levelDisc(cr, w, true); }});
        def.frames.push_back({"map_level_locked.png", 180, 180,
                              [](cairo_t* cr, int w, int) { levelDisc(cr, w, false); }});
        def.frames.push_back({"map_timeboard.png", 220, 72, timeBoard});
        def.frames.push_back({"map_btn_mail.png", 150, 150, [](cairo_t* cr, int w, int) {
                                  markButton(cr, w, palette::kOrange, true);
                              }});
        def.frames.push_back({"map_btn_sendlife.png", 150, 150, [](cairo_t* cr, int w, int) {
                                  markButton(cr, w, palette::kPink, false);
                              }});
        def.frames.push_back({"map_player_frame.png", 120, 120,
                              [](cairo_t* cr, int w, int) { playerFrame(cr, w); }});
        def.frames.push_back({"map_topbar.png", 960, 170, mapBar});
    }
    return def;
}

}  // namespace picgen
