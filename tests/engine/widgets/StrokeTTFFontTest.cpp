// StrokeTTFFont: the outlined label's text, sizes and outline picture, the
// bitmap variant's font file and scale, clones and layout records.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ButtonFixture.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/widgets/StrokeBMPLabel.h"
#include "engine/widgets/StrokeTTFLabel.h"
#include "support/DesignWindow.h"
#include "support/TempDir.h"

namespace {

using platform::Size;

class StrokeTTFFontTest : public ButtonFixture {
protected:
    // The factory hands out the common base type. The cast yields null when the wrong variant was
    // made, so it checks the choice as well.
    static StrokeTTFLabel::Ptr outlined() {
        return std::dynamic_pointer_cast<StrokeTTFLabel>(StrokeTTFFont::create(false));
    }
    static StrokeBMPLabel::Ptr bitmap() {
        return std::dynamic_pointer_cast<StrokeBMPLabel>(StrokeTTFFont::create(true));
    }
    // The outline picture is the text's size plus the thickness on every side.
    static Size outlinedSize(const StrokeTTFLabel& label, double thickness) {
        const Size& text = label.getTTF()->getContentSize();
        return Size(text.width + 2 * thickness, text.height + 2 * thickness);
    }
};

TEST_F(StrokeTTFFontTest, ANewOutlinedLabelShowsUnknown) {
    auto label = outlined();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isConvertToBMP());
    EXPECT_EQ(label->getString(), "unknown");
    EXPECT_EQ(label->getTTF()->getFontName(), "arial");
    // The starting sizes read back as 30 and 5, whereas values given through the setters are first
    // multiplied by MinScale.
    EXPECT_DOUBLE_EQ(label->getTTF()->getFontSize(), 30);
    EXPECT_DOUBLE_EQ(label->getStrokeSize(), 5);
    EXPECT_EQ(label->getStroke(), nullptr);
    EXPECT_EQ(label->getAnchorPoint(), platform::Vec2(0.5, 0.5));
    EXPECT_GT(label->getContentSize().width, 0);
    // Until the first rebuild there is no outline, so the label is just as large as its text.
    EXPECT_EQ(label->getContentSize(), label->getTTF()->getContentSize());
}

TEST_F(StrokeTTFFontTest, SetStringDrawsTheOutlineBehindTheText) {
    auto label = outlined();
    label->setString("Level 12");
    ASSERT_NE(label->getStroke(), nullptr);
    EXPECT_EQ(label->getString(), "Level 12");
    // The lower z-order draws the outline first, so the text stays readable on top of it.
    EXPECT_EQ(label->getStroke()->getLocalZOrder(), 0);
    EXPECT_EQ(label->getTTF()->getLocalZOrder(), 1);
    EXPECT_EQ(label->getContentSize(), label->getStroke()->getContentSize());
    EXPECT_EQ(label->getContentSize(), outlinedSize(*label, 5));
    const Size s = label->getContentSize();
    // Both children are centred in the label. That leaves the same 5 units of outline on every
    // side of the text.
    EXPECT_EQ(label->getTTF()->getPosition(), platform::Vec2(s.width / 2, s.height / 2));
    EXPECT_EQ(label->getStroke()->getPosition(), platform::Vec2(s.width / 2, s.height / 2));
    EXPECT_EQ(label->getChildrenCount(), 2u) << "a rebuild replaces the old outline";
    // Setting another text must remove the earlier outline first, or the count would grow to 3.
    label->setString("Level 13");
    EXPECT_EQ(label->getChildrenCount(), 2u);
}

TEST_F(StrokeTTFFontTest, SizesAreDesignUnitsTimesMinScale) {
    auto label = outlined();
    label->setString("Score");
    label->setFontSize(60);  // MinScale 0.5
    EXPECT_DOUBLE_EQ(label->getTTF()->getFontSize(), 30);
    // The design value 8 becomes 8 * 0.5 = 4, so the picture is 8 wider and 8 higher than the
    // text.
    label->setStrokeSize(8);
    EXPECT_DOUBLE_EQ(label->getStrokeSize(), 4);
    ASSERT_NE(label->getStroke(), nullptr);
    EXPECT_EQ(label->getContentSize(), outlinedSize(*label, 4));

    // The size is copied before the font changes, since the label's own size is replaced by the
    // redraw.
    const Size small = label->getContentSize();
    label->setFontSize(120);
    EXPECT_DOUBLE_EQ(label->getTTF()->getFontSize(), 60);
    EXPECT_GT(label->getContentSize().width, small.width) << "the outline was redrawn";
    EXPECT_EQ(label->getContentSize(), outlinedSize(*label, 4));
}

