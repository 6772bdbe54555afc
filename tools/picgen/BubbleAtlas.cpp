#include "ArtTables.h"

#include "BubbleArt.h"
#include "GoalBubbleArt.h"
#include "MultiCellArt.h"
#include "SpecialBubbleArt.h"
#include "UiArt.h"

#include <string>

namespace picgen {

namespace {

constexpr int kBubbleSize = 128;

// Frames of multi-cell bubbles are this many cells wide (the size class the
// board scales them by): middle ones cover three cells, big ones seven.
constexpr int kMiddle = 2;
constexpr int kBig = 3;

// Colour number n (1 to 5) names "n0000000.png"; its poisonous twin adds
// 1000000 and its curing twin 100000 to the code.
struct BubbleColor {
    int number;
    Rgb base;
    art::Symbol symbol;
};

// Hues match the aiming-line tints of the plain colours; each colour also has
// its own symbol.
const BubbleColor kColors[] = {
    {1, Rgb::hex(0x3db4f2), art::Symbol::Drop},    {2, Rgb::hex(0xffbf1f), art::Symbol::Star},
    {3, Rgb::hex(0x49c42c), art::Symbol::Leaf},    {4, Rgb::hex(0xec3b3b), art::Symbol::Heart},
    {5, Rgb::hex(0xdc45c6), art::Symbol::Diamond},
};

std::string codeName(long long code) {
    return std::to_string(code) + ".png";
}

FrameDef bubble(long long code, const art::BubbleStyle& style) {
    return {codeName(code), kBubbleSize, kBubbleSize,
            [style](cairo_t* cr, int w, int) { art::drawBubble(cr, w, style); }};
}

// One special picture: its name, its width in cells and its drawing.
struct SpecialRow {
    const char* name;
    int cells;
    void (*draw)(cairo_t*, double);
};

// The specials of the bubble configuration (by type code), the colourless
// multi-cell bubbles and the broken ice the board shows after a first hit.
const SpecialRow kSpecials[] = {
    {"60000000.png", 1, art::drawSameColorBubble},
    {"70000000.png", 1, art::drawNullBubble},
    {"80000000.png", 1, art::drawTransparentBubble},
    {"90000000.png", 1, art::drawPoisonTransparent},
    {"100000000.png", 1, art::drawLightningBubble},
    {"110000000.png", 1, art::drawHoneyBubble},
    {"120000000.png", 1, art::drawStoneBubble},
    {"130000000.png", 1, art::drawSpikeBubble},
    {"140000000.png", 1, art::drawSupportBubble},
    {"150000000.png", 1, art::drawGiftBubble},
    {"200000000.png", 1, art::drawInfectBubble},
    {"300000000.png", 1, art::drawBombBubble},
    {"400000000.png", 1, art::drawInfectedHoneyBubble},
    {"ice_size3.png", kMiddle, art::drawIceBubble},
    {"ice_size7.png", kBig, art::drawIceBubble},
    {"ice_size3broken.png", kMiddle, art::drawBrokenIceBubble},
    {"ice_size7broken.png", kBig, art::drawBrokenIceBubble},
    {"task_size3.png", kMiddle, [](cairo_t* cr, double s) { art::drawTaskBubble(cr, s, 3); }},
    {"task_size7.png", kBig, [](cairo_t* cr, double s) { art::drawTaskBubble(cr, s, 7); }},
};

FrameDef special(const SpecialRow& row) {
    const int side = kBubbleSize * row.cells;
    auto draw = row.draw;
    return {row.name, side, side, [draw](cairo_t* cr, int w, int) { draw(cr, w); }};
}

// "commonN_size3.png" and "commonN_size7.png": colour N over 3 or 7 cells.
FrameDef cycling(const BubbleColor& c, int cells) {
    const int side = kBubbleSize * cells;
    const art::BubbleStyle style{c.base, c.symbol, art::Twin::Plain};
    return {"common" + std::to_string(c.number) + (cells == kMiddle ? "_size3" : "_size7") + ".png",
            side, side, [style](cairo_t* cr, int w, int) { art::drawCyclingBubble(cr, w, style); }};
}

FrameDef square(const std::string& name, void (*draw)(cairo_t*, double)) {
    return {name, kBubbleSize, kBubbleSize, [draw](cairo_t* cr, int w, int) { draw(cr, w); }};
}

FrameDef mark(const std::string& name, const std::string& text, const Rgb& color) {
    return {name, 112, 80,
            [text, color](cairo_t* cr, int w, int h) { art::drawTextMark(cr, w, h, text, color); }};
}

}  // namespace

AtlasDef bubbleAtlas() {
    AtlasDef def;
    def.baseName = "bubbles";
    // The board reads only frame and untrimmed size, so bubbles stay untrimmed.
    def.trim = false;
    def.writeFrameList = true;
    for (const BubbleColor& c : kColors) {
        const long long plain = c.number * 10000000LL;
        def.frames.push_back(bubble(plain, {c.base, c.symbol, art::Twin::Plain}));
        def.frames.push_back(bubble(plain + 1000000, {c.base, c.symbol, art::Twin::Poisonous}));
        def.frames.push_back(bubble(plain + 100000, {c.base, c.symbol, art::Twin::Curing}));
    }
    def.frames.push_back(square("9.png", art::drawRainbowBubble));
    def.frames.push_back(square("200.png", art::drawCoveredCell));
    def.frames.push_back(square("500000000.png", art::drawSkillBubble));
    def.frames.push_back(mark("-3.png", "-3", Rgb::hex(0x9b3cc8)));
    def.frames.push_back(mark("+3.png", "+3", Rgb::hex(0x3cb83a)));
    for (const SpecialRow& row : kSpecials)
        def.frames.push_back(special(row));
    for (int cells : {kMiddle, kBig})
        for (const BubbleColor& c : kColors)
            def.frames.push_back(cycling(c, cells));
    return def;
}

}  // namespace picgen
