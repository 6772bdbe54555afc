// The frame-animation files the game names are built into the data root and
// load with the game's loader into the platform's animation cache.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sprites/XBatchAnimation.h"
#include "engine/sprites/XBatchRender.h"
#include "platform/AnimationCache.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace {

// The number is appended as text, not added or padded: 1 to 9 give "10001" to "10009", and 10 to
// 23 give "100010" to "100023", 23 names in all.
std::vector<std::string> gameAnimations() {
    // Board effects (bomb, lightning, skill, pop), the level button's
    // highlight and the map's animations.
    std::vector<std::string> names;
    for (int n = 1; n <= 9; ++n) {
        names.push_back("1000" + std::to_string(n));
    }
    for (int n = 10; n <= 23; ++n) {
        names.push_back("1000" + std::to_string(n));
    }
    return names;
}

// Runs each test with a headless director and the built data root on the search path. The batch
// caches are cleared on both sides of a test, so a load cannot be answered by what another test
// left behind.
class AnimToolOutput : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the director starts, because SDL reads the variable when its video
        // part is initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = 64;
        options.height = 64;
        options.headless = true;
        ASSERT_TRUE(platform::Director::getInstance().init(options));
        root_ = std::string(HEXPOP_DATA_ROOT) + "/hd";
        platform::FileUtils::getInstance().addSearchPath(root_, true);
        XBatchRender::clear();
        XBatchAnimationLoader::clear();
    }
    void TearDown() override {
        // Undoes SetUp while the director still exists; purging it comes last.
        XBatchRender::clear();
        XBatchAnimationLoader::clear();
        platform::FileUtils::getInstance().removeSearchPath(root_);
        platform::Director::purge();
    }
    std::string root_;
};

TEST_F(AnimToolOutput, EveryAnimationFileOfTheGameLoadsWithAllItsFrames) {
    auto& cache = platform::AnimationCache::getInstance();
    for (const std::string& name : gameAnimations()) {
        SCOPED_TRACE(name);
        // The loader takes the file name with its extension, while the info and the animation are
        // then looked up by the bare name.
        auto batch = XBatchAnimationLoader::load(name + ".json");
        // An ASSERT ends the whole test, so names after the first failing one are not tried; the
        // trace tells which name it was.
        ASSERT_TRUE(batch) << "not built or unusable";
        ASSERT_TRUE(batch->getTexture());
        auto info = XBatchAnimationLoader::getAnimationInfoByName(name);
        ASSERT_TRUE(info);
        EXPECT_GT(info->width, 0);
        EXPECT_GT(info->height, 0);
        auto animation = cache.getAnimation(name);
        ASSERT_TRUE(animation);
        EXPECT_EQ(animation->getFrames().size(), static_cast<size_t>(info->framecount));
        EXPECT_GE(info->framecount, 2);
        // The delay is in seconds per frame: 20 fps has to give 0.05. The tolerance only absorbs
        // rounding.
        EXPECT_NEAR(animation->getDelayPerUnit(), 1.0 / info->fps, 1e-12);
        // Every frame lies inside the sheet.
        const platform::Size sheet = batch->getTexture()->getContentSize();
        for (const auto& frame : animation->getFrames()) {
            const platform::Rect& r = frame.spriteFrame->getRect();
            EXPECT_GE(r.minX(), 0);
            EXPECT_GE(r.minY(), 0);
            // Equality is allowed because a frame may end flush with the sheet: x 64 plus width 64
            // gives 128 in a sheet 128 wide.
            EXPECT_LE(r.maxX(), sheet.width);
            EXPECT_LE(r.maxY(), sheet.height);
        }
    }
}

}  // namespace
