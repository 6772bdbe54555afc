/*
 * Checks the path from a sprite sheet on disk to an animation playing on a node. The fixture
 * writes a picture, its frame records and an animation description into a temporary directory.
 * XBatchRender turns the records into rectangles, offsets and a batch, XBatchAnimationLoader
 * builds animations from them and registers these by name in the platform's AnimationCache, and
 * AnimationEffect looks one up there and plays it. Both loaders remember what they have read in
 * static state, so that state is cleared around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/NodeSceneFixture.h"
#include "engine/sprites/AnimationEffect.h"
#include "engine/sprites/XBatchAnimation.h"
#include "engine/sprites/XBatchRender.h"
#include "platform/AnimationCache.h"

namespace {

using json = nlohmann::json;
using platform::Rect;
using platform::Size;
using platform::Vec2;

// Describes an upright, untrimmed picture: the source size equals the frame size and the picture
// starts at (0, 0), so its offset is zero.
json frameRecord(const std::string& name, int x, int y, int w, int h) {
    return {{"filename", name},
            {"rotated", false},
            {"frame", {{"x", x}, {"y", y}, {"w", w}, {"h", h}}},
            {"sourceSize", {{"w", w}, {"h", h}}},
            {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", w}, {"h", h}}}};
}

class FrameAnimationLoaderTest : public NodeSceneFixture {
protected:
    void SetUp() override {
        NodeSceneFixture::SetUp();
        // Both loaders are emptied before the files are written; a sheet remembered from an
        // earlier test could otherwise stand in for this one.
        XBatchRender::clear();
        XBatchAnimationLoader::clear();
        writePng("fx.png", 128, 64);
        json frames = json::array();
        for (int i = 1; i <= 4; ++i) {
            // Four frames of 32 fill the 128 pixel width: spin_1 starts at x = 0, spin_3 at (3 -
            // 1) * 32 = 64. The glow frames take the second row, at y = 32.
            frames.push_back(
                frameRecord("spin_" + std::to_string(i) + ".png", (i - 1) * 32, 0, 32, 32));
        }
        frames.push_back(frameRecord("glow_1.png", 0, 32, 32, 32));
        frames.push_back(frameRecord("glow_2.png", 32, 32, 32, 32));
        // A picture 100 x 60 trimmed to 80 x 40 at (5, 10).
        frames.push_back({{"filename", "trimmed.png"},
                          {"rotated", false},
                          {"frame", {{"x", 64}, {"y", 32}, {"w", 80}, {"h", 40}}},
                          {"sourceSize", {{"w", 100}, {"h", 60}}},
                          {"spriteSourceSize", {{"x", 5}, {"y", 10}, {"w", 80}, {"h", 40}}}});
        // Here w and h are those of the upright picture, 20 x 10. The record also has no
        // spriteSourceSize, so the reader has to do without it.
        frames.push_back({{"filename", "turned.png"},
                          {"rotated", true},
                          {"frame", {{"x", 0}, {"y", 0}, {"w", 20}, {"h", 10}}},
                          {"sourceSize", {{"w", 20}, {"h", 10}}}});
        // The frame is a string where an object is needed; this record alone must be dropped.
        frames.push_back({{"filename", "bad.png"}, {"frame", "nope"}});
        dir.write("fx.json", json{{"frames", frames}}.dump());
        // The shorter animation, glow, comes first in the file on purpose: the records are
        // expected back with the most frames first.
        dir.write(
            "fxanim.json",
            json{
                {"file", "fx"},
                {"animations",
                 {{{"name", "glow"}, {"framecount", 2}, {"fps", 10}, {"width", 64}, {"height", 48}},
                  {{"name", "spin"},
                   {"framecount", 4},
                   {"fps", 20},
                   {"width", 32},
                   {"height", 32}}}}}
                .dump());
    }
    void TearDown() override {
        XBatchRender::clear();
        XBatchAnimationLoader::clear();
        NodeSceneFixture::TearDown();
    }
    static platform::AnimationCache& cache() { return platform::AnimationCache::getInstance(); }
};

TEST_F(FrameAnimationLoaderTest, SheetRecordsGiveRectOffsetAndRotation) {
    auto batch = XBatchRender::cacheFile("fx", 5);
    ASSERT_TRUE(batch);
    EXPECT_TRUE(batch->getTexture());
    EXPECT_EQ(batch->getCapacity(), 5u);
    // The offset runs from the centre of the full picture to the centre of the trimmed part: x is
    // 5 + 80 / 2 - 100 / 2 = -5, y is 10 + 40 / 2 - 60 / 2 = 0.
    EXPECT_EQ(XBatchRender::getTextureOffset("trimmed.png"), Vec2(-5, 0));
    EXPECT_EQ(XBatchRender::getTextureSourceSize("trimmed.png"), Size(100, 60));
    EXPECT_EQ(XBatchRender::getTextureRect("trimmed.png"), Rect(64, 32, 80, 40));
    // A turned picture: its rectangle in the sheet has w and h exchanged.
    EXPECT_EQ(XBatchRender::getTextureRect("turned.png"), Rect(0, 0, 10, 20));
    EXPECT_EQ(XBatchRender::isRotated("turned.png"), true);
    // A dropped record gives no rectangle at all, not an empty one.
    EXPECT_EQ(XBatchRender::getTextureRect("bad.png"), std::nullopt);
    EXPECT_TRUE(logged("unusable frame records skipped"));

    // With a prefix the keys carry it, and the given batch comes back.
    EXPECT_EQ(XBatchRender::cacheFile("fx", 1, batch, "b"), batch);
    EXPECT_EQ(XBatchRender::getTextureRect("trimmed.png", "b"), Rect(64, 32, 80, 40));
    // Despite being called a prefix, it is put after the name, joined by an underscore.
    EXPECT_TRUE(XBatchRender::container().count("trimmed.png_b"));
}

TEST_F(FrameAnimationLoaderTest, LoadRegistersEveryAnimationByName) {
    auto batch = XBatchAnimationLoader::load("fxanim.json");
    ASSERT_TRUE(batch);
    auto spin = cache().getAnimation("spin");
    ASSERT_TRUE(spin);
    ASSERT_EQ(spin->getFrames().size(), 4u);
    // The delay is one second over the fps: 1 / 20 = 0.05.
    EXPECT_DOUBLE_EQ(spin->getDelayPerUnit(), 0.05);
    // Index 2 is spin_3.png, since the frame names count from 1.
    EXPECT_EQ(spin->getFrames()[2].spriteFrame->getRect(), Rect(64, 0, 32, 32));
    EXPECT_EQ(spin->getFrames()[2].spriteFrame->getTexture(), batch->getTexture());
    ASSERT_TRUE(cache().getAnimation("glow"));
    // Two frames of 1 / 10 s each.
    EXPECT_DOUBLE_EQ(cache().getAnimation("glow")->getDuration(), 0.2);

    auto info = XBatchAnimationLoader::getAnimationInfoByName("glow");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->framecount, 2);
    EXPECT_DOUBLE_EQ(info->width, 64);
    EXPECT_DOUBLE_EQ(info->height, 48);
    EXPECT_FALSE(XBatchAnimationLoader::getAnimationInfoByName("nothing"));
    // Records of the file, most frames first.
    const auto& records = XBatchAnimationLoader::cache().at("fxanim.json");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "spin");

    // The change reaches the cached animation itself: the pointer fetched earlier now reports 1 /
    // 4 = 0.25.
    EXPECT_TRUE(XBatchAnimationLoader::changeAnimationFPS("spin", 4));
    EXPECT_DOUBLE_EQ(spin->getDelayPerUnit(), 0.25);
    // An fps of 0 would mean dividing by zero, so it is refused, as is an unknown name.
    EXPECT_FALSE(XBatchAnimationLoader::changeAnimationFPS("spin", 0));
    EXPECT_FALSE(XBatchAnimationLoader::changeAnimationFPS("nothing", 10));
}

TEST_F(FrameAnimationLoaderTest, ASecondLoadWithoutForceBuildsNothing) {
    auto first = XBatchAnimationLoader::load("fxanim.json");
    ASSERT_TRUE(first);
    auto spin = cache().getAnimation("spin");
    // With the file gone, a second load can succeed only from what is remembered.
    std::filesystem::remove(dir.file("fxanim.json"));
    EXPECT_EQ(XBatchAnimationLoader::load("fxanim.json"), first);
    EXPECT_EQ(cache().getAnimation("spin"), spin);

    // Forced: read again (now missing, so nothing is remembered any more).
    EXPECT_EQ(XBatchAnimationLoader::load("fxanim.json", nullptr, true), nullptr);
    EXPECT_TRUE(logged("cannot read animation file fxanim.json"));
}

TEST_F(FrameAnimationLoaderTest, ALoadAfterTheCacheWasEmptiedBuildsAgain) {
    auto first = XBatchAnimationLoader::load("fxanim.json");
    // The cache is emptied without telling the loader. Its own record of the file is then not
    // enough: it has to see that the animations are gone and build them anew.
    cache().removeAllAnimations();
    auto again = XBatchAnimationLoader::load("fxanim.json");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_TRUE(cache().hasAnimation("spin"));
}

TEST_F(FrameAnimationLoaderTest, BrokenDescriptionsAreLoggedAndSkipped) {
    // Each case pairs a file's text with a part of the message it must cause.
    struct Case {
        const char* file;
        std::string text;
        const char* log;
    };
    const Case cases[] = {
        {"garbage.json", "{ not json", "does not decode"},
        {"list.json", "[1, 2]", "needs a sheet name"},
        {"nofile.json", R"({"animations": []})", "needs a sheet name"},
        {"unsafe.json", R"({"file": "../fx", "animations": []})", "refused sheet name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dir.write(c.file, c.text);
        EXPECT_EQ(XBatchAnimationLoader::load(c.file), nullptr);
        EXPECT_TRUE(logged(c.log));
        // A refused description must not count as loaded.
        EXPECT_FALSE(XBatchAnimationLoader::isLoaded(c.file));
    }

    // Bad records and missing frames: the usable ones still load.
    dir.write("partial.json", json{{"file", "fx"},
                                   {"animations",
                                    {{{"name", "spin"}, {"framecount", 6}, {"fps", 10}},
                                     {{"name", "none"}, {"framecount", 3}, {"fps", 10}},
                                     {{"name", "nofps"}, {"framecount", 2}},
                                     {{"name", 10001}, {"framecount", 1}, {"fps", -5}},
                                     "junk"}}}
                                  .dump());
    // Spin asks for 6 frames and the sheet has 4, so it loads with 4. None finds no frames and
    // nofps gives no rate, so neither is registered. The numeric name with a negative fps and the
    // plain string must not stop the rest.
    ASSERT_TRUE(XBatchAnimationLoader::load("partial.json"));
    ASSERT_TRUE(cache().getAnimation("spin"));
    EXPECT_EQ(cache().getAnimation("spin")->getFrames().size(), 4u);
    EXPECT_TRUE(logged("animation spin misses 2 of 6 frames"));
    EXPECT_FALSE(cache().hasAnimation("none"));
    EXPECT_FALSE(cache().hasAnimation("nofps"));
    EXPECT_FALSE(XBatchAnimationLoader::getAnimationInfoByName("none"));

    // A sheet that is missing leaves every animation without frames.
    dir.write("nosheet.json", json{{"file", "absent"},
                                   {"animations", {{{"name", "x"}, {"framecount", 2}, {"fps", 5}}}}}
                                  .dump());
    // The load still returns a batch here, so a non-null result does not prove that any animation
    // was registered.
    EXPECT_TRUE(XBatchAnimationLoader::load("nosheet.json"));
    EXPECT_FALSE(cache().hasAnimation("x"));
}

TEST_F(FrameAnimationLoaderTest, AnEffectPlaysOnceThenCallsBackAndLeaves) {
    ASSERT_TRUE(XBatchAnimationLoader::load("fxanim.json"));
    int done = 0;
    auto effect = AnimationEffect::create("spin");  // 4 frames at 20 fps: 0.2 s
    effect->setCompleteCallback([&] { ++done; });
    scene->addChild(effect);
    // The counts depend on the fixture's frame step: 6 frames must fall short of 0.2 s and 16 must
    // pass it.
    frames(6);
    EXPECT_EQ(effect->getParent(), scene.get());
    frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(effect->getParent(), nullptr);

    // Played again after being added back: the flag keeps it until it ends.
    effect->setAnimation("glow");
    scene->addChild(effect);
    // The same callback serves the second play as well, taking the count to 2.
    frames(30);
    EXPECT_EQ(done, 2);

    // Without the removal flag, or looping, it stays.
    auto stays = AnimationEffect::create("spin", false);
    // Removal is asked for here too, but a looping animation never reaches the end that would
    // trigger it.
    auto loops = AnimationEffect::create("spin", true, true);
    scene->addChild(stays);
    scene->addChild(loops);
    frames(30);
    EXPECT_EQ(stays->getParent(), scene.get());
    EXPECT_EQ(loops->getParent(), scene.get());
}

TEST_F(FrameAnimationLoaderTest, AnEffectOfAMissingAnimationCountsAsDone) {
    // An effect with nothing to play must still finish; code waiting for its callback would
    // otherwise wait forever.
    auto effect = AnimationEffect::create("never-loaded");
    bool done = false;
    effect->setCompleteCallback([&] { done = true; });
    scene->addChild(effect);
    frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(effect->getParent(), nullptr);
}

}  // namespace
