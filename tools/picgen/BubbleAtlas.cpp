#include "ArtTables.h"

#include "BubbleArt.h"
#include "UiArt.h"

#include <string>

namespace picgen {

namespace {

constexpr int kBubbleSize = 128;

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
    return def;
}

}  // namespace picgen
