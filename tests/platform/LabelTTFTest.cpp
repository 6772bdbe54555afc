/*
 * Checks text labels made with SDL_ttf, both through the label and through the layout and render
 * functions beneath it. Most expected sizes come from the font's own metrics or from a second
 * label, so few tests depend on exact glyph measurements. The fixture adds the system's DejaVu
 * directory to the search paths and empties the font cache after each test. The later tests cover
 * when a label's picture is remade, how font names resolve and where sizes and texts are capped.
 */
#include "platform/LabelTTF.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SpriteTestSupport.h"
#include "platform/FontAliases.h"
#include "platform/FontCache.h"
#include "platform/TextImage.h"

namespace platform {
namespace {

using namespace testsupport;

// The tests need the DejaVu faces installed in this directory; the regular, bold and serif files
// are all used.
const char* const kDejaVuDir = "/usr/share/fonts/truetype/dejavu";
const char* const kFont = "DejaVuSans.ttf";

class LabelTTFTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        FileUtils::getInstance().addSearchPath(kDejaVuDir);
    }
    void TearDown() override {
        // Cached fonts are dropped while the base fixture is still set up, so none is carried into
        // the next test.
        FontCache::getInstance().clear();
        HeadlessFixture::TearDown();
    }

    // Sets the outline even when it is 0, so plain and outlined sizes are measured along the same
    // path.
    static Size sizeOf(const std::string& text, int outline = 0) {
        auto label = LabelTTF::create(text, kFont, 20);
        label->setOutline(outline, Color3B{0, 0, 0});
        return label->getContentSize();
    }

    // Gives the layout tests a font by its full path, without going through the aliases. The cache
    // owns the pointer: callers must not close it, and it must not be used after TearDown.
    static TTF_Font* font(int size) {
        return FontCache::getInstance().get(std::string(kDejaVuDir) + "/" + kFont, size);
    }
};

TEST_F(LabelTTFTest, SizeFollowsTheTextAndAnEmptyTextHasNone) {
    const Size a = sizeOf("a"), ab = sizeOf("ab"), abc = sizeOf("abc");
    EXPECT_GT(a.width, 0);
    EXPECT_GT(a.height, 0);
    EXPECT_LT(a.width, ab.width);
    EXPECT_LT(ab.width, abc.width);
    // "b" is taller than "a", so equal heights show that a line's height comes from the font and
    // not from the letters in it.
    EXPECT_EQ(a.height, abc.height);
    EXPECT_GT(sizeOf("a\nb").height, a.height);

    auto label = LabelTTF::create("hello", kFont, 20);
    auto texture = label->getTexture();
    ASSERT_TRUE(texture);
    // The picture has one pixel for each point of the label.
    EXPECT_EQ(Size(texture->pixelsWide(), texture->pixelsHigh()), label->getContentSize());
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    // An empty text gives no texture at all, so code that uses getTexture() has to expect null.
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(LabelTTF::create("", kFont, 20)->getContentSize(), Size());
    EXPECT_EQ(LabelTTF::create()->getContentSize(), Size());
}

TEST_F(LabelTTFTest, OutlineWidensTheLabelByTwiceItsThickness) {
    const Size plain = sizeOf("Score 120");
    for (int outline : {1, 2, 5}) {
        const Size outlined = sizeOf("Score 120", outline);
        // The thickness is added on both sides: an outline of 5 makes the label 10 wider and 10
        // higher.
        EXPECT_EQ(outlined.width, plain.width + 2 * outline) << outline;
        EXPECT_EQ(outlined.height, plain.height + 2 * outline) << outline;
    }
    auto label = LabelTTF::create("Score 120", kFont, 20);
    label->setOutline(3, Color3B{255, 0, 0});
    ASSERT_TRUE(label->getTexture());
    EXPECT_EQ(label->getTexture()->pixelsWide(), plain.width + 6);
    label->disableOutline();
    EXPECT_EQ(label->getContentSize(), plain);
    // Thicknesses are whole pixels, and capped.
    label->setOutline(2.4, Color3B{});
    // Out-of-range values are clamped and not refused: 1e9 becomes the largest thickness and -4
    // becomes 0, which is no outline.
    EXPECT_EQ(label->getOutlineSize(), 2);
    label->setOutline(1e9, Color3B{});
    EXPECT_EQ(label->getOutlineSize(), text::kMaxOutline);
    label->setOutline(-4, Color3B{});
    EXPECT_EQ(label->getOutlineSize(), 0);
}

