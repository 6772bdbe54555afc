/*
 * Turns a filled FntFont into description text in one pass. bakeFont fills the struct, writeFnt
 * returns the whole text as a string, and main saves it beside the page image. No value is checked
 * on the way, so the glyph rectangles must already lie inside scaleW by scaleH.
 */
#pragma once

// Writes a bitmap font description in the common text form: info, common,
// page, chars and char lines, kernings. Header-only.

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// A blank glyph such as the space keeps a zero rectangle and still carries its xadvance, which
// moves the pen.
struct FntChar {
    std::uint32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct FntKerning {
    std::uint32_t first = 0, second = 0;
    int amount = 0;
};

struct FntFont {
    std::string face;
    int size = 0;
    bool bold = false;
    int outline = 0;
    int spacing = 2;  // empty pixels between glyphs in the page
    int lineHeight = 0, base = 0;
    int scaleW = 0, scaleH = 0;
    std::string pageFile;  // beside the description
    std::vector<FntChar> chars;
    std::vector<FntKerning> kernings;
};

// Values are delimited by double quotes and nothing is escaped, so an inner double quote becomes
// an apostrophe: a"b is written as "a'b".
inline std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s)
        out += (c == '"') ? '\'' : c;
    return out + "\"";
}

inline std::string writeFnt(const FntFont& f) {
    // Taking long long lets the unsigned 32-bit ids and the signed offsets share one helper
    // without changing value.
    auto n = [](long long v) { return std::to_string(v); };
    std::string out;
    out += "info face=" + quoted(f.face) + " size=" + n(f.size) + " bold=" + n(f.bold ? 1 : 0) +
           " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" +
           n(f.spacing) + "," + n(f.spacing) + " outline=" + n(f.outline) + "\n";
    out += "common lineHeight=" + n(f.lineHeight) + " base=" + n(f.base) +
           " scaleW=" + n(f.scaleW) + " scaleH=" + n(f.scaleH) +
           " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
    out += "page id=0 file=" + quoted(f.pageFile) + "\n";
    out += "chars count=" + n(static_cast<long long>(f.chars.size())) + "\n";
    for (const FntChar& c : f.chars) {
        out += "char id=" + n(c.id) + " x=" + n(c.x) + " y=" + n(c.y) + " width=" + n(c.width) +
               " height=" + n(c.height) + " xoffset=" + n(c.xoffset) + " yoffset=" + n(c.yoffset) +
               " xadvance=" + n(c.xadvance) + " page=0 chnl=15\n";
    }
    // Without pairs the whole section is left out, rather than written with a count of 0.
    if (!f.kernings.empty()) {
        out += "kernings count=" + n(static_cast<long long>(f.kernings.size())) + "\n";
        for (const FntKerning& k : f.kernings) {
            out += "kerning first=" + n(k.first) + " second=" + n(k.second) +
                   " amount=" + n(k.amount) + "\n";
        }
    }
    return out;
}

}  // namespace fontgen
