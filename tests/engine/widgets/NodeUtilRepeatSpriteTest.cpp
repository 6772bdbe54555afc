/*
 * Checks a sprite that fills a given region by repeating its picture instead of stretching it. The
 * region lives in the texture rectangle and the content size, so swapping the picture changes the
 * tile but not the area covered. Pictures are written to disk before the sprite asks for them, and
 * a failed load leaves a usable sprite or the previous picture.
 */
#include <gtest/gtest.h>

#include "engine/NodeSceneFixture.h"
#include "engine/widgets/RepeatSprite.h"

namespace {

using platform::Rect;
using platform::Size;

class RepeatSpriteTest : public NodeSceneFixture {};

TEST_F(RepeatSpriteTest, TilesThePictureOverItsRegion) {
    writePng("tile.png", 16, 16);
    auto sprite = RepeatSprite::create("tile.png", 100, 40);
    ASSERT_TRUE(sprite->getTexture());
    EXPECT_TRUE(sprite->getTexture()->isRepeat());
    // The rectangle is larger than the 16 x 16 picture, so with repeat on it shows 100 / 16 = 6.25
    // tiles across and 2.5 down.
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 100, 40));
    EXPECT_EQ(sprite->getContentSize(), Size(100, 40));
    EXPECT_TRUE(RepeatSprite::isRepeatSprite);
}

TEST_F(RepeatSpriteTest, ANewImageKeepsTheTilingRegion) {
    writePng("tile.png", 16, 16);
    writePng("other.png", 32, 8);
    auto sprite = RepeatSprite::create("tile.png", 100, 40);
    // The new 32 x 8 texture must get repeat mode as well, as the kept region now spans 3.125
    // tiles across and 5 down.
    ASSERT_TRUE(RepeatSprite::setDisplayImageForSprite(*sprite, "other.png"));
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(32, 8));
    EXPECT_TRUE(sprite->getTexture()->isRepeat());
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 100, 40));

    // Refused or missing pictures leave the sprite as it was.
    auto before = sprite->getTexture();
    EXPECT_FALSE(RepeatSprite::setDisplayImageForSprite(*sprite, "../other.png"));
    EXPECT_FALSE(RepeatSprite::setDisplayImageForSprite(*sprite, "absent.png"));
    EXPECT_EQ(sprite->getTexture(), before);
}

// Creation still returns a sprite, so callers get a node of the requested size and the log tells
// why it is blank.
TEST_F(RepeatSpriteTest, AMissingPictureGivesAnEmptySpriteOfTheRegion) {
    auto sprite = RepeatSprite::create("absent.png", 30, 20);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_TRUE(logged("RepeatSprite: no picture absent.png"));
}

}  // namespace
