// Going to the background and coming back: saved data, music, effects, the
// advertising request and the Android loading picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/SoundFixture.h"
#include "engine/services/Helper.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/bridge/AndroidBridge.h"
#include "support/DeviceFiles.h"

namespace {

// Records the bridge calls it is given.
class RecordingBridge : public platform::AndroidBridge {
public:
    platform::BridgeResult callStaticMethod(const std::string& classPath,
                                            const std::string& methodName,
                                            const platform::BridgeArgs& args,
                                            const std::string& signature) override {
        // Calls that reach for device files are answered here and left out of the record, so a
        // test can compare the whole list of calls without counting file access.
        if (auto files = support::deviceFileCall(methodName, args)) {
            return *files;
        }
        // Joins class path, method and signature into one string, so a wrong signature fails the
        // comparison as surely as a wrong name.
        calls.push_back(classPath + "." + methodName + signature);
        lastArgs = args;
        return {true, nullptr};
    }
    std::vector<std::string> calls;
    platform::BridgeArgs lastArgs;
};

// Adds a counter for advertising requests to the sound fixture. The base is set up first and torn
// down last, so audio and store exist for as long as the parts added here.
class HelperLifecycleTest : public soundtest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Helper::setForegroundAdRequest([this] { ++adRequests_; });
    }
    void TearDown() override {
        // The callback holds this fixture's pointer, so it has to go before the fixture does.
        Helper::setForegroundAdRequest({});
        platform::setAndroidBridge(nullptr);
        platform::setSimulatedAndroid(false);
        SoundTest::TearDown();
    }
    int adRequests_ = 0;
};

// Going to the background pauses the music in any case; the check that counts is the one after
// coming back, where the switched-off setting must keep it paused.
TEST_F(HelperLifecycleTest, MusicSwitchedOffStaysPausedAfterComingBack) {
    Helper::playBackgroundMusic(kMusic);
    ASSERT_TRUE(Helper::isBackgroundMusicPlaying());
    DataHelper::setMusicEnable(false);

    Helper::enterBackground();
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    Helper::enterForeground();
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());
}

TEST_F(HelperLifecycleTest, MusicComesBackButEffectsStayPaused) {
    Helper::playBackgroundMusic(kMusic);
    const int effect = Helper::playEffect(kMusic);  // long enough to still sound
    // A negative id means that no effect started, and the pause checks below would then say
    // nothing.
    ASSERT_GE(effect, 0);

    Helper::enterBackground();
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isEffectPaused(effect));

    Helper::enterForeground();
    EXPECT_TRUE(Helper::isBackgroundMusicPlaying());
    // Unlike the music, an effect that was cut off is not resumed.
    EXPECT_TRUE(audio().isEffectPaused(effect));
    EXPECT_EQ(adRequests_, 1);
}

TEST_F(HelperLifecycleTest, BackgroundWritesTheSavedData) {
    DataHelper::setMusicEnable(false);
    Helper::enterBackground();
    ASSERT_TRUE(std::filesystem::exists(store_.file(UserDefault::kFileName)));

    // A fresh store reads what was flushed.
    UserDefault::resetForTesting(store_.path());
    EXPECT_FALSE(DataHelper::getMusicEnable());
}

TEST_F(HelperLifecycleTest, ForegroundHidesTheAndroidLoadingPicture) {
    auto bridge = std::make_shared<RecordingBridge>();
    platform::setAndroidBridge(bridge);
    platform::setSimulatedAndroid(true);

    Helper::enterForeground();
    // Exactly one recorded call is expected. In the JNI signature, Z is a boolean argument and V a
    // void return; the false checked below is what hides the picture.
    ASSERT_EQ(bridge->calls, std::vector<std::string>{std::string(Helper::PACKAGE) +
                                                      ".showLoadingBackground(Z)V"});
    EXPECT_EQ(bridge->lastArgs, platform::BridgeArgs{false});
    EXPECT_EQ(adRequests_, 1);
}

TEST_F(HelperLifecycleTest, ForegroundWithoutAnAdRequestIsHarmless) {
    // Replaces the fixture's counter with an empty callback, which coming back must check for
    // before calling.
    Helper::setForegroundAdRequest({});
    Helper::enterForeground();
    EXPECT_EQ(adRequests_, 0);
}

}  // namespace
