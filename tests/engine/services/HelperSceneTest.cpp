// Scene switching through the providers, the scene in front, resources and
// the small helpers of Helper.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/Helper.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/HeadlessDirector.h"
#include "support/TempDir.h"

namespace {

// Gives Helper providers that create the map and level scenes on first use and count how many they
// made. A count of one after several entries shows that the scene was reused.
class HelperSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // When this fails, gtest skips the test body but still runs TearDown, which therefore has
        // to cope with scenes that were never made.
        ASSERT_TRUE(support::startHeadlessDirector(64, 48));

        // Scenes made on first use, as the game's scene classes do.
        Helper::SceneProviders p;
        p.startScene = [this] { return start_; };
        p.mapScene = [this] {
            if (!map_) {
                map_ = platform::Scene::create();
                ++mapsMade_;
            }
            return map_;
        };
        p.gameScene = [this](int level) {
            if (!game_) {
                game_ = platform::Scene::create();
                ++gamesMade_;
            }
            // Recorded on every entry, also when the scene already exists, so the list shows each
            // level asked for while gamesMade_ stays at one.
            levels_.push_back(level);
            return game_;
        };
        Helper::setSceneProviders(std::move(p));
    }
    void TearDown() override {
        // The providers capture this fixture, so they are removed first.
        Helper::setSceneProviders({});
        start_.reset();
        map_.reset();
        game_.reset();
        platform::Director::purge();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    // The scene shown after the next frame.
    platform::Scene::Ptr shown() {
        platform::Director::getInstance().runFrame(1.0 / 60);
        return platform::Director::getInstance().getRunningScene();
    }

    platform::Scene::Ptr start_ = platform::Scene::create();
    platform::Scene::Ptr map_, game_;
    int mapsMade_ = 0, gamesMade_ = 0;
    std::vector<int> levels_;
};

// The scene in front is compared before any frame has run: Helper records it on entry, ahead of
// the director showing it.
TEST_F(HelperSceneTest, EnteringTheLevelTwiceMakesOneLevelScene) {
    Helper::enterGameScene(3);
    Helper::enterGameScene(4);
    EXPECT_EQ(gamesMade_, 1);
    EXPECT_EQ(levels_, (std::vector<int>{3, 4}));
    EXPECT_EQ(Helper::RunningInstance(), game_);
    EXPECT_EQ(shown(), game_);
}

TEST_F(HelperSceneTest, TheStartSceneLeavesTheMapInFront) {
    Helper::enterStartScene();
    // Entering the start scene does not count as a scene in front: it is null before the first map
    // and still the map after going back, although the director shows the start scene.
    EXPECT_EQ(Helper::RunningInstance(), nullptr);
    EXPECT_FALSE(Helper::isJustEnter());
    Helper::enterMapScene();
    EXPECT_EQ(shown(), map_);
    Helper::enterStartScene();
    EXPECT_EQ(shown(), start_);
    EXPECT_EQ(Helper::RunningInstance(), map_);
    Helper::enterMapScene();
    EXPECT_EQ(mapsMade_, 1);
}

TEST_F(HelperSceneTest, TheLevelSceneIsInFrontWhileItsLevelLoads) {
    // Replaces the whole set of providers: here the scene and the loading of its level are
    // separate steps, and no gameScene is given.
    Helper::SceneProviders p;
    p.levelScene = [this] {
        if (!game_) {
            game_ = platform::Scene::create();
            ++gamesMade_;
        }
        return game_;
    };
    std::vector<bool> inFront;
    p.loadLevel = [&](const platform::Scene::Ptr& scene, int level) {
        // Taken during the load, since afterwards it would be too late to tell whether the scene
        // was put in front before or after its level loaded.
        inFront.push_back(Helper::RunningInstance() == scene);
        levels_.push_back(level);
        return true;
    };
    Helper::setSceneProviders(std::move(p));

    Helper::enterGameScene(7);
    Helper::enterGameScene(8);
    EXPECT_EQ(gamesMade_, 1);
    EXPECT_EQ(levels_, (std::vector<int>{7, 8}));
    EXPECT_EQ(inFront, (std::vector<bool>{true, true}));
    EXPECT_EQ(shown(), game_);
}

TEST_F(HelperSceneTest, ALevelThatWillNotLoadLeavesTheMapInFront) {
    Helper::SceneProviders p;
    p.mapScene = [this] {
        if (!map_) {
            map_ = platform::Scene::create();
        }
        return map_;
    };
    p.levelScene = [this] {
        if (!game_) {
            game_ = platform::Scene::create();
        }
        return game_;
    };
    // Returning false refuses the level; 99 is the only one refused here.
    p.loadLevel = [](const platform::Scene::Ptr&, int level) { return level != 99; };
    Helper::setSceneProviders(std::move(p));
    // From another screen (the loading scene) the player goes back to the map.
    auto loading = platform::Scene::create();
    platform::Director::getInstance().runWithScene(loading);
    Helper::enterGameScene(99);
    EXPECT_EQ(shown(), map_);
    EXPECT_EQ(Helper::RunningInstance(), map_);
    // On the map, the map stays; a good level still enters.
    Helper::enterGameScene(99);
    EXPECT_EQ(shown(), map_);
    // The refused tries had already asked for the level scene, so this entry uses that same object
    // and must not be held back by the earlier failures.
    Helper::enterGameScene(3);
    EXPECT_EQ(shown(), game_);
    EXPECT_EQ(Helper::RunningInstance(), game_);
}