// A new font redraws the outline: one drawn for the old font would not fit
// the text any more.
TEST_F(StrokeTTFFontTest, ANewFontNameRedrawsTheOutline) {
    auto label = outlined();
    label->setFontName("fonts/DejaVuSans-Bold.ttf");
    label->setFontSize(60);
    label->setString("Wide Text");
    // The old picture is kept for comparison: a different pointer afterwards shows that a new one
    // was drawn, not just that one exists.
    const auto before = label->getStroke();
    ASSERT_NE(before, nullptr);
    label->setFontName("fonts/DejaVuSans.ttf");
    ASSERT_NE(label->getStroke(), nullptr);
    EXPECT_NE(label->getStroke(), before);
    // The thickness is still the starting 5, because this test never sets a stroke size.
    EXPECT_EQ(label->getContentSize(), outlinedSize(*label, 5));
    EXPECT_EQ(label->getChildrenCount(), 2u);
}

// Font and outline sizes are design units: the same label is twice as large
// on a window twice as large.
TEST_F(StrokeTTFFontTest, ALabelScalesWithTheWindow) {
    // The window is set before the label is made and sized, because the setters scale with the
    // window of the moment. The scale is 0.5 at 540 x 960 and 1 at 1080 x 1920.
    auto sizeAt = [](double w, double h) {
        support::DesignWindow::set(w, h);
        auto label = outlined();
        label->setFontSize(30);
        label->setStrokeSize(4);
        label->setString("88");
        return std::pair{label->getTTF()->getFontSize(), label->getContentSize()};
    };
    const auto [smallFont, small] = sizeAt(540, 960);
    const auto [largeFont, large] = sizeAt(1080, 1920);
    // The window goes back to 540 x 960, for which the other tests' figures are worked out. The
    // results are already saved, so the checks can follow.
    support::DesignWindow::set(540, 960);
    EXPECT_DOUBLE_EQ(smallFont, 15);
    EXPECT_DOUBLE_EQ(largeFont, 30);
    // The ratio is only close to 2: text rendered at 15 and at 30 points need not differ by
    // exactly that factor, hence the tolerance of 0.25.
    EXPECT_NEAR(large.height / small.height, 2, 0.25);
    EXPECT_NEAR(large.width / small.width, 2, 0.25);
}

TEST_F(StrokeTTFFontTest, ZeroStrokeSizeMeansNoOutline) {
    auto label = outlined();
    label->setString("abc");
    // Zero has to take away the outline that setString drew with the starting thickness, and the
    // next setString must not bring it back.
    label->setStrokeSize(0);
    EXPECT_EQ(label->getStroke(), nullptr);
    label->setString("abcd");
    EXPECT_EQ(label->getStroke(), nullptr);
    EXPECT_EQ(label->getString(), "abcd");
    // With no outline picture the size falls back to that of the text alone.
    EXPECT_EQ(label->getContentSize(), label->getTTF()->getContentSize());
}

TEST_F(StrokeTTFFontTest, AnEmptyTextGetsNoOutlinePicture) {
    auto label = outlined();
    label->setString("abc");
    ASSERT_NE(label->getStroke(), nullptr);

    label->setString("");
    EXPECT_EQ(label->getStroke(), nullptr);
    // An outline drawn around nothing would make the label 10 x 10 with the thickness of 5. The
    // empty text gives zero in both directions instead.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->setStrokeColor(255, 0, 0);  // always rebuilds: still nothing to outline
    EXPECT_EQ(label->getStroke(), nullptr);
    // The new thickness is stored although there is nothing to draw: 6 * 0.5 = 3, which shows once
    // the text returns.
    label->setStrokeSize(6);
    EXPECT_EQ(label->getStroke(), nullptr);
    label->setFontSize(50);
    EXPECT_EQ(label->getStroke(), nullptr);
    frames(2);  // drawing an empty label is harmless

    // The first visible text brings the outline back, drawn with the settings made while the label
    // was empty.
    label->setString("x");
    ASSERT_NE(label->getStroke(), nullptr);
    EXPECT_EQ(label->getContentSize(), outlinedSize(*label, 3));
}