TEST_F(LabelTTFTest, OutlineIsDrawnBehindTheFill) {
    TTF_Font* f = font(30);
    ASSERT_NE(f, nullptr);
    TextBox box;
    box.outline = 3;
    const TextLayout layout = text::layout(f, "H", box);
    // Counts pixels that match the colour exactly and are fully opaque. Smoothed edge pixels are
    // left out, which is why the checks use a floor of 50 and not an exact number. Each pixel
    // takes four bytes: red, green, blue, alpha.
    auto count = [](const RgbaImage& image, Color4B c) {
        int n = 0;
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
            n += image.pixels[i] == c.r && image.pixels[i + 1] == c.g &&
                 image.pixels[i + 2] == c.b && image.pixels[i + 3] == 255;
        }
        return n;
    };
    // The last two arguments switch the fill and the outline on, in that order.
    const RgbaImage both =
        text::render(f, layout, Color3B{255, 255, 255}, Color3B{255, 0, 0}, true, true);
    EXPECT_EQ(both.width, layout.width);
    EXPECT_GT(count(both, kWhite), 50);
    EXPECT_GT(count(both, kRed), 50);
    const RgbaImage outlineOnly =
        text::render(f, layout, Color3B{255, 255, 255}, Color3B{255, 0, 0}, false, true);
    EXPECT_EQ(count(outlineOnly, kWhite), 0);
    // Without the fill, the red beneath the letter shows too, so there can only be as much red or
    // more. This is what proves the outline lies behind.
    EXPECT_GE(count(outlineOnly, kRed), count(both, kRed));
    // The fill alone keeps the outline's margin empty.
    const RgbaImage fillOnly =
        text::render(f, layout, Color3B{255, 255, 255}, Color3B{255, 0, 0}, true, false);
    EXPECT_EQ(count(fillOnly, kRed), 0);
    for (int y = 0; y < fillOnly.height; ++y) {
        // Byte 3 of the first pixel in a row is its alpha. Column 0 lies in the margin of 3
        // pixels, so it must stay clear in every row.
        EXPECT_EQ(fillOnly.pixels[static_cast<size_t>(y) * fillOnly.width * 4 + 3], 0) << y;
    }

    // The label's separate outline picture: the text's size plus the thickness around.
    auto label = LabelTTF::create("H", kFont, 30);
    auto outline = label->createOutlineTexture(4, Color3B{0, 0, 255});
    ASSERT_TRUE(outline);
    // A thickness of 4 on both sides adds 8.
    EXPECT_EQ(outline->pixelsWide(), label->getContentSize().width + 8);
    EXPECT_EQ(outline->pixelsHigh(), label->getContentSize().height + 8);
    // No thickness or no text means no picture, so callers must be ready for null.
    EXPECT_EQ(label->createOutlineTexture(0, Color3B{}), nullptr);
    EXPECT_EQ(LabelTTF::create("", kFont, 30)->createOutlineTexture(4, Color3B{}), nullptr);
}

