/*
 * Describes the shop's pictures as a list of names, sizes and drawing callbacks; nothing is
 * painted until a callback is run with a cairo context. drawPack picks the scene for a pack number
 * and composes it from heap, pouch and chest, whose coins are placed through coinAt. Measures are
 * fractions of the picture or object size, so the art scales with it. Parts are painted from back
 * to front, so the order of the calls decides what covers what.
 */
#include "ShopArt.h"

#include "CairoHandles.h"
#include "Color.h"
#include "Effects.h"
#include "IconArt.h"
#include "Shapes.h"

#include <cmath>
#include <string>

namespace picgen {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kPackWidth = 200;
constexpr int kPackHeight = 170;

void verticalFill(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    PatternPtr p(cairo_pattern_create_linear(0, y0, 0, y1));
    addStop(p.get(), 0.0, top);
    addStop(p.get(), 1.0, bottom);
    // cairo holds its own reference to the source, so the gradient outlives p and stays in use
    // until another source is set.
    cairo_set_source(cr, p.get());
}

// One coin of diameter d centred on (cx, cy).
void coinAt(cairo_t* cr, double cx, double cy, double d) {
    SavedState state(cr);
    // drawCoin takes a size but no position, so the origin moves to the coin's top left corner.
    // Callers pass absolute places, so this shift must not outlast the call.
    cairo_translate(cr, cx - d / 2, cy - d / 2);
    art::drawCoin(cr, d);
}

// A heap of coins: `rows` rows, the lowest `rows` coins wide, centred on cx
// with its bottom at `bottom`.
void heap(cairo_t* cr, double cx, double bottom, double d, int rows) {
    for (int row = 0; row < rows; ++row) {
        const int count = rows - row;
        // Rows rise by 0.62 and coins sit 0.78 of a diameter apart, so they overlap both ways.
        // With d = 100 and three rows the centres are 50, 112 and 174 above bottom, and the
        // sideways offsets are -78, 0, 78, then -39, 39, then 0.
        const double y = bottom - d / 2 - row * d * 0.62;
        for (int i = 0; i < count; ++i) {
            coinAt(cr, cx + (i - (count - 1) / 2.0) * d * 0.78, y, d);
        }
    }
}

// The plate behind a pack button: a light rounded plate with a warm rim.
void drawRow(cairo_t* cr, double w, double h) {
    const double m = h * 0.07, r = h * 0.28;
    // The shadow gets the outline as a path builder and the plate builds it again below, so the
    // two sets of numbers must change together. Starting at 0.6 m leaves 1.4 m free underneath.
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, m, m * 0.6, w - 2 * m, h - 2 * m, r); }, 0,
        m * 0.4, m * 0.7, palette::kShadow, 0.35);
    shapes::roundedRect(cr, m, m * 0.6, w - 2 * m, h - 2 * m, r);
    verticalFill(cr, m, h - m, lighten(palette::kPanelBorder, 0.3), palette::kPanelBorder);
    cairo_fill(cr);
    const double b = h * 0.045;
    // Taking the rim's width off the radius as well keeps the rim even round the corners.
    shapes::roundedRect(cr, m + b, m * 0.6 + b, w - 2 * (m + b), h - 2 * (m + b), r - b);
    verticalFill(cr, m + b, h - m - b, palette::kPanelInner, palette::kCream);
    cairo_fill(cr);
    effects::gloss(cr, w * 0.3, h * 0.26, w * 0.22, h * 0.08, 0, 0.5);
}

// A brown pouch tied at the neck, with a coin on its front.
void pouch(cairo_t* cr, double cx, double bottom, double s) {
    const Rgb cloth = Rgb::hex(0xa8683a);
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.18, bottom - s * 0.78);
        cairo_curve_to(c, cx - s * 0.62, bottom - s * 0.55, cx - s * 0.55, bottom, cx, bottom);
        cairo_curve_to(c, cx + s * 0.55, bottom, cx + s * 0.62, bottom - s * 0.55, cx + s * 0.18,
                       bottom - s * 0.78);
        cairo_close_path(c);
    };
    effects::softShadow(cr, body, 0, s * 0.03, s * 0.05, palette::kShadow, 0.4);
    body(cr);
    // The small inner circle sits up and to the left of the outer one's centre, which puts the
    // highlight on that side.
    PatternPtr p(cairo_pattern_create_radial(cx - s * 0.15, bottom - s * 0.45, s * 0.05, cx,
                                             bottom - s * 0.35, s * 0.55));
    addStop(p.get(), 0.0, lighten(cloth, 0.35));
    addStop(p.get(), 1.0, darken(cloth, 0.25));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.025);
    setSource(cr, darken(cloth, 0.5));
    cairo_stroke(cr);
    // The flared top above the tie.
    cairo_move_to(cr, cx - s * 0.18, bottom - s * 0.78);
    cairo_line_to(cr, cx - s * 0.3, bottom - s * 0.95);
    cairo_line_to(cr, cx + s * 0.3, bottom - s * 0.95);
    cairo_line_to(cr, cx + s * 0.18, bottom - s * 0.78);
    cairo_close_path(cr);
    setSource(cr, darken(cloth, 0.1));
    cairo_fill_preserve(cr);
    setSource(cr, darken(cloth, 0.5));
    cairo_stroke(cr);
    // The tie is painted last of the cloth parts, to cover the seam at 0.78 s where body and top
    // meet.
    shapes::roundedRect(cr, cx - s * 0.22, bottom - s * 0.82, s * 0.44, s * 0.07, s * 0.03);
    setSource(cr, palette::kGold);
    cairo_fill(cr);
    coinAt(cr, cx, bottom - s * 0.36, s * 0.42);
}