TEST_F(HelperSceneTest, MissingProvidersEnterNothing) {
    Helper::setSceneProviders({});
    Helper::enterMapScene();
    Helper::enterGameScene(1);
    EXPECT_EQ(Helper::RunningInstance(), nullptr);
    // No scene was ever handed to the director, so the frame runs with nothing to show.
    EXPECT_EQ(shown(), nullptr);
}

// A 2 x 2 white picture and a one-frame atlas over it, as the atlas files of
// the data root would give them.
void writePictures(const TempDir& dir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT needs a function returning void, and it leaves only this helper; the calling test
    // would carry on.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    const std::string png = dir.file("white.png");
    // EXPECT rather than ASSERT, so the surface is still freed when saving fails.
    EXPECT_EQ(IMG_SavePNG(s, png.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    // The frame covers the whole picture, {{0,0},{2,2}}, without offset or rotation.
    // textureFileName ties the atlas to the PNG written above, so the two names have to agree.
    dir.write("UI1.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>dot.png</key><dict>
<key>frame</key><string>{{0,0},{2,2}}</string>
<key>offset</key><string>{0,0}</string>
<key>rotated</key><false/>
<key>sourceSize</key><string>{2,2}</string>
</dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>white.png</string></dict>
</dict></plist>
)");
}

TEST_F(HelperSceneTest, ResourcesLoadAndTheDefaultFormatIsRestored) {
    TempDir pictures;
    writePictures(pictures);
    auto& files = platform::FileUtils::getInstance();
    files.addSearchPath(pictures.path(), true);
    auto& textures = platform::Director::getInstance().getTextureCache();
    // Sets a known format first, so that the checks after each load show it was put back.
    textures.setDefaultPixelFormat(Helper::defaultPixelFormat);

    // The atlases that are missing here are logged and skipped.
    Helper::cacheResource();
    EXPECT_NE(textures.getTextureForKey("white.png"), nullptr);
    EXPECT_TRUE(platform::SpriteFrameCache::getInstance().hasSpriteFrame("dot.png"));
    EXPECT_EQ(textures.getDefaultPixelFormat(), Helper::defaultPixelFormat);

    std::vector<std::string> animations;
    Helper::setAnimationLoader([&](const std::string& file) { animations.push_back(file); });
    Helper::loadingMapResource();
    // The loader refers to the local vector, so it is taken out again before the test ends.
    Helper::setAnimationLoader({});
    EXPECT_EQ(textures.getDefaultPixelFormat(), Helper::defaultPixelFormat);
    // Twenty files numbered from 1 to 23 leave three numbers out. An unbroken run would have 10006
    // at index 5, but 10009 is there; from 100010 at index 6 to 100023 at index 19 there is room
    // for every number. This is an ASSERT because the fixed indexes need the entries to exist.
    ASSERT_EQ(animations.size(), 20u);
    EXPECT_EQ(animations.front(), "10001.json");
    EXPECT_EQ(animations[5], "10009.json");
    EXPECT_EQ(animations[6], "100010.json");
    EXPECT_EQ(animations.back(), "100023.json");

    // The fixture does not restore search paths, so the test removes its own.
    files.removeSearchPath(pictures.path());
}

TEST_F(HelperSceneTest, FrameRateAndScale) {
    Helper::changeFPS(30);
    EXPECT_EQ(Helper::fps, 30);
    // About 1.83 at 30 frames. At 60 the scale is exactly 1, not the 0.92 that 55 / 60 would give.
    EXPECT_DOUBLE_EQ(Helper::fpsscale, 55.0 / 30);
    EXPECT_DOUBLE_EQ(platform::Director::getInstance().getAnimationInterval(), 1.0 / 30);
    Helper::changeFPS(60);
    EXPECT_DOUBLE_EQ(Helper::fpsscale, 1);
    // Zero would have no frame interval (1 / 0), so the rate of 60 stays in force.
    Helper::changeFPS(0);  // refused
    EXPECT_EQ(Helper::fps, 60);

    auto node = platform::Node::create();
    EXPECT_EQ(Helper::getScale(), 0.5);
    Helper::scaleObject(node);
    EXPECT_EQ(node->getScaleX(), 0.5);
    EXPECT_EQ(node->getScaleY(), 0.5);
    // 125 = 2 x 60 + 5, with both parts padded to two digits.
    EXPECT_EQ(Helper::formatSecondToMinuteString(125), "02:05");
}

}  // namespace