TEST_F(LabelTTFTest, LinesBreakAtBreaksAndToFitTheBoxWidth) {
    TTF_Font* f = font(20);
    ASSERT_NE(f, nullptr);
    const int skip = TTF_FontLineSkip(f), height = TTF_FontHeight(f);
    // "\r\n" counts as one break and leaves no "\r" in the text. The break at the end opens a
    // third, empty line.
    const TextLayout two = text::layout(f, "first\nsecond\r\n", TextBox{});
    ASSERT_EQ(two.lines.size(), 3u);
    EXPECT_EQ(two.lines[1].text, "second");
    // Lines start one skip apart, and the last adds the font's height, so three lines take two
    // skips and one height. Here y grows downwards from the top.
    EXPECT_EQ(two.height, 2 * skip + height);
    EXPECT_EQ(two.lines[1].y, skip);

    TextBox narrow;
    narrow.width = 80;
    const TextLayout wrapped =
        text::layout(f, "the quick brown fox jumps over the lazy dog", narrow);
    // The layout takes the full box width even where no line fills it.
    EXPECT_EQ(wrapped.width, 80);
    EXPECT_GT(wrapped.lines.size(), 3u);
    std::string joined;
    for (const auto& line : wrapped.lines) {
        EXPECT_LE(line.width, 80) << line.text;
        EXPECT_FALSE(line.text.empty());
        // The space at a wrap belongs to neither line, so joining with single spaces must give the
        // text back without loss or doubling.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, "the quick brown fox jumps over the lazy dog");
    // A word wider than the box is broken inside.
    const TextLayout broken = text::layout(f, "Supercalifragilistic", narrow);
    EXPECT_GT(broken.lines.size(), 1u);
    for (const auto& line : broken.lines) {
        EXPECT_LE(line.width, 80) << line.text;
    }

    // A height of 0 in the dimensions lets the label grow with its lines; only the width is fixed.
    auto label =
        LabelTTF::create("the quick brown fox jumps over the lazy dog", kFont, 20, Size(80, 0));
    EXPECT_EQ(label->getContentSize().width, 80);
    EXPECT_EQ(label->getContentSize().height, wrapped.height);
    // With both sides set, the label takes the box size whatever the text needs.
    label->setDimensions(Size(120, 200));
    EXPECT_EQ(label->getContentSize(), Size(120, 200));
}

TEST_F(LabelTTFTest, AlignmentPlacesLinesInTheBox) {
    TTF_Font* f = font(20);
    ASSERT_NE(f, nullptr);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        double xShare, yShare;
    };
    // The shares say how much of the spare room goes before the text: none, half or all of it.
    const std::vector<Case> cases = {
        {TextHAlignment::Left, TextVAlignment::Top, 0, 0},
        {TextHAlignment::Center, TextVAlignment::Center, 0.5, 0.5},
        {TextHAlignment::Right, TextVAlignment::Bottom, 1, 1},
    };
    for (const auto& c : cases) {
        TextBox box;
        box.width = 200;
        box.height = 100;
        box.outline = 2;
        box.hAlign = c.h;
        box.vAlign = c.v;
        const TextLayout l = text::layout(f, "wide line\nab", box);
        ASSERT_EQ(l.lines.size(), 2u);
        const int blockHeight = TTF_FontLineSkip(f) + TTF_FontHeight(f);
        for (const auto& line : l.lines) {
            EXPECT_NEAR(line.x, 2 + (196 - line.width) * c.xShare, 0.5) << line.text;
        }
        // The lines move up or down as one block, so checking the first is enough.
        EXPECT_NEAR(l.lines[0].y, 2 + (96 - blockHeight) * c.yShare, 0.5);
    }
    // Without a box, lines align within the widest one.
    TextBox fit;
    fit.hAlign = TextHAlignment::Right;
    const TextLayout l = text::layout(f, "wide line\nab", fit);
    EXPECT_EQ(l.lines[0].x, 0);
    EXPECT_EQ(l.lines[1].x + l.lines[1].width, l.lines[0].width);
}

