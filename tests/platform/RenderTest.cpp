#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ClippingRectNode.h"
#include "platform/Director.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using namespace support;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A w x h picture in four quadrants: red top-left, green top-right, blue
// bottom-left, white bottom-right (image rows run top to bottom).
Surface quadrants(int w, int h) {
    Surface s = newSurface(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool right = x >= w / 2, bottom = y >= h / 2;
            setPixel(s.get(), x, y, bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
        }
    }
    return s;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(kWidth, kHeight));
        scene = Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        scene.reset();
        Director::purge();
    }

    static Director& director() { return Director::getInstance(); }

    std::string savePng(SDL_Surface* s, const std::string& name) {
        std::string path = dir.file(name);
        EXPECT_TRUE(support::savePng(s, path));
        return path;
    }

    // Draws one frame, saves it as PNG and reads it back.
    Surface frame() {
        Surface rgba = support::screenshot(dir.file("frame.png"));
        EXPECT_EQ(rgba->w, kWidth);
        EXPECT_EQ(rgba->h, kHeight);
        return rgba;
    }

    std::shared_ptr<Texture2D> quadrantTexture(int w, int h) {
        Surface pic = quadrants(w, h);
        return director().getTextureCache().addImage(savePng(pic.get(), "quadrants.png"));
    }

    TempDir dir;
    Scene::Ptr scene;
};

TEST_F(RenderTest, LayerColorFillsItsBoxInYUpPoints) {
    director().setClearColor(kBlack);
    auto lower = LayerColor::create(kRed, 32, 16);  // lower-left corner of the window
    scene->addChild(lower);
    auto faded = LayerColor::create(Color4B{0, 0, 255, 128}, 16, 16);
    faded->setPosition(40, 30);
    scene->addChild(faded);

    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 2, 2), kRed));
    EXPECT_TRUE(near(at(shot.get(), 30, 14), kRed));
    EXPECT_TRUE(near(at(shot.get(), 33, 2), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 2, 17), kBlack));
    EXPECT_TRUE(near(getPixel(shot.get(), 2, 2), kBlack));  // the image's top row is y up 47
    EXPECT_TRUE(near(at(shot.get(), 48, 38), Color4B{0, 0, 128, 255}, 3));

    // A window-sized layer covers everything.
    scene->addChild(LayerColor::create(kGreen), 5);
    Surface full = frame();
    EXPECT_TRUE(near(at(full.get(), 0, 0), kGreen));
    EXPECT_TRUE(near(at(full.get(), kWidth - 1, kHeight - 1), kGreen));
}

struct SpriteCase {
    const char* name;
    bool flipX, flipY;
    double rotation;
    // Colours seen at the sprite's upper-left, upper-right, lower-left, lower-right.
    Color4B ul, ur, ll, lr;
};

TEST_F(RenderTest, SpriteShowsItsPictureUprightFlippedAndTurned) {
    auto texture = quadrantTexture(8, 8);
    ASSERT_TRUE(texture);
    const std::vector<SpriteCase> cases = {
        {"upright", false, false, 0, kRed, kGreen, kBlue, kWhite},
        {"flip x", true, false, 0, kGreen, kRed, kWhite, kBlue},
        {"flip y", false, true, 0, kBlue, kWhite, kRed, kGreen},
        {"90 clockwise", false, false, 90, kBlue, kRed, kWhite, kGreen},
        {"180", false, false, 180, kWhite, kBlue, kGreen, kRed},
        {"-90 is anticlockwise", false, false, -90, kGreen, kWhite, kRed, kBlue},
        {"flip x then 90 clockwise", true, false, 90, kWhite, kGreen, kBlue, kRed},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        auto sprite = Sprite::createWithTexture(texture);
        EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
        sprite->setPosition(32, 24);
        sprite->setScale(4);  // 32 x 32 points around the centre
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setRotation(c.rotation);
        scene->addChild(sprite);
        Surface shot = frame();
        EXPECT_TRUE(near(at(shot.get(), 24, 32), c.ul)) << c.name << " upper-left";
        EXPECT_TRUE(near(at(shot.get(), 40, 32), c.ur)) << c.name << " upper-right";
        EXPECT_TRUE(near(at(shot.get(), 24, 16), c.ll)) << c.name << " lower-left";
        EXPECT_TRUE(near(at(shot.get(), 40, 16), c.lr)) << c.name << " lower-right";
        EXPECT_TRUE(near(at(shot.get(), 12, 24), kBlack)) << c.name << " outside";
    }
}

