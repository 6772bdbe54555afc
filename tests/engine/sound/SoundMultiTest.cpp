// Repeated effects: the pace keeper, effect groups and the MultiSound node.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/SoundFixture.h"
#include "engine/devtools/FPS.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/MultiSound.h"
#include "engine/sound/SoundGroup.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "support/HeadlessDirector.h"

namespace {

using soundtest::SoundTest;

TEST(SoundFPSTest, FiresOncePerPeriodAndKeepsTheRest) {
    FPS::Controller c = FPS::create();
    EXPECT_TRUE(FPS::update(c, 0.01));  // spf 0: fires on every update
    FPS::setFPS(c, 4);                  // every 0.25 s
    c.interval = 0;
    EXPECT_FALSE(FPS::update(c, 0.125));
    EXPECT_TRUE(FPS::update(c, 0.25));
    EXPECT_DOUBLE_EQ(c.interval, 0.125);
    FPS::reset(c);
    EXPECT_FALSE(FPS::update(c, 0.125));
}

TEST_F(SoundTest, GroupWrapsToTheFirstAfterTheLast) {
    auto group = SoundGroup::create({"a.wav", "b.wav"});
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
        group->play();
        played.push_back(group->sounds()[group->index() - 1]);
        now_ += 1000;  // past the gate
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a.wav", "b.wav", "a.wav"}));
    EXPECT_EQ(Helper::AudioEffectIdPool.at("a.wav"), now_ - 1000);

    group->reset();
    EXPECT_EQ(group->index(), 0u);
    EXPECT_EQ(SoundGroup::create({})->play(), -1);
}

class MultiSoundTest : public SoundTest {
protected:
    static constexpr double kStep = 0.0625;  // exact in binary, so paces are exact

    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_TRUE(support::startHeadlessDirector(64, 48));
        auto scene = platform::Scene::create();
        player_ = MultiSound::create();
        scene->addChild(player_);
        platform::Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        player_.reset();
        platform::Director::purge();
        SoundTest::TearDown();
    }

    // Runs `frames` frames of kStep, the sound clock moving with them; returns
    // how many of them started "a.wav".
    int runFrames(int frames) {
        int started = 0;
        for (int i = 0; i < frames; ++i) {
            now_ += kStep * 1000;
            platform::Director::getInstance().runFrame(kStep);
            started += startedNow() ? 1 : 0;
        }
        return started;
    }
    bool startedNow() const {
        const auto it = Helper::AudioEffectIdPool.find("a.wav");
        return it != Helper::AudioEffectIdPool.end() && it->second == now_;
    }

    MultiSound::Ptr player_;
};

TEST_F(MultiSoundTest, PlaysTheSeriesAtItsPaceThenStops) {
    player_->playSound({"a.wav"}, 0.25, 3);
    EXPECT_TRUE(startedNow());  // the first at once
    EXPECT_EQ(player_->times(), 2);
    EXPECT_EQ(runFrames(3), 0);
    EXPECT_EQ(runFrames(1), 1);  // 0.25 s later
    EXPECT_EQ(runFrames(4), 1);
    EXPECT_EQ(player_->group(), nullptr);
    EXPECT_EQ(runFrames(8), 0);
}

TEST_F(MultiSoundTest, OnePlaySetsNoRepeat) {
    player_->playSound({"a.wav"}, 0.25, 1);
    EXPECT_TRUE(startedNow());
    EXPECT_EQ(player_->group(), nullptr);
    EXPECT_EQ(runFrames(8), 0);
}

TEST_F(MultiSoundTest, RepeatsTooCloseToTheLastStartAreGated) {
    // A repeat every 62.5 ms: the one at 62.5 ms is within the gate's 100 ms,
    // the one at 125 ms is not.
    player_->playSound({"a.wav"}, kStep, 3);
    EXPECT_EQ(runFrames(1), 0);
    EXPECT_EQ(runFrames(1), 1);
    EXPECT_EQ(player_->group(), nullptr);
}

TEST_F(MultiSoundTest, ANewSeriesReplacesTheOneInProgress) {
    player_->playSound({"a.wav"}, 0.25, 5);
    runFrames(4);
    player_->playSound({"b.wav"}, 0.25, 2);
    EXPECT_EQ(player_->times(), 1);
    EXPECT_EQ(runFrames(8), 0);  // no more "a"
    EXPECT_EQ(player_->group(), nullptr);
}

}  // namespace
