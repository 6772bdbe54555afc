/*
 * Loads texture atlases from files the tests write themselves, then looks at the frames the cache
 * hands out by name. Small helpers put together the plist text and writeSheet() the PNG that goes
 * with it; addSpriteFramesWithFile() reads both. The sheet has to be written before the atlas is
 * loaded, since frames are checked against its size. Tests reach the one shared cache through
 * cache(), and read captured stdout where a problem has to be reported. The last test follows a
 * frame on into a sprite and its pixels.
 */
#include "platform/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteTestSupport.h"
#include "platform/Sprite.h"

namespace platform {
namespace {

using namespace testsupport;

// The metadata goes in as it is, beside the frames, so an empty string gives an atlas that names
// no texture.
std::string plistOf(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames + "</dict>" + metadata + "</dict></plist>";
}

// The strings are inserted unchecked, which lets tests write malformed rectangles and offsets. The
// sourceColorRect is zero throughout, so a trimmed picture's place has to come from the offset.
std::string frameEntry(const std::string& name, const std::string& rect, const std::string& offset,
                       bool rotated, const std::string& source) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceColorRect</key><string>{{0,0},{0,0}}" +
           "</string><key>sourceSize</key><string>" + source + "</string></dict>";
}

// The file name is written as given; tests use this for names with a folder, an absolute path or
// no file behind them.
std::string textureMeta(const std::string& file) {
    return "<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           file + "</string></dict>";
}

class SpriteFrameCacheTest : public HeadlessFixture {
protected:
    SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }

    // A 32 x 16 sheet: quadrants at (0, 0); a green 4 x 4 trimmed picture at
    // (8, 0); a turned picture at (16, 0).
    void writeSheet(const std::string& name) {
        Surface sheet = newSurface(32, 16);
        fillRect(sheet.get(), 0, 0, 4, 4, kRed);
        fillRect(sheet.get(), 4, 0, 4, 4, kGreen);
        fillRect(sheet.get(), 0, 4, 4, 4, kBlue);
        fillRect(sheet.get(), 4, 4, 4, 4, kWhite);
        fillRect(sheet.get(), 8, 0, 4, 4, kGreen);
        // The turned picture is 8 x 4, so it takes up 4 x 8 of the sheet.
        fillRect(sheet.get(), 16, 0, 4, 8, kBlue);
        savePng(sheet.get(), name);
    }