TEST_F(RenderTest, RotatedAtlasRectShowsUpright) {
    // An 8 x 4 picture stored turned 90 degrees clockwise (4 wide, 8 tall) at (2, 1)
    // of a larger sheet.
    Surface picture = quadrants(8, 4);
    Surface sheet = newSurface(16, 16);
    SDL_FillRect(sheet.get(), nullptr, 0);
    for (int oy = 0; oy < 4; ++oy) {
        for (int ox = 0; ox < 8; ++ox) {
            setPixel(sheet.get(), 2 + (4 - 1 - oy), 1 + ox, getPixel(picture.get(), ox, oy));
        }
    }
    auto texture = director().getTextureCache().addImage(savePng(sheet.get(), "sheet.png"));
    ASSERT_TRUE(texture);
    auto sprite = Sprite::createWithTexture(texture, Rect(2, 1, 8, 4), true);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    sprite->setPosition(32, 24);
    sprite->setScale(6);  // 48 x 24 points
    scene->addChild(sprite);
    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 20, 30), kRed));
    EXPECT_TRUE(near(at(shot.get(), 44, 30), kGreen));
    EXPECT_TRUE(near(at(shot.get(), 20, 18), kBlue));
    EXPECT_TRUE(near(at(shot.get(), 44, 18), kWhite));
}

TEST_F(RenderTest, TrimmedFrameSitsInItsUntrimmedBox) {
    auto texture = quadrantTexture(8, 8);
    ASSERT_TRUE(texture);
    auto sprite = Sprite::createWithTexture(texture);
    // The 8 x 8 picture is the upper-right quarter of a 16 x 16 frame.
    sprite->setTextureRect(Rect(0, 0, 8, 8), false, Size(16, 16));
    sprite->setFrameOffset(Vec2(4, 4));
    sprite->setPosition(32, 24);  // the box spans x 24..40, y 16..32
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getBoundingBox(), Rect(24, 16, 16, 16));
    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 34, 30), kRed));
    EXPECT_TRUE(near(at(shot.get(), 38, 26), kWhite));
    EXPECT_TRUE(near(at(shot.get(), 28, 20), kBlack));

    // Flipped, the picture moves to the mirrored quarter.
    sprite->setFlippedX(true);
    Surface flipped = frame();
    EXPECT_TRUE(near(at(flipped.get(), 30, 30), kRed));
    EXPECT_TRUE(near(at(flipped.get(), 26, 26), kWhite));
    EXPECT_TRUE(near(at(flipped.get(), 36, 30), kBlack));
}

TEST_F(RenderTest, TintOpacityAndBatching) {
    auto texture = quadrantTexture(8, 8);
    ASSERT_TRUE(texture);
    auto sheet = Sprite::createWithTexture(texture, Rect(4, 4, 4, 4));  // the white quadrant
    sheet->setPosition(12, 24);
    sheet->setScale(4);
    sheet->setColor(Color3B{255, 0, 0});
    auto faded = Sprite::createWithTexture(texture, Rect(4, 4, 4, 4));
    faded->setPosition(40, 24);
    faded->setScale(4);
    faded->setOpacity(128);
    scene->addChild(sheet);
    scene->addChild(faded);

    Surface shot = frame();
    EXPECT_TRUE(near(at(shot.get(), 12, 24), kRed));
    EXPECT_TRUE(near(at(shot.get(), 40, 24), Color4B{128, 128, 128, 255}, 3));
    // Two quads of one texture make one draw call; a fill between them breaks the batch.
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 1);
    auto fill = LayerColor::create(kBlue, 4, 4);
    fill->setPosition(60, 0);
    scene->addChild(fill, 0);
    scene->reorderChild(faded, 1);
    frame();
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 3);

    // Additive sprites are their own batch too.
    faded->setBlendAdditive(true);
    scene->reorderChild(fill, -1);
    frame();
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 3);
}