TEST_F(StrokeTTFFontTest, StrokeColourIsKeptAsFractions) {
    auto label = outlined();
    label->setString("a");
    // Each channel is divided by 255, so 51 becomes 0.2.
    label->setStrokeColor(255, 0, 51);
    EXPECT_DOUBLE_EQ(label->getStrokeColor()[0], 1.0);
    EXPECT_DOUBLE_EQ(label->getStrokeColor()[1], 0.0);
    EXPECT_DOUBLE_EQ(label->getStrokeColor()[2], 0.2);
    EXPECT_NE(label->getStroke(), nullptr);
    // The font colour goes to the text child and is kept as whole channel values, unlike the
    // outline's fractions.
    label->setFontColor(1, 2, 3);
    EXPECT_EQ(label->getTTF()->getColor(), (platform::Color3B{1, 2, 3}));
}

TEST_F(StrokeTTFFontTest, SetNumberShowsTheNumberAsText) {
    struct Case {
        double n;
        const char* text;
    };
    // Whole numbers must show no decimals and 2.5 must keep its fraction. 1234567 guards against
    // default stream formatting, which keeps six digits and would give 1.23457e+06.
    for (const Case& c : {Case{42, "42"}, Case{0, "0"}, Case{-7, "-7"}, Case{2.5, "2.5"},
                          Case{1234567, "1234567"}}) {
        auto label = outlined();
        label->setNumber(c.n);
        EXPECT_EQ(label->getString(), c.text);
        // The bitmap variant goes through the same cases, so that a number reads the same
        // whichever variant a layout picks.
        auto bmp = bitmap();
        bmp->setNumber(c.n);
        EXPECT_EQ(bmp->getString(), c.text);
    }
}

TEST_F(StrokeTTFFontTest, BitmapVariantFontFileAndScale) {
    struct Case {
        const char* name;
        const char* file;
    };
    // The extension is replaced by _60.fnt. A name without an extension simply gets it appended,
    // so the last two cases name the same font.
    for (const Case& c : {Case{"fonts/DejaVuSans-Bold.ttf", "fonts/DejaVuSans-Bold_60.fnt"},
                          Case{"fonts/number.ttf", "fonts/number_60.fnt"},
                          Case{"fonts/number", "fonts/number_60.fnt"}}) {
        EXPECT_EQ(StrokeBMPLabel::bitmapFontFile(c.name), c.file);
        auto label = bitmap();
        EXPECT_DOUBLE_EQ(label->getScaleX(), 0.5);  // MinScale
        // The size comes before the name because the scale is only worked out in setFontName. The
        // font is drawn at 60 points, so 45 gives 45 / 60 = 0.75 on top of MinScale.
        label->setFontSize(45);
        label->setFontName(c.name);
        EXPECT_EQ(label->getFntFile(), c.file);
        EXPECT_EQ(label->getFontName(), c.name);
        EXPECT_DOUBLE_EQ(label->getScaleX(), 0.5 * 0.75);
        label->setString("123");
        // One glyph per character shows that the font file was really loaded, not only that its
        // name was worked out.
        EXPECT_EQ(label->getGlyphs().size(), 3u) << c.file;
    }
}

