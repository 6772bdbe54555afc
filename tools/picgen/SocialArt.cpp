/*
 * Supplies the pictures of the social screens as a list of names, sizes and drawing callbacks, and
 * writes a JSON file of virtual players with drawn portraits. The frames are painted only when
 * their callbacks run. The portraits are rendered at once: each is drawn on its own surface,
 * encoded as PNG into a string, turned into base64 and stored beside the player's name and id.
 */
#include "SocialArt.h"

#include "CairoHandles.h"
#include "Color.h"
#include "Effects.h"
#include "Shapes.h"
#include "UiArt.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace picgen {

namespace {

constexpr double kTau = 6.283185307179586;

void verticalFill(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    PatternPtr p(cairo_pattern_create_linear(0, y0, 0, y1));
    addStop(p.get(), 0.0, top);
    addStop(p.get(), 1.0, bottom);
    cairo_set_source(cr, p.get());
}

// A rounded-square ring around a photo: `rim` is its colour, the hole in
// the middle stays transparent.
void drawPhotoFrame(cairo_t* cr, double size, const Rgb& rim) {
    // For size 120 the outer edge starts at 4.8 and the hole at 16.8, which leaves an opening 86.4
    // wide.
    const double m = size * 0.04, ring = size * 0.1, r = size * 0.2;
    auto outer = [&](cairo_t* c) { shapes::roundedRect(c, m, m, size - 2 * m, size - 2 * m, r); };
    effects::softShadow(cr, outer, 0, size * 0.015, size * 0.03, palette::kShadow, 0.35);
    // Both rectangles run the same way round, so the winding rule would fill the middle; even-odd
    // leaves it empty. The rule stays in the context until changed, hence the switch back before
    // the gloss.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outer(cr);
    shapes::roundedRect(cr, m + ring, m + ring, size - 2 * (m + ring), size - 2 * (m + ring),
                        r - ring * 0.6);
    verticalFill(cr, m, size - m, lighten(rim, 0.45), darken(rim, 0.25));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.018);
    setSource(cr, darken(rim, 0.5));
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    effects::gloss(cr, size * 0.36, size * 0.1, size * 0.22, size * 0.035, 0, 0.55);
}

// The empty picture: a soft sky tile with a grey head-and-shoulders figure.
void drawPhotoBackground(cairo_t* cr, double size) {
    shapes::roundedRect(cr, 0, 0, size, size, size * 0.16);
    verticalFill(cr, 0, size, Rgb::hex(0xd9eefc), Rgb::hex(0xa9d2ee));
    cairo_fill(cr);
    setSource(cr, Rgb::hex(0x7d97ad), 0.8);
    cairo_arc(cr, size / 2, size * 0.4, size * 0.18, 0, kTau);
    cairo_fill(cr);
    cairo_save(cr);
    // The shoulders are a circle centred just below the tile's bottom edge, and the clip cuts them
    // to the rounded corners. Their fill still uses the grey set for the head.
    shapes::roundedRect(cr, 0, 0, size, size, size * 0.16);
    cairo_clip(cr);
    cairo_arc(cr, size / 2, size * 1.02, size * 0.38, 0, kTau);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A light plate with a warm rim: the rows of the mail and send-life lists,
// and the taller plate of an opened mail.
void drawPlate(cairo_t* cr, double w, double h, const Rgb& inner) {
    // Margin, radius and rim follow the shorter side, so one function serves the 760 by 150 row (m
    // 9, r 33) and the 760 by 420 panel (m 25.2, r 92.4).
    const double m = std::fmin(w, h) * 0.06, r = std::fmin(w, h) * 0.22;
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, m, m * 0.6, w - 2 * m, h - 2 * m, r); }, 0,
        m * 0.4, m * 0.7, palette::kShadow, 0.3);
    shapes::roundedRect(cr, m, m * 0.6, w - 2 * m, h - 2 * m, r);
    verticalFill(cr, m, h - m, lighten(palette::kPanelBorder, 0.35), palette::kPanelBorder);
    cairo_fill(cr);
    const double b = std::fmin(w, h) * 0.04;
    shapes::roundedRect(cr, m + b, m * 0.6 + b, w - 2 * (m + b), h - 2 * (m + b), r - b);
    verticalFill(cr, m + b, h - m - b, lighten(inner, 0.5), inner);
    cairo_fill(cr);
}