TEST_F(RenderTest, QuadsSharingAnEdgeAtFractionalPointsLeaveNoGap) {
    director().setClearColor(kBlack);
    auto texture = quadrantTexture(8, 8);
    ASSERT_TRUE(texture);
    // Three white strips, each 4 x 12.7 points, side by side from x 5.35: every
    // seam falls inside a pixel.
    double x = 5.35;
    for (int i = 0; i < 3; ++i) {
        auto strip = Sprite::createWithTexture(texture, Rect(4, 4, 4, 4));
        strip->setAnchorPoint(Vec2(0, 0));
        strip->setScaleX(12.7 / 4);
        strip->setScaleY(4);
        strip->setPosition(x, 10.4);
        x += 12.7;
        scene->addChild(strip);
    }
    Surface shot = frame();
    for (int px = 6; px < 43; ++px) {
        EXPECT_TRUE(near(at(shot.get(), px, 16), kWhite)) << "column " << px;
    }
    EXPECT_TRUE(near(at(shot.get(), 44, 16), kBlack));
}

TEST_F(RenderTest, ScaledAndTintedPicturesLookTheSameFromFrameToFrame) {
    // A picture drawn at one size and tint for several frames is copied from a
    // prepared copy after the first few; the result must not change.
    auto texture = quadrantTexture(8, 8);
    ASSERT_TRUE(texture);
    auto scaled = Sprite::createWithTexture(texture);
    scaled->setPosition(16, 24);
    scaled->setScale(3);
    auto tinted = Sprite::createWithTexture(texture, Rect(4, 4, 4, 4));
    tinted->setPosition(48, 24);
    tinted->setScale(4);
    tinted->setColor(Color3B{200, 100, 50});
    tinted->setOpacity(192);
    scene->addChild(scaled);
    scene->addChild(tinted);
    director().setClearColor(kBlack);
    Surface first = frame();
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    Surface later = frame();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {10, 30}, {22, 30}, {10, 18}, {22, 18}, {48, 24}, {42, 18}, {54, 30}}) {
        EXPECT_TRUE(near(at(later.get(), x, y), at(first.get(), x, y), 2)) << x << "," << y;
    }
    EXPECT_TRUE(near(at(later.get(), 10, 30), kRed));
    EXPECT_TRUE(near(at(later.get(), 48, 24), Color4B{150, 75, 38, 255}, 3));
}

TEST(RenderLargeTest, LargeRotatedAtlasRectShowsUprightAtItsOwnSize) {
    // A 960 x 500 picture stored turned in its sheet, drawn 1:1 on a large window.
    ASSERT_TRUE(support::startHeadlessDirector(1080, 1920));
    auto scene = Scene::create();
    Director::getInstance().runWithScene(scene);
    Surface picture = quadrants(960, 500);
    Surface sheet = newSurface(512, 1024);
    SDL_FillRect(sheet.get(), nullptr, 0);
    for (int oy = 0; oy < 500; ++oy) {
        for (int ox = 0; ox < 960; ++ox) {
            setPixel(sheet.get(), 4 + (500 - 1 - oy), 2 + ox, getPixel(picture.get(), ox, oy));
        }
    }
    TempDir dir;
    ASSERT_TRUE(support::savePng(sheet.get(), dir.file("big.png")));
    auto texture = Director::getInstance().getTextureCache().addImage(dir.file("big.png"));
    ASSERT_TRUE(texture);
    auto sprite = Sprite::createWithTexture(texture, Rect(4, 2, 960, 500), true);
    sprite->setPosition(540, 960);
    scene->addChild(sprite);
    Surface shot = support::screenshot(dir.file("frame.png"));
    // The picture spans x 60..1020 and y (up) 710..1210.
    for (const auto& [x, y, c] : std::vector<std::tuple<int, int, Color4B>>{{100, 1200, kRed},
                                                                            {300, 1000, kRed},
                                                                            {1000, 1200, kGreen},
                                                                            {700, 1000, kGreen},
                                                                            {100, 720, kBlue},
                                                                            {500, 900, kBlue},
                                                                            {1000, 720, kWhite},
                                                                            {600, 800, kWhite}}) {
        EXPECT_TRUE(near(at(shot.get(), x, y), c)) << x << "," << y;
    }
    scene.reset();
    Director::purge();
}

