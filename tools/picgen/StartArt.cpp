/*
 * Builds the table of pictures for the loading and title screens. loadingAtlas only fills in
 * names, sizes and drawing functions; nothing is drawn until those functions are called with a
 * context. buttonWords is the shared lettering step: word buttons, title letters and the ribbon
 * paint their shape first and then lay the text over it.
 */
#include "StartArt.h"

#include "BackdropArt.h"
#include "BubbleArt.h"
#include "Effects.h"
#include "UiArt.h"

#include <cmath>
#include <string>

namespace picgen {

namespace {

// A sunset sky over violet and teal hills, for the title and loading screens.
art::Backdrop startBackdrop() {
    art::Backdrop d;
    d.sky = {{0.0, Rgb::hex(0x3d3c9e)},
             {0.32, Rgb::hex(0x7a5cc4)},
             {0.58, Rgb::hex(0xe28ac0)},
             {0.78, Rgb::hex(0xffb99a)},
             {1.0, Rgb::hex(0xffe2a8)}};
    d.hasSun = true;
    d.sun = {0.5, 0.70, 0.16, Rgb::hex(0xfff0b8), Rgb::hex(0xffd7a0), 0.55};
    d.cloudColor = Rgb::hex(0xffe6f0);
    d.cloudShade = Rgb::hex(0xc794c9);
    d.clouds = {{0.15, 0.16, 0.30, 0.55},
                {0.80, 0.24, 0.26, 0.5},
                {0.30, 0.46, 0.22, 0.45},
                {0.86, 0.55, 0.20, 0.45},
                {0.08, 0.64, 0.16, 0.4}};
    d.starCount = 60;
    d.starBand = 0.3;
    d.hills = {
        {0.76, 0.05, 1.2, 0.15, Rgb::hex(0xb07ccc), Rgb::hex(0x8e62b4)},
        {0.82, 0.05, 1.0, 0.60, Rgb::hex(0x5fc6b4), Rgb::hex(0x3fa092)},
        {0.89, 0.04, 0.8, 0.35, Rgb::hex(0x6fd27a), Rgb::hex(0x45a855)},
    };
    d.vignette = 0.18;
    return d;
}

// A see-through soap bubble: a faint body, a bright rim and a highlight.
void soapBubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
    // The gradient starts at 0.2 r, and cairo extends the first stop inward, so the middle stays
    // almost clear. Stop 0.8 falls at 0.84 r (0.2 + 0.8 * 0.8), which keeps the strongest
    // brightening to the outer rim.
    PatternPtr body(cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r));
    addStop(body.get(), 0.0, palette::kWhite, 0.02 * alpha);
    addStop(body.get(), 0.8, Rgb::hex(0xd8f0ff), 0.12 * alpha);
    addStop(body.get(), 1.0, palette::kWhite, 0.45 * alpha);
    art::circle(cr, cx, cy, r);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    art::circle(cr, cx, cy, r);
    cairo_set_line_width(cr, std::max(1.5, r * 0.05));
    setSource(cr, palette::kWhite, 0.5 * alpha);
    cairo_stroke(cr);
    effects::gloss(cr, cx - r * 0.35, cy - r * 0.42, r * 0.32, r * 0.18, -0.6, 0.8 * alpha);
}

void drawStartBackground(cairo_t* cr, int w, int h) {
    art::drawBackdrop(cr, w, h, startBackdrop());
    struct Float {
        double x, y, r, a;
    };
    // The radius is a fraction of the width alone. On 540 x 960 the first bubble sits at (43.2,
    // 288) with radius 24.3.
    const Float floats[] = {{0.08, 0.30, 0.045, 0.9}, {0.90, 0.38, 0.06, 0.8},
                            {0.16, 0.55, 0.03, 0.7},  {0.78, 0.70, 0.04, 0.7},
                            {0.94, 0.12, 0.035, 0.8}, {0.05, 0.80, 0.05, 0.6},
                            {0.60, 0.08, 0.025, 0.7}, {0.30, 0.72, 0.022, 0.6}};
    for (const Float& f : floats) {
        soapBubble(cr, f.x * w, f.y * h, f.r * w, f.a);
    }
}