// A wooden chest, its lid open over a heap of coins.
void chest(cairo_t* cr, double cx, double bottom, double w) {
    const Rgb wood = Rgb::hex(0x8a4f24);
    const double h = w * 0.5, x = cx - w / 2, top = bottom - h;
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, x, top, w, h, w * 0.06); }, 0, w * 0.03,
        w * 0.05, palette::kShadow, 0.45);
    // The open lid's inside, rising behind the coins from the back edge.
    cairo_move_to(cr, x + w * 0.03, top + h * 0.05);
    cairo_line_to(cr, x + w * 0.1, top - h * 0.62);
    cairo_curve_to(cr, x + w * 0.3, top - h * 0.78, x + w * 0.7, top - h * 0.78, x + w * 0.9,
                   top - h * 0.62);
    cairo_line_to(cr, x + w * 0.97, top + h * 0.05);
    cairo_close_path(cr);
    verticalFill(cr, top - h * 0.75, top, darken(wood, 0.35), darken(wood, 0.1));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.02);
    setSource(cr, palette::kGoldDark);
    cairo_stroke(cr);
    // Painted between the lid and the box: the heap starts 0.15 h below the rim, and the front
    // drawn next hides that part. For w = 156 the coins have a diameter of 37.4 and reach about 72
    // above the rim.
    heap(cr, cx, top + h * 0.15, w * 0.24, 3);
    shapes::roundedRect(cr, x, top, w, h, w * 0.06);
    verticalFill(cr, top, bottom, lighten(wood, 0.25), darken(wood, 0.2));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.02);
    setSource(cr, darken(wood, 0.55));
    cairo_stroke(cr);
    // Gold bands and the lock plate.
    for (double bx : {0.14, 0.86}) {
        // Each band is 0.08 w wide, so they run from 0.10 to 0.18 and from 0.82 to 0.90 of the
        // width, clear of the corners rounded by 0.06 w.
        cairo_rectangle(cr, x + w * bx - w * 0.04, top, w * 0.08, h);
        setSource(cr, palette::kGoldDark);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x, top + h * 0.18, w, h * 0.1);
    setSource(cr, palette::kGold);
    cairo_fill(cr);
    shapes::roundedRect(cr, cx - w * 0.08, top + h * 0.12, w * 0.16, h * 0.36, w * 0.03);
    setSource(cr, palette::kGold);
    cairo_fill_preserve(cr);
    setSource(cr, palette::kGoldDark);
    cairo_set_line_width(cr, w * 0.015);
    cairo_stroke(cr);
    cairo_arc(cr, cx, top + h * 0.27, w * 0.025, 0, kTau);
    setSource(cr, palette::kBrown);
    cairo_fill(cr);
}

void drawPack(cairo_t* cr, double w, double h, int pack) {
    const double cx = w / 2, bottom = h * 0.94;
    switch (pack) {
        case 1:
            heap(cr, cx, bottom, h * 0.42, 2);
            break;
        case 2:
            heap(cr, cx, bottom, h * 0.36, 3);
            break;
        case 3:
            pouch(cr, cx + w * 0.08, bottom, h * 0.92);
            coinAt(cr, cx - w * 0.3, bottom - h * 0.16, h * 0.3);
            coinAt(cr, cx - w * 0.14, bottom - h * 0.1, h * 0.26);
            break;
        case 4:
            chest(cr, cx, bottom, w * 0.78);
            break;
        // Pack 5, and also any number outside 1 to 4. The glow goes first, to lie behind the
        // chest, and the sparkles last.
        default:
            effects::glow(cr, cx, h * 0.5, w * 0.5, palette::kGold, 0.55);
            chest(cr, cx, bottom - h * 0.04, w * 0.7);
            coinAt(cr, cx - w * 0.38, bottom - h * 0.12, h * 0.26);
            coinAt(cr, cx + w * 0.38, bottom - h * 0.12, h * 0.26);
            coinAt(cr, cx + w * 0.3, bottom - h * 0.04, h * 0.22);
            effects::sparkle(cr, w * 0.2, h * 0.2, h * 0.2, 0.95);
            effects::sparkle(cr, w * 0.82, h * 0.3, h * 0.16, 0.9);
            break;
    }
}

}  // namespace

std::vector<FrameDef> shopFrames() {
    std::vector<FrameDef> frames = {
        {"coinshop_row.png", 720, 190, [](cairo_t* cr, int w, int h) { drawRow(cr, w, h); }},
    };
    for (int pack = 1; pack <= 5; ++pack) {
        // The callback captures pack by value, because it can run after the loop variable is gone.
        frames.push_back({"coinshop_pack_" + std::to_string(pack) + ".png", kPackWidth, kPackHeight,
                          [pack](cairo_t* cr, int w, int h) { drawPack(cr, w, h, pack); }});
    }
    return frames;
}

}  // namespace picgen