TEST_F(StrokeTTFFontTest, BitmapSizeWaitsForTheNextFontName) {
    auto label = bitmap();
    label->setFontName("fonts/number.ttf");
    // With no size set, the scale stays at MinScale alone.
    EXPECT_DOUBLE_EQ(label->getScaleX(), 0.5);
    label->setFontSize(30);
    EXPECT_DOUBLE_EQ(label->getScaleX(), 0.5);
    // Naming the same font again is enough to apply the waiting size: 0.5 * 30 / 60 = 0.25.
    label->setFontName("fonts/number.ttf");
    EXPECT_DOUBLE_EQ(label->getScaleX(), 0.25);
    // The outline operations do nothing on this variant.
    label->setStrokeSize(10);
    label->setStrokeColor(255, 0, 0);
    // An outline would show up here as a child node.
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

// The bitmap variant's spaces are 20 of the 60-point font's units wide, and
// its dimensions give the line width at which its text breaks.
TEST_F(StrokeTTFFontTest, BitmapSpacesAndLineWidth) {
    auto label = bitmap();
    label->setFontName("fonts/DejaVuSans-Bold.ttf");
    label->setString("AB");
    // The width without a space is taken first, so that the difference to "A B" is the space
    // alone, give or take the tolerance of 2.
    const double packed = label->getContentSize().width;
    label->setString("A B");
    EXPECT_NEAR(label->getContentSize().width - packed, StrokeBMPLabel::kSpaceWidth, 2.0);

    label->setString("one two three four");
    const Size oneLine = label->getContentSize();
    // Half the one-line width forces a break into at least two lines. The height of 0 sets no
    // limit, as the wrapped text comes out at least twice as high.
    label->setDimensions(oneLine.width / 2, 0);
    const Size wrapped = label->getContentSize();
    EXPECT_LE(wrapped.width, oneLine.width / 2);
    EXPECT_GE(wrapped.height, 2 * oneLine.height);
    // A copy keeps the line width.
    auto copy = std::dynamic_pointer_cast<StrokeBMPLabel>(label->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), wrapped);
}