TEST_F(LabelTTFTest, PictureIsRemadeOnlyWhenSomethingShownChanges) {
    auto label = LabelTTF::create("12345", kFont, 20);
    auto first = label->getTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(label->getTexture(), first);
    // Setting a value the label already has must not cost a new picture. Position and opacity are
    // not part of the picture, so changing them keeps it as well.
    label->setString("12345");
    label->setColor(label->getColor());
    label->setFontSize(20);
    label->setFontName(kFont);
    label->setPosition(10, 10);
    label->setOpacity(100);
    EXPECT_EQ(label->getTexture(), first);

    struct Change {
        const char* name;
        std::function<void(LabelTTF&)> apply;
    };
    // The changes pile up on one label and each is compared with the picture just before it, so
    // their order matters. The outline colour is changed at the same thickness of 2, to leave the
    // colour as the only difference. Alignment counts as a change even for this single line
    // without a box.
    const std::vector<Change> changes = {
        {"text", [](LabelTTF& l) { l.setString("54321"); }},
        {"colour",
         [](LabelTTF& l) {
             l.setColor(Color3B{255, 0, 0});
         }},
        {"size", [](LabelTTF& l) { l.setFontSize(24); }},
        {"font", [](LabelTTF& l) { l.setFontName("DejaVuSans-Bold.ttf"); }},
        {"outline", [](LabelTTF& l) { l.setOutline(2, Color3B{}); }},
        {"outline colour",
         [](LabelTTF& l) {
             l.setOutline(2, Color3B{0, 0, 255});
         }},
        {"alignment", [](LabelTTF& l) { l.setHorizontalAlignment(TextHAlignment::Right); }},
    };
    auto previous = first;
    for (const auto& c : changes) {
        c.apply(*label);
        auto now = label->getTexture();
        ASSERT_TRUE(now) << c.name;
        EXPECT_NE(now, previous) << c.name;
        previous = now;
    }
    const Size bold = label->getContentSize();
    label->setFontSize(24.4);  // whole points: no change
    EXPECT_EQ(label->getTexture(), previous);
    EXPECT_EQ(label->getContentSize(), bold);
}