    // Four frames that must load: untrimmed, trimmed, turned, and one in a layout with separate
    // numbers in place of the brace strings. Both layouts stand in one atlas, so the layout has to
    // be recognised frame by frame. The width and height of a turned frame are those of the
    // upright picture.
    std::string goodFrames() {
        return frameEntry("plain.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
               frameEntry("trimmed.png", "{{8,0},{4,4}}", "{2,-2}", false, "{8,8}") +
               frameEntry("turned.png", "{{16,0},{8,4}}", "{-0.5,1.5}", true, "{10,6}") +
               "<key>old.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
               "<integer>8</integer><key>width</key><integer>6</integer><key>height</key>"
               "<integer>4</integer><key>offsetX</key><real>1</real><key>offsetY</key>"
               "<real>-1</real><key>originalWidth</key><integer>-8</integer>"
               "<key>originalHeight</key><integer>6</integer></dict>";
    }
};

TEST_F(SpriteFrameCacheTest, AtlasFramesKeepRectRotationOffsetAndUntrimmedSize) {
    writeSheet("hd/sheet.png");
    // The atlas names its sheet without a folder. The texture must be found beside the atlas,
    // hence the key "hd/sheet.png" below.
    writeFile("hd/atlas.plist", plistOf(goodFrames(), textureMeta("sheet.png")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("hd/atlas.plist"));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("hd/atlas.plist"));

    struct Expected {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    // The values come back as written, except that old.png's originalWidth of -8 becomes 8: the
    // sign is dropped from the untrimmed size.
    const std::vector<Expected> cases = {
        {"plain.png", Rect(0, 0, 8, 8), false, Vec2(0, 0), Size(8, 8)},
        {"trimmed.png", Rect(8, 0, 4, 4), false, Vec2(2, -2), Size(8, 8)},
        {"turned.png", Rect(16, 0, 8, 4), true, Vec2(-0.5, 1.5), Size(10, 6)},
        {"old.png", Rect(0, 8, 6, 4), false, Vec2(1, -1), Size(8, 6)},
    };
    auto texture = director().getTextureCache().getTextureForKey("hd/sheet.png");
    ASSERT_TRUE(texture);
    for (const auto& c : cases) {
        auto f = cache().getSpriteFrameByName(c.name);
        // An ASSERT, because the lines below dereference the frame.
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->getRect(), c.rect) << c.name;
        EXPECT_EQ(f->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(f->getOffset(), c.offset) << c.name;
        EXPECT_EQ(f->getOriginalSize(), c.original) << c.name;
        // Frames of one atlas share a single texture, the one in the texture cache.
        EXPECT_EQ(f->getTexture(), texture) << c.name;
    }
}

TEST_F(SpriteFrameCacheTest, BadFramesAreSkippedAndTheRestLoad) {
    writeSheet("sheet.png");
    // One good frame among entries that each break one rule. On the 32 x 16 sheet, outside.png
    // would end at x 28 + 8 = 36. The "inf" in infinite.png is text that strtod accepts as a
    // number, so being readable is not enough; values must be finite as well.
    const std::string frames =
        frameEntry("good.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
        frameEntry("outside.png", "{{28,0},{8,8}}", "{0,0}", false, "{8,8}") +
        // Turned, the 8 x 4 picture fills 4 x 8 of the sheet: past its 16 rows at y 10.
        frameEntry("turnedOutside.png", "{{0,10},{8,4}}", "{0,0}", true, "{8,4}") +
        frameEntry("garbage.png", "{{a,b},{c}}", "{0,0}", false, "{8,8}") +
        frameEntry("tooFew.png", "{{0,0},{8}}", "{0,0}", false, "{8,8}") +
        frameEntry("badOffset.png", "{{0,0},{8,8}}", "{0}", false, "{8,8}") +
        frameEntry("negative.png", "{{0,0},{-8,8}}", "{0,0}", false, "{8,8}") +
        frameEntry("infinite.png", "{{0,0},{inf,8}}", "{0,0}", false, "{8,8}") +
        "<key>notADict.png</key><string>{{0,0},{8,8}}</string>"
        "<key>noRect.png</key><dict><key>rotated</key><false/></dict>";
    writeFile("atlas.plist", plistOf(frames, textureMeta("sheet.png")));
    testing::internal::CaptureStdout();
    // Bad frames do not fail the atlas: the load still succeeds.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas.plist"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(cache().hasSpriteFrame("good.png"));
    for (const char* bad :
         {"outside.png", "turnedOutside.png", "garbage.png", "tooFew.png", "badOffset.png",
          "negative.png", "infinite.png", "notADict.png", "noRect.png"}) {
        EXPECT_FALSE(cache().hasSpriteFrame(bad)) << bad;
        // The search is case-sensitive, so the message for turnedOutside.png cannot stand in for
        // the one about outside.png.
        EXPECT_NE(log.find(bad), std::string::npos) << bad << " is not named in the log";
    }
}

TEST_F(SpriteFrameCacheTest, BrokenAtlasesLoadNothing) {
    // A usable sheet is in place, so the cases with a good texture name can fail only because of
    // the atlas text.
    writeSheet("sheet.png");
    writeSheet("hd/sheet.png");
    const std::string frames = frameEntry("f.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}");
    struct Case {
        const char* name;
        std::string content;
    };
    // The truncated text ends after 120 characters, within the first key of the frame's own dict,
    // so a frame has been started but not finished. The case with a texture that is not a picture
    // names the atlas itself, a file that exists but cannot be decoded as an image.
    const std::vector<Case> cases = {
        {"not XML", "this is { not xml"},
        {"truncated", plistOf(frames, textureMeta("sheet.png")).substr(0, 120)},
        {"no plist element", "<dict><key>frames</key><dict/></dict>"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames not a dict", "<plist><dict><key>frames</key><array/></dict></plist>"},
        {"top level array", "<plist><array><string>x</string></array></plist>"},
        {"texture outside the search paths", plistOf(frames, textureMeta("../sheet.png"))},
        {"absolute texture", plistOf(frames, textureMeta("/tmp/sheet.png"))},
        {"missing texture", plistOf(frames, textureMeta("nothere.png"))},
        {"texture not a picture", plistOf(frames, textureMeta("atlas.plist"))},
        {"key without value", "<plist><dict><key>frames</key></dict></plist>"},
    };
    for (const auto& c : cases) {
        // The same file name is used again for each case, with new content.
        writeFile("atlas.plist", c.content);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(cache().addSpriteFramesWithFile("atlas.plist")) << c.name;
        EXPECT_FALSE(testing::internal::GetCapturedStdout().empty()) << c.name << " logs nothing";
        EXPECT_FALSE(cache().hasSpriteFrame("f.png")) << c.name;
        // A failed atlas must not count as loaded, or a later attempt could be taken for a repeat.
        EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("atlas.plist")) << c.name;
    }
    // Captured here just to keep the messages out of the test output; the text is not checked.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(cache().addSpriteFramesWithFile("missing.plist"));
    EXPECT_FALSE(cache().addSpriteFramesWithFile("../hd/atlas.plist"));
    testing::internal::GetCapturedStdout();
}

TEST_F(SpriteFrameCacheTest, TextureIsLookedUpBesideTheAtlasOrByItsName) {
    writeSheet("hd/sheet.png");
    writeSheet("hd/bare.png");
    const std::string frames = frameEntry("f.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}");
    writeFile("hd/named.plist", plistOf(frames, textureMeta("sheet.png")));
    // Without metadata the texture name comes from the atlas's own: hd/bare.plist leads to
    // hd/bare.png.
    writeFile("hd/bare.plist",
              plistOf(frameEntry("g.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}"), ""));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("hd/named.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("hd/bare.plist"));
    TextureCache& textures = director().getTextureCache();
    EXPECT_EQ(cache().getSpriteFrameByName("f.png")->getTexture(),
              textures.getTextureForKey("hd/sheet.png"));
    EXPECT_EQ(cache().getSpriteFrameByName("g.png")->getTexture(),
              textures.getTextureForKey("hd/bare.png"));

    // Found through a search path, the atlas's own name has no folder.
    FileUtils::getInstance().addSearchPath("hd");
    writeFile("hd/other.plist",
              plistOf(frameEntry("h.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"),
                      textureMeta("sheet.png")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("other.plist"));
    // The same sheet as above under another key: the lookup starts from "other.plist", which has
    // no folder, so the texture is cached as "sheet.png".
    EXPECT_EQ(cache().getSpriteFrameByName("h.png")->getTexture(),
              textures.getTextureForKey("sheet.png"));
}

TEST_F(SpriteFrameCacheTest, MissingFrameIsLoggedOnceAndGivesAnEmptySprite) {
    testing::internal::CaptureStdout();
    // Three lookups in all, two here and one through the sprite, must leave one message.
    EXPECT_EQ(cache().getSpriteFrameByName("nope.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("nope.png"), nullptr);
    auto sprite = Sprite::createWithSpriteFrameName("nope.png");
    const std::string log = testing::internal::GetCapturedStdout();
    size_t first = log.find("nope.png");
    ASSERT_NE(first, std::string::npos);
    // Searching again from just behind the first hit finds a second mention if there is one.
    EXPECT_EQ(log.find("nope.png", first + 1), std::string::npos) << log;
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    scene->addChild(sprite);
    frame();
    // The sprite is in the scene, but without a texture it causes no draw call.
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 0);
}

TEST_F(SpriteFrameCacheTest, LaterAtlasTakesANameOverAndRemovalSparesIt) {
    writeSheet("sheet.png");
    writeFile("a.plist",
              plistOf(frameEntry("shared.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                          frameEntry("onlyA.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"),
                      textureMeta("sheet.png")));
    writeFile("b.plist", plistOf(frameEntry("shared.png", "{{8,0},{4,4}}", "{0,0}", false, "{4,4}"),
                                 textureMeta("sheet.png")));
    // The order matters: b.plist loads second and so takes over shared.png, with its rectangle at
    // (8, 0).
    ASSERT_TRUE(cache().addSpriteFramesWithFile("a.plist"));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("b.plist"));
    EXPECT_EQ(cache().getSpriteFrameByName("shared.png")->getRect(), Rect(8, 0, 4, 4));
    // Removal goes by who holds a name now, not by what the file lists. onlyA.png goes, while
    // shared.png belongs to b.plist by then and stays.
    cache().removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(cache().hasSpriteFrame("onlyA.png"));
    ASSERT_TRUE(cache().hasSpriteFrame("shared.png"));
    EXPECT_EQ(cache().getSpriteFrameByName("shared.png")->getRect(), Rect(8, 0, 4, 4));
    // Removed, the atlas loads again.
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("a.plist"));
    // Removal also clears the loaded mark, so this load brings onlyA.png back.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("a.plist"));
    EXPECT_TRUE(cache().hasSpriteFrame("onlyA.png"));
}

TEST_F(SpriteFrameCacheTest, SpriteShowsAFrameAtItsUntrimmedSize) {
    writeSheet("sheet.png");
    writeFile("atlas.plist", plistOf(goodFrames(), textureMeta("sheet.png")));
    ASSERT_TRUE(cache().addSpriteFramesWithFile("atlas.plist"));

    auto sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    auto trimmed = cache().getSpriteFrameByName("trimmed.png");
    // The box has the untrimmed 8 x 8, although just 4 x 4 pixels are stored.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    EXPECT_EQ(sprite->getSpriteFrame(), trimmed);
    sprite->setPosition(32, 24);
    sprite->setScale(4);  // the 32 x 32 box spans x 16..48, y 8..40
    scene->addChild(sprite);
    // Scaled by 4, the picture is 16 x 16 and its offset (2, -2) becomes 8 right and 8 down from
    // the centre (32, 24). It covers x 32..48 and y 8..24, so of the four probes, one per quarter,
    // just (40, 16) is green.
    Surface shot = frame();
    // The green picture is the lower-right quarter of its box.
    EXPECT_TRUE(near(at(shot.get(), 40, 16), kGreen));
    EXPECT_TRUE(near(at(shot.get(), 24, 32), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 40, 32), kBlack));
    EXPECT_TRUE(near(at(shot.get(), 24, 16), kBlack));

    // A missing name leaves the sprite as it was.
    testing::internal::CaptureStdout();
    // The failed lookup is reported by the return value, and the sprite keeps its old frame
    // instead of going blank.
    EXPECT_FALSE(sprite->setSpriteFrame("nope.png"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(sprite->getSpriteFrame(), trimmed);

    // Another frame by name: its size, rotation and offset.
    ASSERT_TRUE(sprite->setSpriteFrame("turned.png"));
    // The size is the untrimmed one of the new frame, not its 8 x 4 rectangle.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 6));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getFrameOffset(), Vec2(-0.5, 1.5));

    // A changed rectangle (as a progress bar does) makes the current frame a new one.
    sprite->setSpriteFrame(cache().getSpriteFrameByName("plain.png"));
    // The rectangle shrinks to half the picture's width and the untrimmed size becomes 6 x 8,
    // which no cached frame describes.
    sprite->setTextureRect(Rect(0, 0, 4, 8), false, Size(6, 8));
    auto current = sprite->getSpriteFrame();
    // The sprite must hand out a frame of its own here; returning the cached one would lose the
    // changed rectangle.
    EXPECT_NE(current, cache().getSpriteFrameByName("plain.png"));
    EXPECT_EQ(current->getRect(), Rect(0, 0, 4, 8));
    EXPECT_EQ(current->getOriginalSize(), Size(6, 8));
    // The new frame is complete in itself: a second sprite made from it gets the same size.
    EXPECT_EQ(Sprite::createWithSpriteFrame(current)->getContentSize(), Size(6, 8));
}

}  // namespace
}  // namespace platform
