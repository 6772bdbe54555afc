/*
 * Bakes real DejaVu fonts and checks the resulting page and glyph records against each other,
 * against the written text form and against SDL_ttf's own metrics. The parameterised test sends
 * the baked font through the writer and back through the small parser here, then compares the
 * parsed rects with the page's pixels. The other bake tests look at the baked records directly,
 * for colours, offsets and a missing font file. The last one feeds the writer a hand-made font, so
 * it needs no font file.
 */
#include "../../tools/fontgen/FntWriter.h"
#include "../../tools/fontgen/FontBaker.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Font file names are appended directly, so the trailing slash is needed; apart from the writer
// test and the missing-font test, the tests need the fonts installed here.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// key=value pairs of one line of the text form (values may be quoted).
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Starts at the first space to skip the line's tag; a line without a space gives an empty map.
    // In "char id=65 x=1" the space is at 4 and the '=' at 7, the value ends at 10, and substr(8,
    // 2) yields "65".
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos)
            break;
        const std::string key = line.substr(i, eq - i);
        size_t end;
        if (line[eq + 1] == '"') {
            // A quoted value may hold spaces, so it runs to the next quote, and the position then
            // steps past that quote. Escapes are not understood, which is enough as long as the
            // writer puts no double quote inside a value.
            end = line.find('"', eq + 2);
            out[key] = line.substr(eq + 2, end - eq - 2);
            ++end;
        } else {
            end = line.find(' ', eq + 1);
            // The last pair has no space after it: the value is then the rest of the line, and
            // npos ends the loop.
            out[key] = line.substr(eq + 1, end == std::string::npos ? end : end - eq - 1);
        }
        i = end;
    }
    return out;
}

// declaredChars stays -1 when the text has no "chars" line, which can equal no list size, so the
// count check fails instead of passing on an empty font.
struct ParsedFnt {
    std::map<std::string, std::string> common, page;
    int declaredChars = -1;
    std::vector<fontgen::FntChar> chars;
};

// Reads only the common, page, chars and char lines; others, such as kernings, are skipped and
// have to be checked on the raw text.
ParsedFnt parse(const std::string& text) {
    ParsedFnt p;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        auto f = fields(line);
        if (line.rfind("common ", 0) == 0)
            p.common = f;
        if (line.rfind("page ", 0) == 0)
            p.page = f;
        if (line.rfind("chars ", 0) == 0)
            p.declaredChars = std::stoi(f["count"]);
        // The space in the prefix matters: without it the "chars count=" line would also be read
        // as a glyph.
        if (line.rfind("char ", 0) == 0) {
            fontgen::FntChar c;
            // A missing key yields an empty string, on which the number conversions throw, so an
            // incomplete char line fails the test instead of reading as 0.
            c.id = static_cast<std::uint32_t>(std::stoul(f["id"]));
            c.x = std::stoi(f["x"]);
            c.y = std::stoi(f["y"]);
            c.width = std::stoi(f["width"]);
            c.height = std::stoi(f["height"]);
            c.xoffset = std::stoi(f["xoffset"]);
            c.yoffset = std::stoi(f["yoffset"]);
            c.xadvance = std::stoi(f["xadvance"]);
            p.chars.push_back(c);
        }
    }
    return p;
}

// The label is the font's name, and through it the page's file name, as well as the suffix of the
// test name. It must therefore be unique and use only letters, digits and underscores.
struct FontCase {
    const char* label;
    const char* ttf;
    int size;
    int outline;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FontCase; without it, failures would print the struct's raw bytes.
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.label;
}

class FontgenBake : public ::testing::TestWithParam<FontCase> {};

