// ProgressBar: the texture rectangle and untrimmed size for a percentage,
// along X and Y, with a trimmed frame's transparent margins kept.

#include "engine/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include "engine/ButtonFixture.h"
#include "engine/layout/LayoutInfo.h"

namespace {

using platform::Rect;
using platform::Size;

// Supplies one known trimmed sprite. Its margins come to 210 - 200 = 10 across and 46 - 40 = 6
// down, the figures the expectations below rest on.
class ProgressBarTest : public ButtonFixture {
protected:
    // A bar frame of 200 x 40 at (50, 20) of a 300 x 100 atlas, trimmed from
    // 210 x 46.
    platform::Sprite::Ptr barSprite() {
        auto texture = platform::Texture2D::createWhite(director().getRenderer().sdl(), 300, 100);
        auto frame = platform::SpriteFrame::create(texture, Rect(50, 20, 200, 40), false,
                                                   platform::Vec2(3, 0), Size(210, 46));
        return platform::Sprite::createWithSpriteFrame(frame);
    }
};

// `rect` is the part of the atlas shown and `untrimmed` is that part plus the margins, which do
// not shrink with the percentage.
struct BarCase {
    int dir;
    double percent;
    Rect rect;
    Size untrimmed;
};

// The parameter sits in a class of its own, so the plain TEST_F tests below can use the same
// sprite without one.
class ProgressBarCaseTest : public ProgressBarTest,
                            public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarCaseTest, ShowsThePartOfTheBar) {
    const BarCase& c = GetParam();
    auto sprite = barSprite();
    auto bar = ProgressBar::create(sprite, c.dir);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->rect(), Rect(50, 20, 200, 40));
    EXPECT_DOUBLE_EQ(bar->diffWidth(), 10);
    EXPECT_DOUBLE_EQ(bar->diffHeight(), 6);

    // At 25 percent along X the width becomes 200 * 0.25 = 50, and 50 + 10 = 60 untrimmed, while
    // the height stays 40 + 6 = 46. The origin (50, 20) holds in both directions.
    bar->setPercentage(c.percent);
    EXPECT_EQ(sprite->getTextureRect(), c.rect);
    EXPECT_EQ(sprite->getContentSize(), c.untrimmed);
    EXPECT_FALSE(sprite->isTextureRectRotated());
    frames(1);  // draws
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarCaseTest,
    ::testing::Values(
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_X, 50, Rect(50, 20, 100, 40), Size(110, 46)},
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_X, 0, Rect(50, 20, 0, 40), Size(10, 46)},
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_X, 25, Rect(50, 20, 50, 40), Size(60, 46)},
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_X, 100, Rect(50, 20, 200, 40), Size(210, 46)},
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_Y, 50, Rect(50, 20, 200, 20), Size(210, 26)},
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_Y, 75, Rect(50, 20, 200, 30), Size(210, 36)},
        BarCase{ProgressBar::PROGRESSBAR_DIRECTION_Y, 100, Rect(50, 20, 200, 40), Size(210, 46)}));

TEST_F(ProgressBarTest, LayoutRememberedSizeGivesTheMargins) {
    auto sprite = barSprite();
    // The remembered size takes the place of the frame's 210 x 46: the margins become 220 - 200 =
    // 20 and 40 - 40 = 0.
    LayoutInfo::of(*sprite).originalWidth = 220;
    LayoutInfo::of(*sprite).originalHeight = 40;
    // Without a direction argument the bar runs along X.
    auto bar = ProgressBar::create(sprite);
    EXPECT_EQ(bar->dir(), ProgressBar::PROGRESSBAR_DIRECTION_X);
    EXPECT_DOUBLE_EQ(bar->diffWidth(), 20);
    bar->setPercentage(50);
    // Half of 200 plus the margin of 20 gives 120.
    EXPECT_EQ(sprite->getContentSize(), Size(120, 40));
    // Back to full after shrinking: the rectangle of creation is kept.
    bar->setPercentage(100);
    EXPECT_EQ(sprite->getTextureRect(), Rect(50, 20, 200, 40));
}

TEST_F(ProgressBarTest, NoSpriteNoBar) {
    EXPECT_EQ(ProgressBar::create(nullptr), nullptr);
}

}  // namespace