// An envelope; opened, its flap stands up and a heart rises out of it.
void drawEnvelope(cairo_t* cr, double w, double h, bool open) {
    // The body is lower when open, to make room above it: 100 by 100 gives bh 50, by 42 and a flap
    // tip at y 11.
    const double bx = w * 0.08, bw = w * 0.84, bh = h * (open ? 0.5 : 0.62);
    const double by = h - bh - h * 0.08;
    const Rgb paper = Rgb::hex(0xfdf6e8), edge = Rgb::hex(0xc58a4e);
    if (open) {
        // The raised flap behind the heart.
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + bw / 2, by - bh * 0.62);
        cairo_line_to(cr, bx + bw, by);
        cairo_close_path(cr);
        setSource(cr, darken(paper, 0.08));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, w * 0.025);
        setSource(cr, edge);
        cairo_stroke(cr);
        // Centred close to the body's top edge. The body painted next covers its lower part, so
        // the heart seems to come out of the envelope.
        shapes::heart(cr, w / 2, by + bh * 0.02, h * 0.32);
        setSource(cr, palette::kRed);
        cairo_fill(cr);
        effects::gloss(cr, w * 0.44, by - bh * 0.3, w * 0.07, h * 0.04, -0.5, 0.6);
    }
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, bx, by, bw, bh, w * 0.06); }, 0, h * 0.02,
        h * 0.04, palette::kShadow, 0.35);
    shapes::roundedRect(cr, bx, by, bw, bh, w * 0.06);
    setSource(cr, paper);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.025);
    setSource(cr, edge);
    cairo_stroke(cr);
    // The folds of the front.
    cairo_move_to(cr, bx, by + bh);
    cairo_line_to(cr, bx + bw / 2, by + bh * 0.45);
    cairo_line_to(cr, bx + bw, by + bh);
    // Uses the colour and line width left from the outline above.
    cairo_stroke(cr);
    if (!open) {
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + bw / 2, by + bh * 0.58);
        cairo_line_to(cr, bx + bw, by);
        cairo_stroke(cr);
        // The seal goes on last and covers the place where the flap's folds cross the lower ones.
        shapes::heart(cr, w / 2, by + bh * 0.55, h * 0.24);
        setSource(cr, palette::kRed);
        cairo_fill(cr);
    }
}

// The ranking strip's plate: a wide band of warm wood with a cream inset.
void drawStripPlate(cairo_t* cr, double w, double h) {
    const double m = h * 0.05, r = h * 0.22;
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, m, m, w - 2 * m, h - 2 * m, r); }, 0, m * 0.5,
        m, palette::kShadow, 0.45);
    shapes::roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    verticalFill(cr, m, h - m, lighten(palette::kPanelBorder, 0.2),
                 darken(palette::kPanelBorder, 0.2));
    cairo_fill(cr);
    const double b = h * 0.05;
    // For the 250 high strip m and b are both 12.5, so the inset begins 25 in and its radius drops
    // from 55 to 42.5.
    shapes::roundedRect(cr, m + b, m + b, w - 2 * (m + b), h - 2 * (m + b), r - b);
    verticalFill(cr, m + b, h - m - b, palette::kPanelTop, palette::kPanelBottom);
    cairo_fill(cr);
    effects::gloss(cr, w / 2, m + b * 2.2, w * 0.42, h * 0.06, 0, 0.45);
}