TEST_F(StrokeTTFFontTest, BitmapFontNameWithoutItsOwnFontFallsBack) {
    auto label = bitmap();
    // The name leads to arial_60.fnt, which cannot be used. The label then takes the default font,
    // so its text still appears.
    label->setFontName("arial");
    EXPECT_EQ(label->getFntFile(), StrokeBMPLabel::kDefaultFont);
    label->setString("ab");
    EXPECT_EQ(label->getGlyphs().size(), 2u);
    bool warned = false;
    // The warning may stand anywhere among the logged lines, so they are searched for the file
    // that was asked for, not for the default font that replaced it.
    for (const auto& line : logs) {
        warned = warned || line.find("arial_60.fnt") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

TEST_F(StrokeTTFFontTest, ClonesAreDetachedCopies) {
    auto label = outlined();
    // The window's scale of 0.5 makes these 20 and 2. The copy must show the same values; scaling
    // them once more would give 10 and 1.
    label->setFontSize(40);
    label->setStrokeSize(4);
    label->setStrokeColor(0, 255, 0);
    label->setFontColor(10, 20, 30);
    label->setString("Copy me");
    label->setPosition(30, 40);
    label->setAnchorPoint(platform::Vec2(0, 1));
    // Visibility, parent and z-order are set to unusual values because a clone must not take them
    // over. The position, anchor, text, colours and sizes are what it keeps.
    label->setVisible(false);
    scene->addChild(label, 7);

    auto copy = std::dynamic_pointer_cast<StrokeTTFLabel>(label->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getLocalZOrder(), 0);
    EXPECT_EQ(copy->getString(), "Copy me");
    EXPECT_DOUBLE_EQ(copy->getTTF()->getFontSize(), 20) << "the scaled size, not scaled again";
    EXPECT_DOUBLE_EQ(copy->getStrokeSize(), 2);
    EXPECT_EQ(copy->getStrokeColor(), label->getStrokeColor());
    EXPECT_EQ(copy->getTTF()->getColor(), (platform::Color3B{10, 20, 30}));
    EXPECT_EQ(copy->getPosition(), platform::Vec2(30, 40));
    EXPECT_EQ(copy->getAnchorPoint(), platform::Vec2(0, 1));
    // The copy has drawn an outline, so it needs no further setString before it is shown.
    ASSERT_NE(copy->getStroke(), nullptr);
    EXPECT_EQ(copy->getContentSize(), label->getContentSize());

    auto bmp = bitmap();
    // The size again precedes the font name, which gives 0.5 * 30 / 60 = 0.25. The copy has to end
    // at that scale without another factor of 0.5.
    bmp->setFontSize(30);
    bmp->setFontName("fonts/number.ttf");
    bmp->setString("99");
    bmp->setColor(platform::Color3B{1, 2, 3});
    bmp->setPosition(5, 6);
    auto bmpCopy = std::dynamic_pointer_cast<StrokeBMPLabel>(bmp->clone());
    ASSERT_NE(bmpCopy, nullptr);
    EXPECT_EQ(bmpCopy->getString(), "99");
    EXPECT_EQ(bmpCopy->getFntFile(), "fonts/number_60.fnt");
    EXPECT_DOUBLE_EQ(bmpCopy->getScaleX(), 0.25);
    EXPECT_EQ(bmpCopy->getColor(), (platform::Color3B{1, 2, 3}));
    EXPECT_EQ(bmpCopy->getPosition(), platform::Vec2(5, 6));
}

TEST_F(StrokeTTFFontTest, LayoutRecordsMakeBothVariants) {
    LayoutFactory::resetToDefaults();
    WidgetFactories::registerAll();
    TempDir dir;
    // The search path lets the parser find labels.json by its bare name in the temporary
    // directory.
    platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
    // Both records share one type. `converToBMP` picks the bitmap variant, and a record without it
    // becomes an outlined label.
    nlohmann::json layout = {{"type", "Layer"},
                             {"id", 1},
                             {"isRootLayer", true},
                             {"name", "root"},
                             {"children",
                              {{{"type", "StrokeTTFFont"},
                                {"id", 2},
                                {"parent", 1},
                                {"name", "titleLabel"},
                                {"fontsize", 80},
                                {"fontfile", "arial"},
                                {"color", 0xffffff},
                                {"strokecolor", 0x000080},
                                {"strokesize", 6},
                                {"fonttext", "Welcome"},
                                {"TextAlignment", "center"}},
                               {{"type", "StrokeTTFFont"},
                                {"id", 3},
                                {"parent", 1},
                                {"name", "coinLabel"},
                                {"converToBMP", true},
                                {"fontsize", 120},
                                {"fontfile", "fonts/number.ttf"},
                                {"fonttext", 250}}}}};
    dir.write("labels.json", layout.dump());
    auto root = UiLayoutParser::parse("labels.json");
    ASSERT_NE(root, nullptr);

    // The parsed labels are looked up by the `name` of their records. A label of the wrong variant
    // comes back null from the cast.
    auto title =
        std::dynamic_pointer_cast<StrokeTTFLabel>(ObjectCreator::getObjectByName("titleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Welcome");
    // The record's sizes are design units as well: 80 * 0.5 = 40 for the font and 6 * 0.5 = 3 for
    // the outline.
    EXPECT_DOUBLE_EQ(title->getTTF()->getFontSize(), 40);
    EXPECT_DOUBLE_EQ(title->getStrokeSize(), 3);
    // The lowest byte of 0x000080 is the blue channel, 128 out of 255.
    EXPECT_DOUBLE_EQ(title->getStrokeColor()[2], 128 / 255.0);
    EXPECT_EQ(title->getTTF()->getHorizontalAlignment(), platform::TextHAlignment::Center);
    ASSERT_NE(title->getStroke(), nullptr);
    EXPECT_EQ(title->getContentSize(), outlinedSize(*title, 3));

    auto coins =
        std::dynamic_pointer_cast<StrokeBMPLabel>(ObjectCreator::getObjectByName("coinLabel"));
    ASSERT_NE(coins, nullptr);
    // The record gives `fonttext` as a number, not a string, and it must still come out as plain
    // digits.
    EXPECT_EQ(coins->getString(), "250");
    EXPECT_EQ(coins->getFntFile(), "fonts/number_60.fnt");
    // This comes to 1. It holds only if the record's size is applied before its font name, since
    // the bitmap variant works out its scale when the name is set.
    EXPECT_DOUBLE_EQ(coins->getScaleX(), 0.5 * 120 / 60);
    // The search path and the factory table are shared by the whole process, so both are put back
    // for the tests that follow.
    platform::FileUtils::getInstance().removeSearchPath(dir.path());
    LayoutFactory::resetToDefaults();
}

}  // namespace