TEST_F(LabelTTFTest, FontNamesGoThroughTheAliases) {
    // With the system directory gone from the search paths, only the bold face copied under the
    // fixture's root can be found by name.
    FileUtils::getInstance().removeSearchPath(kDejaVuDir);
    fs::create_directories(root / "fonts");
    fs::copy_file(std::string(kDejaVuDir) + "/DejaVuSans-Bold.ttf",
                  root / "fonts" / "DejaVuSans-Bold.ttf");
    FontAliases& aliases = FontAliases::getInstance();
    const std::string bold = (root / "fonts" / "DejaVuSans-Bold.ttf").string();
    testing::internal::CaptureStdout();
    // Names match whatever their case, and none of these four successful lookups may log anything.
    EXPECT_EQ(aliases.resolve("Marker Felt"), bold);
    EXPECT_EQ(aliases.resolve("marker felt"), bold);
    EXPECT_EQ(aliases.resolve("DejaVuSans-Bold.ttf"), bold);  // under "fonts/"
    EXPECT_EQ(aliases.resolve("DejaVuSans-Bold"), bold);      // with ".ttf" added
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // The regular face is not shipped here: the bold one stands in, each name
    // logged once.
    // Names are logged once a process: fresh ones keep the test repeatable.
    static int run = 0;
    const std::string unknown = "NoSuchFont" + std::to_string(++run) + ".ttf";
    // This path carries the run number too, so that it is also new to the log on each repeat.
    const std::string unsafe = "../../fonts/" + std::to_string(run) + "/DejaVuSans-Bold.ttf";
    // This alias is known but leads to a file that does not exist, so it must fall back like an
    // unknown name.
    aliases.setAlias(unknown + " alias", "NoSuchFile.ttf");
    testing::internal::CaptureStdout();
    EXPECT_EQ(aliases.resolve("Helvetica"), bold);
    EXPECT_EQ(aliases.resolve(unknown), bold);
    EXPECT_EQ(aliases.resolve(unknown), bold);
    EXPECT_EQ(aliases.resolve(unknown + " alias"), bold);
    EXPECT_EQ(aliases.resolve(unsafe), bold);
    EXPECT_EQ(aliases.resolve("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), bold);
    const std::string log = testing::internal::GetCapturedStdout();
    const std::string quoted = "\"" + unknown + "\"";
    EXPECT_NE(log.find(quoted), std::string::npos);
    // The first and last match being the same means one log line for two lookups. The closing
    // quote keeps the line about the name with " alias" from matching.
    EXPECT_EQ(log.find(quoted), log.rfind(quoted)) << log;
    EXPECT_NE(log.find(unknown + " alias"), std::string::npos);
    EXPECT_NE(log.find(unsafe), std::string::npos);

    // Without any shipped font, the system's DejaVu is the last resort.
    fs::remove(root / "fonts" / "DejaVuSans-Bold.ttf");
    testing::internal::CaptureStdout();
    EXPECT_EQ(aliases.resolve("Arial"), std::string(kDejaVuDir) + "/DejaVuSans.ttf");
    testing::internal::GetCapturedStdout();
    // Aliases added at run time ignore case as well, and lead to a file found through the search
    // paths.
    aliases.setAlias("Test Face", "DejaVuSerif.ttf");
    FileUtils::getInstance().addSearchPath(kDejaVuDir);
    EXPECT_EQ(aliases.resolve("test face"), std::string(kDejaVuDir) + "/DejaVuSerif.ttf");
}

TEST_F(LabelTTFTest, SizesAndTextsAreCapped) {
    auto label = LabelTTF::create("x", kFont, 1e7);
    EXPECT_EQ(label->getFontSize(), FontCache::kMaxPointSize);
    label->setFontSize(-3);
    EXPECT_EQ(label->getFontSize(), 1);
    label->setFontSize(std::numeric_limits<double>::quiet_NaN());
    // NaN compares false with every number, so a clamp made of comparisons alone could let it
    // through. The size must still read 1.
    EXPECT_EQ(label->getFontSize(), 1);

    testing::internal::CaptureStdout();
    label->setFontSize(40);
    // Letters of one byte let the cut land exactly on the limit. The picture then has its own
    // limit on its width.
    label->setString(std::string(LabelTTF::kMaxTextBytes + 100, 'W'));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cut"), std::string::npos);
    EXPECT_EQ(label->getString().size(), LabelTTF::kMaxTextBytes);
    EXPECT_LE(label->getContentSize().width, text::kMaxImageSide);
    EXPECT_TRUE(label->getTexture());

    // A cut never splits a character.
    std::string accents;
    while (accents.size() < LabelTTF::kMaxTextBytes + 1) {
        accents += "\xC3\xA9";  // é
    }
    accents = "x" + accents;
    testing::internal::CaptureStdout();
    label->setString(accents);
    testing::internal::GetCapturedStdout();
    // One byte for "x" and two for each accent make every whole-character length odd; an even
    // length would mean half an accent was left at the end.
    EXPECT_EQ(label->getString().size() % 2, 1u);

    // Many lines stop at the largest picture.
    std::string lines;
    for (int i = 0; i < 400; ++i) {
        lines += "line\n";
    }
    label->setString(lines);
    EXPECT_LE(label->getContentSize().height, text::kMaxImageSide);
    // The lower bound shows that the text is drawn up to the limit and not given up altogether.
    EXPECT_GT(label->getContentSize().height, 1000);
}

TEST_F(LabelTTFTest, DrawsTheTextInItsColoursAndOpacity) {
    // A full block glyph fills its cell, so the colours are easy to probe.
    auto label = LabelTTF::create("\xE2\x96\x88", kFont, 30);
    label->setColor(Color3B{255, 0, 0});
    label->setOutline(3, Color3B{0, 0, 255});
    label->setPosition(32, 24);
    scene->addChild(label);
    const Size size = label->getContentSize();
    // The outline takes 6 of the width, so more than 12 leaves a block over 6 wide, and the probe
    // at the centre cannot land on the outline.
    ASSERT_GT(size.width, 12);
    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 32, 24), kRed));
    // The outline is the first pixels past the block's left edge.
    bool sawBlue = false;
    // Walks from the label's left edge to its centre along the middle row. The wider tolerance of
    // 30 allows for smoothed outline pixels.
    for (int x = 32 - static_cast<int>(size.width / 2); x < 32; ++x) {
        sawBlue = sawBlue || near(at(shot.get(), x, 24), kBlue, 30);
    }
    EXPECT_TRUE(sawBlue);
    EXPECT_TRUE(near(at(shot.get(), 1, 1), kBlack));
    label->setOpacity(0);
    Surface hidden = frame();
    EXPECT_TRUE(near(at(hidden.get(), 32, 24), kBlack));
}

}  // namespace
}  // namespace platform