// The strip's badge: a gold cup on a small podium.
void drawRankBadge(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    effects::glow(cr, cx, h * 0.4, w * 0.5, palette::kGold, 0.35);
    // Cup.
    auto cup = [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.3, h * 0.16);
        cairo_line_to(c, cx + w * 0.3, h * 0.16);
        cairo_curve_to(c, cx + w * 0.3, h * 0.5, cx + w * 0.12, h * 0.58, cx + w * 0.06, h * 0.6);
        cairo_line_to(c, cx + w * 0.06, h * 0.7);
        cairo_line_to(c, cx - w * 0.06, h * 0.7);
        cairo_line_to(c, cx - w * 0.06, h * 0.6);
        cairo_curve_to(c, cx - w * 0.12, h * 0.58, cx - w * 0.3, h * 0.5, cx - w * 0.3, h * 0.16);
        cairo_close_path(c);
    };
    effects::softShadow(cr, cup, 0, h * 0.01, h * 0.03, palette::kShadow, 0.4);
    cairo_set_line_width(cr, w * 0.06);
    setSource(cr, palette::kGoldDark);
    // The left handle runs from straight down through the left to straight up. The right one needs
    // cairo_arc_negative to bulge to the other side.
    cairo_arc(cr, cx - w * 0.3, h * 0.3, w * 0.12, kTau * 0.25, kTau * 0.75);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx + w * 0.3, h * 0.3, w * 0.12, kTau * 0.25, -kTau * 0.25);
    cairo_stroke(cr);
    cup(cr);
    PatternPtr p(cairo_pattern_create_linear(cx - w * 0.3, 0, cx + w * 0.3, 0));
    addStop(p.get(), 0.0, palette::kGoldDark);
    addStop(p.get(), 0.4, lighten(palette::kGold, 0.4));
    addStop(p.get(), 1.0, palette::kGoldDark);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    shapes::star(cr, cx, h * 0.34, w * 0.13, w * 0.055);
    setSource(cr, palette::kWhite, 0.9);
    cairo_fill(cr);
    // Podium.
    shapes::roundedRect(cr, cx - w * 0.3, h * 0.7, w * 0.6, h * 0.2, w * 0.05);
    verticalFill(cr, h * 0.7, h * 0.9, lighten(palette::kBrown, 0.3), palette::kBrown);
    cairo_fill(cr);
}

// --- the virtual players' portraits ---

enum class Hair { Short, Long, Bun, Spiky, Curly };

// One player's looks. kPlayers fills the fields by position, and the four colours share a type, so
// swapped entries would still compile and show only in the picture.
struct Portrait {
    const char* name;
    Rgb backdrop, skin, hair, shirt;
    Hair style;
};

// The order matters beyond the pictures: writeVirtualPlayers numbers the ids by position, so an
// entry added in the middle changes the ids of those after it.
const Portrait kPlayers[] = {
    {"Ruby", Rgb::hex(0xffc7d6), Rgb::hex(0xf6cfb0), Rgb::hex(0xb83a2e), Rgb::hex(0x3aa4f0),
     Hair::Long},
    {"Hugo", Rgb::hex(0xc7e6ff), Rgb::hex(0xe8b48e), Rgb::hex(0x4a2c1a), Rgb::hex(0xff9a2a),
     Hair::Short},
    {"Nora", Rgb::hex(0xd8f5c4), Rgb::hex(0xa86f4c), Rgb::hex(0x1f1410), Rgb::hex(0xf0503c),
     Hair::Bun},
    {"Theo", Rgb::hex(0xfff0b8), Rgb::hex(0xf3d2b5), Rgb::hex(0xe6b84a), Rgb::hex(0x5cc83a),
     Hair::Spiky},
    {"Ivy", Rgb::hex(0xe6d4ff), Rgb::hex(0xf1c6a0), Rgb::hex(0x7a3fa8), Rgb::hex(0xffc933),
     Hair::Curly},
    {"Otto", Rgb::hex(0xffd9b8), Rgb::hex(0x8d5a3b), Rgb::hex(0x2b2b2b), Rgb::hex(0x9b5cf0),
     Hair::Curly},
    {"Luna", Rgb::hex(0xcff3f0), Rgb::hex(0xf5d6c0), Rgb::hex(0x303a5c), Rgb::hex(0xff6f8e),
     Hair::Long},
    {"Felix Fox", Rgb::hex(0xf6e2c8), Rgb::hex(0xe3a57c), Rgb::hex(0x8a4b22), Rgb::hex(0x2f8f6a),
     Hair::Short},
};