// The written char lines describe exactly the glyphs in the page: each rect
// lies inside the page, touches visible pixels on all four edges, no two
// overlap, and nothing visible lies outside them.
TEST_P(FontgenBake, CharLinesMatchThePage) {
    const FontCase& c = GetParam();
    fontgen::FontDef def;
    def.name = c.label;
    def.ttfFile = kDejaVu + c.ttf;
    def.size = c.size;
    def.outline = c.outline;
    fontgen::BakedFont baked;
    std::string error;
    ASSERT_TRUE(fontgen::bakeFont(def, baked, error)) << error;

    // The comparison uses the parsed text rather than the baked records, so an error in either the
    // baker or the writer shows up.
    const ParsedFnt fnt = parse(fontgen::writeFnt(baked.fnt));
    EXPECT_EQ(fnt.page.at("file"), std::string(c.label) + ".png");
    EXPECT_EQ(std::stoi(fnt.common.at("scaleW")), baked.width);
    EXPECT_EQ(std::stoi(fnt.common.at("scaleH")), baked.height);
    ASSERT_EQ(fnt.declaredChars, static_cast<int>(fnt.chars.size()));
    // Codes 32 to 126 make 95 characters, with the space among them.
    EXPECT_EQ(fnt.chars.size(), 95u);  // printable ASCII, all in DejaVu

    // Pixels are stored row by row with alpha in the top byte, so the shift leaves 0 to 255.
    auto alpha = [&](int x, int y) {
        return baked.pixels[static_cast<size_t>(y * baked.width + x)] >> 24;
    };
    // One cell per page pixel, set once a glyph rect claims it. It serves both the overlap check
    // in the loop and the stray count after it.
    std::vector<char> covered(baked.pixels.size(), 0);
    std::set<std::uint32_t> ids;
    for (const fontgen::FntChar& ch : fnt.chars) {
        SCOPED_TRACE(ch.id);
        EXPECT_TRUE(ids.insert(ch.id).second);
        EXPECT_GT(ch.xadvance, 0);
        // The space has an advance but nothing to draw, so the edge checks below could not hold
        // for it.
        if (ch.id == ' ') {
            EXPECT_EQ(ch.width, 0);
            continue;
        }
        // These are ASSERTs because the loops below use the rect as page indices; going on with a
        // rect outside the page would read beyond the pixel array.
        ASSERT_GT(ch.width, 0);
        ASSERT_GE(ch.x, 0);
        ASSERT_GE(ch.y, 0);
        ASSERT_LE(ch.x + ch.width, baked.width);
        ASSERT_LE(ch.y + ch.height, baked.height);
        bool top = false, bottom = false, left = false, right = false;
        for (int x = ch.x; x < ch.x + ch.width; ++x) {
            // One visible pixel anywhere along an edge is enough, as a pointed or round glyph
            // touches its rect at few places.
            top |= alpha(x, ch.y) > 0;
            bottom |= alpha(x, ch.y + ch.height - 1) > 0;
        }
        for (int y = ch.y; y < ch.y + ch.height; ++y) {
            left |= alpha(ch.x, y) > 0;
            right |= alpha(ch.x + ch.width - 1, y) > 0;
        }
        EXPECT_TRUE(top && bottom && left && right) << "rect is not tight";
        for (int y = ch.y; y < ch.y + ch.height; ++y)
            for (int x = ch.x; x < ch.x + ch.width; ++x) {
                char& cell = covered[static_cast<size_t>(y * baked.width + x)];
                EXPECT_EQ(cell, 0) << "glyph rects overlap at " << x << "," << y;
                cell = 1;
            }
    }
    // The reverse check: a rect cut too small, or a drawn glyph without a char line, leaves
    // visible pixels in cells that no rect has claimed.
    int strays = 0;
    for (size_t i = 0; i < baked.pixels.size(); ++i)
        if (!covered[i] && (baked.pixels[i] >> 24) != 0)
            ++strays;
    EXPECT_EQ(strays, 0) << "visible pixels outside every char rect";
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontgenBake,
                         ::testing::Values(FontCase{"courier_10", "DejaVuSansMono.ttf", 10, 0},
                                           FontCase{"outlined_24", "DejaVuSans-Bold.ttf", 24, 3}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             return std::string(info.param.label);
                         });

TEST(FontgenBakeFaces, GlyphsAreWhiteAndTheOutlineIsDark) {
    fontgen::FontDef def;
    def.name = "o";
    def.ttfFile = kDejaVu + "DejaVuSans-Bold.ttf";
    def.size = 40;
    def.outline = 4;
    // A range of one character, so the single record below is the 'O'.
    def.first = def.last = 'O';
    fontgen::BakedFont baked;
    std::string error;
    ASSERT_TRUE(fontgen::bakeFont(def, baked, error)) << error;
    ASSERT_EQ(baked.fnt.chars.size(), 1u);
    const fontgen::FntChar& o = baked.fnt.chars[0];
    // Through the middle row: dark outline at the rims, white face inside.
    const int y = o.y + o.height / 2;
    auto px = [&](int x) { return baked.pixels[static_cast<size_t>(y * baked.width + x)]; };
    // The mask drops alpha, so a partly transparent rim pixel still has to have exactly the
    // outline's colour.
    EXPECT_EQ(px(o.x + 1) & 0xffffff, def.outlineColor);
    // Only fully opaque pure white counts, not blends with the outline; both sides of the ring add
    // to the sum.
    int white = 0;
    for (int x = o.x; x < o.x + o.width; ++x)
        if (px(x) == 0xffffffffu)
            ++white;
    EXPECT_GT(white, 4);
}