// A window whose every frame drawn by regions is drawn whole as well and
// compared, with a 32 x 32 picture to draw.
class RenderRegionsTest : public ::testing::Test {
protected:
    void start(int side) {
        ASSERT_TRUE(support::startHeadlessDirector(side, side));
        Director& director = Director::getInstance();
        scene = Scene::create();
        director.runWithScene(scene);
        director.getRenderer().setCheckRegions(true);
        director.setClearColor(kBlack);
        Surface pic = quadrants(32, 32);
        const std::string path = dir.file("quadrants.png");
        ASSERT_TRUE(support::savePng(pic.get(), path));
        texture = director.getTextureCache().addImage(path);
        ASSERT_TRUE(texture);
    }
    void TearDown() override {
        texture.reset();
        scene.reset();
        Director::purge();
    }
    Renderer& renderer() { return Director::getInstance().getRenderer(); }

    TempDir dir;
    Scene::Ptr scene;
    std::shared_ptr<Texture2D> texture;
};

TEST_F(RenderRegionsTest, FramesRedrawnByRegionsMatchWholeFrames) {
    // Every kind of quad moving, turning, growing, mirrored or fading over a
    // backdrop on a 384 x 384 window.
    ASSERT_NO_FATAL_FAILURE(start(384));
    auto backdrop = LayerColor::create(Color4B{30, 60, 90, 255}, 384, 384);
    auto moving = Sprite::createWithTexture(texture);
    auto turning = Sprite::createWithTexture(texture);
    turning->setPosition(176, 120);
    turning->setScale(1.5);
    auto growing = Sprite::createWithTexture(texture);
    growing->setPosition(80, 48);
    auto mirrored = Sprite::createWithTexture(texture);
    mirrored->setPosition(224, 40);
    mirrored->setScaleX(-1.5);
    auto dim = LayerColor::create(Color4B{0, 0, 0, 0}, 96, 80);
    dim->setPosition(120, 80);
    auto corner = Sprite::createWithTexture(texture);
    corner->setPosition(16, 368);
    for (const auto& n :
         std::vector<Node::Ptr>{backdrop, corner, growing, mirrored, turning, moving, dim}) {
        scene->addChild(n);
    }
    runFrames(1);
    for (int i = 0; i < 40; ++i) {
        moving->setPosition(24 + i * 5.3, 32 + i * 2.7);
        turning->setRotation(i * 9.0);
        growing->setScale(0.6 + (i % 10) * 0.1);
        dim->setOpacity(static_cast<uint8_t>(i * 6));
        mirrored->setScaleY(1 + (i / 10) * 0.5);
        runFrames(1);
    }
    EXPECT_GT(renderer().regionFrames(), 30);
    EXPECT_EQ(renderer().regionMismatches(), 0);
    // The still picture in the top-left corner was left as it was.
    for (const SDL_Rect& r : renderer().lastDamage().regions) {
        EXPECT_FALSE(r.x < 32 && r.y < 32) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST_F(RenderRegionsTest, ClippedDrawingRedrawnByRegionsMatchesWholeFrames) {
    // A clipping node's children are drawn under its cut in region frames as
    // in whole ones: a child moving inside it, a scaled child its edge cuts,
    // a cut that moves over still children, and nested cuts.
    ASSERT_NO_FATAL_FAILURE(start(256));
    scene->addChild(LayerColor::create(Color4B{30, 60, 90, 255}, 256, 256));
    auto window = ClippingRectNode::create(Size(100, 70));
    window->setPosition(20, 20);
    auto moving = Sprite::createWithTexture(texture);
    auto scaled = Sprite::createWithTexture(texture);
    scaled->setScale(2.5);
    scaled->setPosition(95, 35);
    window->addChild(LayerColor::create(Color4B{200, 200, 200, 255}, 300, 300));
    window->addChild(moving);
    window->addChild(scaled);
    scene->addChild(window);
    auto sliding = ClippingRectNode::create(Size(40, 40));
    auto inner = ClippingRectNode::create(Size(30, 60));
    inner->setPosition(15, -10);
    auto still = Sprite::createWithTexture(texture);
    still->setScale(1.7);
    still->setPosition(20, 20);
    inner->addChild(still);
    sliding->addChild(LayerColor::create(Color4B{90, 20, 20, 255}, 40, 40));
    sliding->addChild(inner);
    scene->addChild(sliding);
    runFrames(1);
    for (int i = 0; i < 40; ++i) {
        moving->setPosition(10 + i * 3.1, 15 + i * 1.3);
        scaled->setScaleY(2.5 + (i % 4) * 0.25);
        // On alternate frames only the inner cut changes, its picture stays.
        if (i % 2 == 0) {
            sliding->setPosition(140 + (i % 20) * 3.5, 100 + (i / 20) * 41);
        } else {
            inner->setContentSize(Size(30 - (i % 6) * 2, 60));
        }
        window->setClippingEnabled(i % 13 != 12);
        runFrames(1);
    }
    EXPECT_GT(renderer().regionFrames(), 30);
    EXPECT_EQ(renderer().regionMismatches(), 0);
}

TEST_F(RenderTest, PicturesOffScreenForSecondsAreLetGoAndComeBackTheSame) {
    director().setClearColor(kBlack);
    auto texture = quadrantTexture(16, 16);
    ASSERT_TRUE(texture);
    auto gone = Sprite::createWithTexture(texture);
    gone->setPosition(8, 8);
    scene->addChild(gone);
    const Surface before = frame();
    ASSERT_FALSE(texture->isPending());

    // Shown all along (frames skipped, nothing changing): kept.
    runFrames(11 * 60);
    EXPECT_FALSE(texture->isPending());
    // Hidden for longer than a picture is kept unseen: let go, the sprite
    // still holding it; shown again, it is decoded again at its draw.
    gone->setVisible(false);
    runFrames(5 * 60);
    EXPECT_FALSE(texture->isPending());
    runFrames(7 * 60);
    EXPECT_TRUE(texture->isPending());
    gone->setVisible(true);
    const Surface after = frame();
    EXPECT_FALSE(texture->isPending());
    for (auto [x, y] : {std::pair{4, 4}, {12, 4}, {4, 12}, {12, 12}}) {
        EXPECT_TRUE(near(at(after.get(), x, y), at(before.get(), x, y), 0)) << x << "," << y;
    }
}

TEST_F(RenderTest, BadPicturesGiveEmptySprites) {
    TextureCache& cache = director().getTextureCache();
    auto write = [this](const std::string& name, const std::string& bytes) {
        std::string path = dir.file(name);
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
        SDL_RWwrite(rw, bytes.data(), 1, bytes.size());
        SDL_RWclose(rw);
        return path;
    };
    // A PNG header declaring 100000 x 100000 pixels: refused before decoding.
    static const char kHuge[] =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0";
    const std::string huge(kHuge, sizeof(kHuge) - 1);
    const std::vector<std::string> bad = {
        dir.file("missing.png"),
        write("garbage.png", "definitely not a picture"),
        write("truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)),
        write("huge.png", huge),
    };
    for (const auto& path : bad) {
        EXPECT_EQ(cache.addImage(path), nullptr) << path;
        EXPECT_EQ(cache.addImage(path), nullptr) << path << " (second time)";
        auto sprite = Sprite::create(path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        scene->addChild(sprite);
    }
    frame();  // empty sprites draw nothing
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 0);
}

TEST_F(RenderTest, TexturesOutliveTheRenderer) {
    auto texture = quadrantTexture(8, 8);
    ASSERT_TRUE(texture);
    EXPECT_EQ(director().getTextureCache().addImage(dir.file("quadrants.png")), texture);
    auto sprite = Sprite::createWithTexture(texture);
    scene->addChild(sprite);
    frame();
    scene->removeAllChildren();
    scene.reset();
    Director::purge();
    // The renderer took its SDL texture along; the wrapper stays harmless.
    EXPECT_EQ(texture->sdl(), nullptr);
    EXPECT_EQ(texture->pixelsWide(), 8);
    sprite.reset();
    texture.reset();
}

}  // namespace
}  // namespace platform