void hairBack(cairo_t* cr, double s, const Portrait& p) {
    setSource(cr, p.hair);
    if (p.style == Hair::Long) {
        shapes::roundedRect(cr, s * 0.24, s * 0.26, s * 0.52, s * 0.5, s * 0.22);
        cairo_fill(cr);
    } else if (p.style == Hair::Bun) {
        cairo_arc(cr, s / 2, s * 0.16, s * 0.12, 0, kTau);
        cairo_fill(cr);
    }
}

// Paints the hair over the head, so it has to run after the skin. Its centre at 0.42 s is a little
// above the head's 0.45 s, with the same radius of 0.2 s.
void hairFront(cairo_t* cr, double s, const Portrait& p) {
    setSource(cr, p.hair);
    const double cx = s / 2, cy = s * 0.42, r = s * 0.2;
    switch (p.style) {
        case Hair::Spiky:
            cairo_move_to(cr, cx - r * 1.05, cy - r * 0.1);
            // Even corners are tips at 1.45 r and odd ones dips at 1.05 r, which gives four spikes
            // shifted left by 0.12 r. For s = 100 the first tip is at 27.6, 13 and the next dip at
            // about 34.3, 21.
            for (int i = 0; i <= 6; ++i) {
                const double t = i / 6.0;
                const double x = cx - r + 2 * r * t;
                cairo_line_to(cr, x - r * 0.12, cy - r * (1.0 + (i % 2 ? 0.05 : 0.45)));
            }
            cairo_line_to(cr, cx + r * 1.05, cy - r * 0.1);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::Curly:
            for (int i = 0; i < 7; ++i) {
                // Steps of 30 degrees from 180 to 360, over the top of the head. The centres are
                // about 0.49 r apart and the discs 0.64 r wide, so the curls overlap.
                const double a = kTau * (0.5 + i / 12.0);
                cairo_arc(cr, cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95, r * 0.32, 0,
                          kTau);
                cairo_fill(cr);
            }
            break;
        // Short, Long and Bun end up here. The arc runs over the top from left to right, and two
        // curves lead back across the forehead to its start.
        default:
            // A cap of hair over the forehead with a side parting.
            cairo_arc(cr, cx, cy, r * 1.06, kTau * 0.5, kTau);
            cairo_curve_to(cr, cx + r, cy - r * 0.2, cx + r * 0.2, cy - r * 0.5, cx - r * 0.3,
                           cy - r * 0.35);
            cairo_curve_to(cr, cx - r * 0.7, cy - r * 0.25, cx - r * 1.0, cy - r * 0.1,
                           cx - r * 1.06, cy);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
}

// Layers the picture from back to front: backdrop, rear hair, shirt, neck, head, front hair, face.
// Moving a step changes what is hidden, so the neck must come after the shirt and before the head.
void drawPortrait(cairo_t* cr, double s, const Portrait& p) {
    PatternPtr back(
        cairo_pattern_create_radial(s * 0.4, s * 0.3, s * 0.05, s / 2, s / 2, s * 0.75));
    addStop(back.get(), 0.0, lighten(p.backdrop, 0.5));
    addStop(back.get(), 1.0, p.backdrop);
    cairo_set_source(cr, back.get());
    cairo_paint(cr);
    hairBack(cr, s, p);
    // Shoulders and shirt.
    cairo_arc(cr, s / 2, s * 1.05, s * 0.4, 0, kTau);
    setSource(cr, p.shirt);
    cairo_fill(cr);
    cairo_arc(cr, s / 2, s * 0.69, s * 0.07, 0, kTau);
    setSource(cr, darken(p.skin, 0.08));
    cairo_fill(cr);
    // Head.
    cairo_arc(cr, s / 2, s * 0.45, s * 0.2, 0, kTau);
    setSource(cr, p.skin);
    cairo_fill(cr);
    hairFront(cr, s, p);
    // Eyes, cheeks and smile.
    setSource(cr, Rgb::hex(0x2a1a12));
    for (double dx : {-0.075, 0.075}) {
        cairo_arc(cr, s * (0.5 + dx), s * 0.46, s * 0.022, 0, kTau);
        cairo_fill(cr);
    }
    setSource(cr, palette::kPink, 0.45);
    for (double dx : {-0.12, 0.12}) {
        cairo_arc(cr, s * (0.5 + dx), s * 0.52, s * 0.03, 0, kTau);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, s * 0.02);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, Rgb::hex(0x8a3b2a));
    // From 36 to 144 degrees, through the lowest point, so the curve bends into a smile.
    cairo_arc(cr, s / 2, s * 0.5, s * 0.07, kTau * 0.1, kTau * 0.4);
    cairo_stroke(cr);
}

