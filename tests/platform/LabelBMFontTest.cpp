/*
 * Checks bitmap-font labels against a small hand-written font whose numbers can be followed by
 * hand. The fixture writes the font text and paints a matching glyph page. The tests then compare
 * the label's glyph list and content size with exact values, or probe the pixels of a rendered
 * frame. Placement is checked in label points with y growing upwards, so the first line of a text
 * has the largest y. Broken fonts must leave a label that keeps its string but has no glyphs, no
 * size and nothing to draw.
 */
#include "platform/LabelBMFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTestSupport.h"
#include "platform/XBMPLabel.h"

namespace platform {
namespace {

using namespace testsupport;

// Glyphs: "A" 6 x 8 and "B" 4 x 8 (white in the page), a space that only
// advances; "A" then "B" kerns by -2.
const char* const kFont =
    "info face=\"Test Face\" size=10 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
    "smooth=1 aa=1 padding=0,0,0,0 spacing=2,2 outline=0\n"
    "common lineHeight=12 base=9 scaleW=32 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"glyphs.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=0 chnl=15\n"
    "char id=66   x=8 y=0 width=4 height=8 xoffset=0 yoffset=3 xadvance=5 page=0 chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n"
    "char id=67 x=oops y=0 width=4 height=8 xoffset=0 yoffset=3 xadvance=5 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class LabelBMFontTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        writeFile("fonts/test.fnt", kFont);
        // The page has the 32 x 16 size named in kFont, and the white blocks lie exactly on the
        // source rectangles of "A" and "B". If one moves, the other must follow, or the pixel
        // probes miss.
        Surface page = newSurface(32, 16);
        fillRect(page.get(), 0, 0, 6, 8, kWhite);
        fillRect(page.get(), 8, 0, 4, 8, kWhite);
        savePng(page.get(), "fonts/glyphs.png");
    }

    struct Placed {
        uint32_t codePoint;
        Rect dest;
    };
    // Drops glyphs of zero width, such as the space, and keeps the order of the label's list, so
    // the tests can index the visible glyphs by their place in the text.
    static std::vector<Placed> placed(const LabelBMFont& label) {
        std::vector<Placed> out;
        for (const auto& g : label.getGlyphs()) {
            if (g.rect.size.width > 0) {
                out.push_back({g.codePoint, g.dest});
            }
        }
        return out;
    }
};

TEST_F(LabelBMFontTest, GlyphsSitByOffsetsAdvanceAndKerning) {
    // Loading logs while create() runs, so the capture has to start before it.
    testing::internal::CaptureStdout();
    auto label = LabelBMFont::create("AB", "fonts/test.fnt");
    // The broken "C" line is skipped and named in the log; the font still loads.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("skipped 1"), std::string::npos);
    auto g = placed(*label);
    ASSERT_EQ(g.size(), 2u);
    // One line 12 high: "A" at x 1, its top 2 below the line's top; the pen
    // moves 7, less 2 of kerning, so "B" starts at 5.
    EXPECT_EQ(g[0].dest, Rect(1, 2, 6, 8));
    // The font measures yoffset down from the top of the line, the label up from the bottom: "A"
    // gives 12 - 2 - 8 = 2, "B" gives 12 - 3 - 8 = 1.
    EXPECT_EQ(g[1].dest, Rect(5, 1, 4, 8));
    // The width is the sum of advances, 7 - 2 + 5 = 10, not the right edge of the ink, which ends
    // at 9.
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
    EXPECT_EQ(label->getGlyphs()[0].rect, Rect(0, 0, 6, 8));

    // No kerning the other way round; a space only advances; a missing glyph takes no room.
    label->setString("B A");
    // The pen goes 5 for "B" and 3 for the space, then "A" adds its xoffset of 1, so it sits at 9.
    // The width is 5 + 3 + 7 = 15.
    g = placed(*label);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].dest, Rect(0, 1, 4, 8));
    EXPECT_EQ(g[1].dest, Rect(9, 2, 6, 8));
    EXPECT_EQ(label->getContentSize(), Size(15, 12));
    label->setString("A\xE2\x82\xACZB");  // the euro sign and "Z" are not in the font
    EXPECT_EQ(placed(*label).size(), 2u);
    // Still 10, so the kerning of "A" and "B" holds across the two missing characters between
    // them: 7 - 2 + 5.
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
    EXPECT_EQ(label->getString(), "A\xE2\x82\xACZB");
}

TEST_F(LabelBMFontTest, LinesStackDownAndAlign) {
    struct Case {
        TextHAlignment alignment;
        double secondLineX;  // the lone "A" of the 7-wide second line, in a 10-wide label
    };
    // The second line has 10 - 7 = 3 to spare, and "A" adds its xoffset of 1. Right gives 3 + 1 =
    // 4; centre would give 1.5 + 1 = 2.5 and is expected on the whole point 3.
    for (const Case& c : {Case{TextHAlignment::Left, 1}, Case{TextHAlignment::Center, 3},
                          Case{TextHAlignment::Right, 4}}) {
        auto label = LabelBMFont::create("AB\nA", "fonts/test.fnt", c.alignment);
        EXPECT_EQ(label->getContentSize(), Size(10, 24));
        auto g = placed(*label);
        ASSERT_EQ(g.size(), 3u);
        // The first line lies above the second, so its "A" is one line height higher: 12 + 2 = 14.
        EXPECT_EQ(g[0].dest, Rect(1, 14, 6, 8));
        EXPECT_EQ(g[2].dest, Rect(c.secondLineX, 2, 6, 8));
    }
    // A trailing break opens an empty second line that counts in the height but adds no width.
    auto label = LabelBMFont::create("A\n", "fonts/test.fnt");
    EXPECT_EQ(label->getContentSize(), Size(7, 24));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_TRUE(label->getGlyphs().empty());
}

