// The pixel size of picture files, and sprites that tile a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTestSupport.h"
#include "platform/ImageInfo.h"
#include "platform/Sprite.h"

namespace platform {
namespace {

using namespace testsupport;

class SpriteFrameImageTest : public HeadlessFixture {};

TEST_F(SpriteFrameImageTest, PixelSizeOfPictureFiles) {
    Surface picture = newSurface(37, 21, kRed);
    savePng(picture.get(), "hd/bar.png");
    ASSERT_EQ(SDL_SaveBMP(picture.get(), (root / "bar.bmp").string().c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(picture.get(), (root / "bar.jpg").string().c_str(), 90), 0);
    EXPECT_EQ(imagePixelSize("hd/bar.png"), Size(37, 21));
    EXPECT_EQ(imagePixelSize("bar.bmp"), Size(37, 21));
    EXPECT_EQ(imagePixelSize("bar.jpg"), Size(37, 21));
    FileUtils::getInstance().addSearchPath("hd");
    EXPECT_EQ(imagePixelSize("bar.png"), Size(37, 21));

    // A JPEG header declaring a huge picture is answered from the header, not decoded.
    static const char kHugeJpeg[] =
        "\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xF0\xFF\xF0\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01";
    writeFile("huge.jpg", std::string(kHugeJpeg, sizeof(kHugeJpeg) - 1));
    EXPECT_EQ(imagePixelSize("huge.jpg"), Size(65520, 65520));

    writeFile("garbage.png", "not a picture at all");
    writeFile("zero.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x05", 24));
    writeFile("broken.jpg", "\xFF\xD8\x12\x34");
    testing::internal::CaptureStdout();
    for (const char* bad :
         {"missing.png", "garbage.png", "zero.png", "broken.jpg", "../bar.png", "/etc/passwd"}) {
        EXPECT_EQ(imagePixelSize(bad), std::nullopt) << bad;
    }
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
}

TEST_F(SpriteFrameImageTest, TiledSpriteRepeatsItsPicture) {
    // A 6 x 2 picture of red, green and blue stripes over 10 x 3 pixels: red,
    // green, blue, red, green across; a full and half a row down.
    Surface stripes = newSurface(6, 2, kRed);
    fillRect(stripes.get(), 2, 0, 2, 2, kGreen);
    fillRect(stripes.get(), 4, 0, 2, 2, kBlue);
    savePng(stripes.get(), "stripes.png");
    auto sprite = Sprite::createTiled("stripes.png", Size(10, 3));
    ASSERT_TRUE(sprite->getTexture());
    EXPECT_TRUE(sprite->getTexture()->isRepeat());
    EXPECT_EQ(sprite->getContentSize(), Size(10, 3));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(2, 4);
    sprite->setScale(4);  // 40 x 12 points from (2, 4); a stripe is 8 points wide
    scene->addChild(sprite);

    // Probed at the stripes' centres (linear filtering blends their edges).
    const std::vector<int> centres = {6, 14, 22, 30, 38};
    const std::vector<Color4B> plain = {kRed, kGreen, kBlue, kRed, kGreen};
    const std::vector<Color4B> mirrored = {kGreen, kRed, kBlue, kGreen, kRed};
    Surface shot = frame();
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_TRUE(near(at(shot.get(), centres[i], 6), plain[i])) << "stripe " << i << " lower";
        EXPECT_TRUE(near(at(shot.get(), centres[i], 14), plain[i])) << "stripe " << i << " upper";
    }
    EXPECT_TRUE(near(at(shot.get(), 46, 8), kBlack));  // past the region
    EXPECT_TRUE(near(at(shot.get(), 10, 18), kBlack));
    // Every tile is a quad of one texture: still a single draw.
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 1);

    sprite->setFlippedX(true);
    Surface flipped = frame();
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_TRUE(near(at(flipped.get(), centres[i], 8), mirrored[i])) << "stripe " << i;
    }
}

TEST_F(SpriteFrameImageTest, StretchedSmallPictureKeepsItsProportions) {
    // The halves of a 4-pixel picture stretched 4 times are 8 points each
    // (the software renderer once drew them 11 and 5 points wide).
    Surface halves = newSurface(4, 2, kRed);
    fillRect(halves.get(), 2, 0, 2, 2, kGreen);
    savePng(halves.get(), "halves.png");
    auto sprite = Sprite::create("halves.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(2, 4);
    sprite->setScale(4);  // x 2..18, the halves meet at 10
    scene->addChild(sprite);
    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 4, 8), kRed));
    EXPECT_TRUE(near(at(shot.get(), 8, 8), kRed, 40));
    EXPECT_TRUE(near(at(shot.get(), 12, 8), kGreen, 40));
    EXPECT_TRUE(near(at(shot.get(), 16, 8), kGreen));
}

TEST_F(SpriteFrameImageTest, TilingStopsAtTheTileLimit) {
    Surface dot = newSurface(1, 1, kRed);
    savePng(dot.get(), "dot.png");
    auto sprite = Sprite::createTiled("dot.png", Size(5000, 5000));
    scene->addChild(sprite);
    testing::internal::CaptureStdout();
    frame();
    frame();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("too many"), std::string::npos);
    EXPECT_EQ(log.find("too many", log.find("too many") + 1), std::string::npos) << "logged once";
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 0);
}

}  // namespace
}  // namespace platform