// cairo may call this many times for one PNG, so it adds to the string rather than replacing it.
// closure must point to a std::string; the explicit length keeps zero bytes in the data.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Turns each three bytes into four digits of six bits and pads the last group with =. Man gives
// TWFu, Ma gives TWE= and M gives TQ==; empty input gives an empty string.
std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // The test adds to i instead of subtracting from the size, which is unsigned and would wrap
    // round for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte of 0x80 or more would otherwise spread its
        // sign into the higher bits.
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) {
            out += digits[(v >> k) & 63];
        }
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

std::vector<FrameDef> socialFrames() {
    return {
        {"photo_frame.png", 120, 120,
         [](cairo_t* cr, int w, int) { drawPhotoFrame(cr, w, palette::kGold); }},
        {"photo_frame_virtual.png", 120, 120,
         [](cairo_t* cr, int w, int) { drawPhotoFrame(cr, w, Rgb::hex(0x7fb6e0)); }},
        {"photo_background.png", 104, 104,
         [](cairo_t* cr, int w, int) { drawPhotoBackground(cr, w); }},
        {"social_row.png", 760, 150,
         [](cairo_t* cr, int w, int h) { drawPlate(cr, w, h, palette::kCream); }},
        {"social_panel.png", 760, 420,
         [](cairo_t* cr, int w, int h) { drawPlate(cr, w, h, Rgb::hex(0xfff1d6)); }},
        {"mail_closed.png", 100, 88,
         [](cairo_t* cr, int w, int h) { drawEnvelope(cr, w, h, false); }},
        {"mail_open.png", 100, 100,
         [](cairo_t* cr, int w, int h) { drawEnvelope(cr, w, h, true); }},
        {"btn_grey.png", 300, 120,
         [](cairo_t* cr, int w, int h) { art::drawPillButton(cr, w, h, palette::kGrey, false); }},
        {"rank_strip.png", 1040, 250, [](cairo_t* cr, int w, int h) { drawStripPlate(cr, w, h); }},
        {"rank_badge.png", 110, 150, [](cairo_t* cr, int w, int h) { drawRankBadge(cr, w, h); }},
    };
}

// Returns false with error set when a portrait cannot be encoded or the stream reports a failure.
// The file is opened only after all portraits are encoded, so an encoding failure leaves an
// existing one as it was.
bool writeVirtualPlayers(const std::filesystem::path& dataDir, std::string& error) {
    constexpr int kSide = 128;
    nlohmann::json players = nlohmann::json::array();
    int n = 0;
    for (const Portrait& p : kPlayers) {
        SurfacePtr surface = makeImage(kSide, kSide);
        {
            // The context lives only in this inner scope, so it is released before the surface is
            // flushed and encoded.
            ContextPtr cr = makeContext(surface.get());
            drawPortrait(cr.get(), kSide, p);
        }
        cairo_surface_flush(surface.get());
        std::string png;
        if (cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) !=
            CAIRO_STATUS_SUCCESS) {
            error = std::string("cannot encode the portrait of ") + p.name;
            return false;
        }
        // Pairs that begin with a string make the JSON library build an object. Ids start at
        // virtual_1. The PNG goes in as base64 because dump throws on strings that are not valid
        // UTF-8.
        players.push_back(
            {{"name", p.name}, {"sid", "virtual_" + std::to_string(++n)}, {"icon", base64(png)}});
    }
    std::error_code ec;
    // ec is not looked at: if the directory cannot be made, the stream fails to open and the check
    // below reports it.
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path file = dataDir / "localVirtualPlayer.json";
    std::ofstream out(file, std::ios::binary);
    out << players.dump(1) << "\n";
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace picgen