TEST_F(LabelBMFontTest, BrokenFontsGiveEmptyLabels) {
    const std::string common = "common lineHeight=12 base=9\n";
    const std::string page = "page id=0 file=\"glyphs.png\"\n";
    const std::string glyph =
        "char id=65 x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case leaves out or spoils one part of a font that otherwise loads. The garbage text
    // starts with a zero byte, so its length of 14 is passed; without it the string would end up
    // empty and repeat the first case.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"garbage", std::string("\0\x01\x02 not a font", 14)},
        {"no common line", page + glyph},
        {"zero line height", "common lineHeight=0\n" + page + glyph},
        {"no page", common + glyph},
        {"page outside the search paths", common + "page id=0 file=\"../glyphs.png\"\n" + glyph},
        {"absolute page", common + "page id=0 file=\"/tmp/glyphs.png\"\n" + glyph},
        {"page id too large", common + "page id=99 file=\"glyphs.png\"\n" + glyph},
        {"huge number", "common lineHeight=99999999999999999999\n" + page + glyph},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new file name for each case keeps a load from meeting anything held under an earlier
        // name.
        const std::string name = "fonts/bad" + std::to_string(n++) + ".fnt";
        writeFile(name, c.text);
        testing::internal::CaptureStdout();
        auto label = LabelBMFont::create("AAA", name);
        EXPECT_FALSE(testing::internal::GetCapturedStdout().empty()) << c.name;
        EXPECT_EQ(label->getContentSize(), Size()) << c.name;
        EXPECT_TRUE(label->getGlyphs().empty()) << c.name;
        EXPECT_EQ(label->getString(), "AAA") << c.name;
        // The failed labels join the scene so that the frame drawn after the loop shows they cost
        // no draw calls.
        scene->addChild(label);
    }
    testing::internal::CaptureStdout();
    EXPECT_FALSE(LabelBMFont::create()->setFntFile("fonts/missing.fnt"));
    EXPECT_FALSE(LabelBMFont::create()->setFntFile("../fonts/test.fnt"));
    testing::internal::GetCapturedStdout();
    frame();
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 0);

    // A glyph outside its page is laid out but not drawn.
    writeFile("fonts/outside.fnt", common + page +
                                       "char id=65 x=30 y=0 width=6 height=8 xoffset=0 "
                                       "yoffset=0 xadvance=7\n");
    // The old labels go first, so the count covers this one alone. Its glyph spans x 30 to 36 on a
    // page 32 wide.
    scene->removeAllChildren();
    scene->addChild(LabelBMFont::create("A", "fonts/outside.fnt"));
    frame();
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 0);
}

TEST_F(LabelBMFontTest, DrawsTintedGlyphsFromItsPage) {
    auto label = LabelBMFont::create("AB", "fonts/test.fnt");
    label->setColor(Color3B{255, 0, 0});
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, 10);
    label->setScale(2);
    scene->addChild(label);
    Surface shot = frame();
    // "A" covers x 12..24, y 14..30; "B" x 20..28, y 12..28.
    EXPECT_TRUE(near(at(shot.get(), 16, 26), kRed));
    // Each red probe hits one glyph only: x 16 lies before "B" starts at 20, and x 26 lies past
    // the end of "A" at 24. The black ones fall just left of and just above "A".
    EXPECT_TRUE(near(at(shot.get(), 26, 14), kRed));
    EXPECT_TRUE(near(at(shot.get(), 11, 20), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 16, 32), kBlack));
    // Both glyphs come from one page, so they must share a single draw call.
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 1);
}

TEST_F(LabelBMFontTest, XBMPLabelScalesItsFontToTheFontSize) {
    writeFile("fonts/score.json", R"({"fnt": "fonts/test.fnt", "size": 10})");
    testing::internal::CaptureStdout();
    auto label = XBMPLabel::create(25);
    // The description is named without its ".json". Its size of 10 is the base for scaling, so a
    // font size of 25 gives 2.5.
    ASSERT_TRUE(label->setFontDescription("fonts/score"));
    testing::internal::GetCapturedStdout();
    label->setString("AB");
    label->setColor(Color3B{0, 255, 0});
    EXPECT_EQ(label->getContentSize(), Size(25, 30));  // 10 x 12 at 2.5 times
    EXPECT_EQ(label->getLabel()->getColor(), (Color3B{0, 255, 0}));
    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());

    label->setString("AB");
    label->setFontSize(20);
    label->setPosition(32, 24);
    scene->addChild(label);
    Surface shot = frame();
    // 20 x 24 points centred on (32, 24); "A" covers x 24..36, y 16..32.
    EXPECT_TRUE(near(at(shot.get(), 28, 26), kGreen));
    // The label's left edge is 32 - 10 = 22, so x 20 is just outside it.
    EXPECT_TRUE(near(at(shot.get(), 20, 24), kBlack));

    writeFile("fonts/broken.json", R"({"fnt": "fonts/test.fnt", "size": 0})");
    writeFile("fonts/garbage.json", "{ not json");
    writeFile("fonts/nofont.json", R"({"fnt": "fonts/none.fnt", "size": 10})");
    // The label has a working font when the first name fails, so the empty size shows that a
    // failed load drops the old font instead of keeping it. The string survives.
    for (const char* bad :
         {"fonts/broken", "fonts/garbage", "fonts/nofont", "fonts/missing", "../fonts/score"}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(label->setFontDescription(bad)) << bad;
        EXPECT_FALSE(testing::internal::GetCapturedStdout().empty()) << bad;
        EXPECT_EQ(label->getContentSize(), Size()) << bad;
        EXPECT_EQ(label->getString(), "AB") << bad;
    }
}

}  // namespace
}  // namespace platform