// Bold words in white with a dark outline in the button's colour, centred in
// the box (x, y, w, h).
void buttonWords(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                 const Rgb& color) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = h * 0.8;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Long words shrink to 90% of the box: text 400 wide in a box of 300 is scaled by 270 / 400 =
    // 0.675. It is measured again because the bearings used for centring change with the size.
    if (ext.width > w * 0.9) {
        size *= w * 0.9 / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // The bearings give the offset from the text origin to the inked area; taking them off centres
    // the ink itself, not the origin.
    const double tx = x + (w - ext.width) / 2 - ext.x_bearing;
    const double ty = y + (h - ext.height) / 2 - ext.y_bearing;
    // The font is set again inside because it belongs to the context passed in, which need not be
    // cr.
    auto path = [&](cairo_t* c) {
        cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(c, size);
        cairo_move_to(c, tx, ty);
        cairo_text_path(c, text.c_str());
    };
    effects::softShadow(cr, path, 0, size * 0.06, size * 0.08, darken(color, 0.6), 0.6);
    path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.14);
    setSource(cr, darken(color, 0.5));
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
}

FrameDef wordButton(const std::string& name, int w, int h, const std::string& words,
                    const Rgb& color) {
    // words and color are captured by copy, since the drawing runs after this call has returned
    // and its reference parameters may be gone.
    return {name, w, h, [words, color](cairo_t* cr, int pw, int ph) {
                art::drawPillButton(cr, pw, ph, color, false);
                buttonWords(cr, pw * 0.1, ph * 0.16, pw * 0.8, ph * 0.5, words, color);
            }};
}

// The title "Hexpop" is one glossy bubble per letter, set along an arc by the
// layout, over a ribbon that says what the game is. Kept in small pieces: the
// title sways as a whole, and small rotated quads draw cleanly everywhere.
const char* const kTitleLetters[] = {"H", "e", "x", "p", "o", "p"};
const Rgb kTitleColors[] = {palette::kRed,   palette::kOrange, palette::kGold,
                            palette::kGreen, palette::kBlue,   Rgb::hex(0x9b5cf0)};

// i indexes both title arrays, so it must be 0 to 5. The letter goes between body and finish, so
// that the finish is painted over it.
void drawTitleLetter(cairo_t* cr, int w, int i) {
    const double r = w * 0.44;
    const art::Ball ball(0, r);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, w / 2.0);
    art::ballShadow(cr, ball);
    art::ballBody(cr, ball, kTitleColors[i]);
    buttonWords(cr, -r, -r * 0.78, 2 * r, r * 1.45, kTitleLetters[i], kTitleColors[i]);
    art::ballFinish(cr, ball, kTitleColors[i]);
    cairo_restore(cr);
}

void drawTitleRibbon(cairo_t* cr, int w, int h) {
    art::drawRibbon(cr, w, h, palette::kPink);
    buttonWords(cr, w * 0.16, h * 0.18, w * 0.68, h * 0.46, "BUBBLE SHOOTER", palette::kPink);
}

// Twelve dots around a ring, fading behind the leading one.
void drawSpinner(cairo_t* cr, int w, int) {
    const double c = w / 2.0, ring = w * 0.36, dot = w * 0.075;
    for (int i = 0; i < 12; ++i) {
        // Sine for x and minus cosine for y start at the top and go clockwise in 30 degree steps.
        // Opacity rises from 0.27 at the first dot to 1 at the last, just left of the top.
        const double a = i * M_PI / 6;
        art::circle(cr, c + ring * std::sin(a), c - ring * std::cos(a), dot);
        setSource(cr, palette::kWhite, 0.2 + 0.8 * (i + 1) / 12.0);
        cairo_fill(cr);
    }
}

}  // namespace

AtlasDef loadingAtlas() {
    AtlasDef def;
    def.baseName = "Loading";
    def.frames = {
        {"start_bg.png", 540, 960, drawStartBackground},
        {"start_title_ribbon.png", 700, 160, drawTitleRibbon},
        wordButton("start_btn_play.png", 560, 210, "PLAY", palette::kGreen),
        wordButton("start_btn_connect.png", 460, 150, "Connect", palette::kBlue),
        wordButton("start_btn_logout.png", 460, 150, "Log out", palette::kOrange),
        wordButton("start_btn_yes.png", 300, 120, "Yes", palette::kGreen),
        wordButton("start_btn_no.png", 300, 120, "No", palette::kRed),
        wordButton("start_btn_ok.png", 300, 120, "OK", palette::kGreen),
        {"start_spinner.png", 160, 160, drawSpinner},
    };
    // File names count from 1 while the arrays count from 0: i = 0 gives start_title_1.png with
    // the "H". i is copied because the loop is over when the picture is drawn.
    for (int i = 0; i < 6; ++i) {
        def.frames.push_back({"start_title_" + std::to_string(i + 1) + ".png", 180, 180,
                              [i](cairo_t* cr, int w, int) { drawTitleLetter(cr, w, i); }});
    }
    return def;
}

}  // namespace picgen