// Offsets place each glyph where the font's metrics put it relative to the
// pen and the line top; an outline grows the glyph evenly around that place.
TEST(FontgenBakeFaces, OffsetsFollowTheFontMetrics) {
    const std::string file = kDejaVu + "DejaVuSans-Bold.ttf";
    // Returns the glyphs by character code. EXPECT is used because the bare return inside ASSERT
    // does not compile in a lambda that returns a value.
    auto bake = [&](int outline) {
        fontgen::FontDef def;
        def.name = "m";
        def.ttfFile = file;
        def.size = 40;
        def.outline = outline;
        fontgen::BakedFont baked;
        std::string error;
        EXPECT_TRUE(fontgen::bakeFont(def, baked, error)) << error;
        std::map<std::uint32_t, fontgen::FntChar> byId;
        for (const auto& c : baked.fnt.chars)
            byId[c.id] = c;
        return byId;
    };
    const auto plain = bake(0);
    const auto outlined = bake(3);

    // Declared before the font so that it is destroyed after it, since SDL_ttf fonts have to be
    // closed while the library is still running.
    fontgen::TtfLibrary ttf;
    ASSERT_TRUE(ttf.ok());
    // The size must match the one in bake(), or the metrics would not be comparable.
    fontgen::FontPtr font(TTF_OpenFont(file.c_str(), 40));
    ASSERT_TRUE(font);
    const int ascent = TTF_FontAscent(font.get());
    for (char ch : std::string("AjgT._|f")) {
        SCOPED_TRACE(std::string(1, ch));
        int minx, maxx, miny, maxy, advance;
        ASSERT_EQ(TTF_GlyphMetrics32(font.get(), static_cast<Uint32>(ch), &minx, &maxx, &miny,
                                     &maxy, &advance),
                  0);
        const fontgen::FntChar& p = plain.at(static_cast<std::uint32_t>(ch));
        EXPECT_NEAR(p.xoffset, minx, 1);
        // SDL_ttf counts maxy upwards from the baseline, while yoffset counts down from the line
        // top: an ascent of 38 and a maxy of 29 give 9.
        EXPECT_NEAR(p.yoffset, ascent - maxy, 1);
        EXPECT_EQ(p.xadvance, advance);
        const fontgen::FntChar& o = outlined.at(static_cast<std::uint32_t>(ch));
        // An outline of 3 adds 3 pixels on each side: a glyph 20 wide at offset 1 becomes about 26
        // wide at offset -2.
        EXPECT_NEAR(o.xoffset, p.xoffset - 3, 1);
        EXPECT_NEAR(o.yoffset, p.yoffset - 3, 1);
        EXPECT_NEAR(o.width, p.width + 6, 2);
        EXPECT_NEAR(o.height, p.height + 6, 2);
    }
}

TEST(FontgenBakeFaces, MissingFontIsAnErrorNotACrash) {
    fontgen::FontDef def;
    def.name = "missing";
    def.ttfFile = kDejaVu + "NoSuchFont.ttf";
    def.size = 20;
    fontgen::BakedFont baked;
    std::string error;
    EXPECT_FALSE(fontgen::bakeFont(def, baked, error));
    EXPECT_FALSE(error.empty());
}

TEST(FontgenFnt, WriterKeepsCountsAndKernings) {
    fontgen::FntFont f;
    f.face = "Face \"x\"";
    f.size = 60;
    f.lineHeight = 70;
    f.base = 56;
    f.scaleW = f.scaleH = 256;
    f.pageFile = "f.png";
    // The values stand in the order id, x, y, width, height, xoffset, yoffset, xadvance; the -1
    // shows that negative offsets survive, and 33 is the second glyph's advance.
    f.chars = {{65, 1, 2, 3, 4, -1, 5, 6}, {66, 10, 20, 30, 40, 0, 0, 33}};
    f.kernings = {{65, 66, -2}};
    const std::string text = fontgen::writeFnt(f);
    const ParsedFnt p = parse(text);
    ASSERT_EQ(p.chars.size(), 2u);
    EXPECT_EQ(p.chars[0].xoffset, -1);
    EXPECT_EQ(p.chars[1].xadvance, 33);
    // Checked on the raw text because parse() skips kerning lines; the line break in the pattern
    // also requires the pair to follow its count directly.
    EXPECT_NE(text.find("kernings count=1\nkerning first=65 second=66 amount=-2\n"),
              std::string::npos);
    // A quote inside the face name must not end the quoted value early.
    EXPECT_NE(text.find("face=\"Face 'x'\" size=60"), std::string::npos);
}

}  // namespace
