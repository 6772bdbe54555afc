// The effect gate and the music functions of Helper.

#include <gtest/gtest.h>

#include <string>

#include "engine/SoundFixture.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/SoundManager.h"
#include "engine/store/DataHelper.h"

namespace {

using soundtest::SoundTest;

// Checks when Helper starts sound effects and background music, using the fixture's audio engine
// and its settable clock now_, in milliseconds. An effect starts if effects are enabled and more
// than the given interval has passed since that effect's last start, which AudioEffectIdPool keeps
// by file name. A refused request returns -1 and must leave that record alone. Music is started
// under a switch of its own, while pausing and resuming it ignore that switch.
TEST_F(SoundTest, EffectsOffPlaysAndRecordsNothing) {
    DataHelper::setSoundEnable(false);
    EXPECT_FALSE(Helper::isEffectEnable());
    EXPECT_EQ(Helper::playEffect("a.wav"), -1);
    EXPECT_TRUE(Helper::AudioEffectIdPool.empty());
    EXPECT_EQ(SoundManager::cachedCount(), 0);

    // Switched back on, the first play is not held back by the refused one.
    DataHelper::setSoundEnable(true);
    EXPECT_GE(Helper::playEffect("a.wav"), 0);
}

// One pair of requests: "a.wav" first, then `second` after `afterMS` milliseconds, both with the
// same `interval`.
struct GateCase {
    const char* name;
    const char* second;  // the effect asked for after the first, "a.wav"
    double afterMS;
    double interval;
    bool secondStarts;
};

class SoundGateTest : public SoundTest, public ::testing::WithParamInterface<GateCase> {};

// Runs the pair on the simulated clock. The pool lookup uses at(), which throws for an unknown
// name; that is fine because the refused rows all repeat "a.wav", which has a start on record.
TEST_P(SoundGateTest, SecondRequest) {
    const GateCase& c = GetParam();
    ASSERT_GE(Helper::playEffect("a.wav", false, c.interval), 0);
    const double first = now_;
    now_ += c.afterMS;
    const int id = Helper::playEffect(c.second, false, c.interval);
    EXPECT_EQ(id >= 0, c.secondStarts);
    // A refused request leaves the last start where it was.
    EXPECT_EQ(Helper::AudioEffectIdPool.at(c.second), c.secondStarts ? now_ : first);
}

// The elapsed time must be greater than the interval: 100 after 100 is refused, 101 is accepted.
// With an interval of 0, one millisecond is enough.
INSTANTIATE_TEST_SUITE_P(
    Gate, SoundGateTest,
    ::testing::Values(GateCase{"SameFrame", "a.wav", 0, 100, false},
                      GateCase{"Within100ms", "a.wav", 50, 100, false},
                      GateCase{"Exactly100msIsStillTooSoon", "a.wav", 100, 100, false},
                      GateCase{"After100ms", "a.wav", 101, 100, true},
                      GateCase{"LongerInterval", "a.wav", 150, 200, false},
                      GateCase{"ZeroInterval", "a.wav", 1, 0, true},
                      GateCase{"OtherEffectIsNotGated", "b.wav", 0, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, RepeatedRequestsStartOncePerInterval) {
    int started = 0;
    // Requests every 30 ms for 300 ms: starts at 0, 120 and 240.
    for (int t = 0; t <= 300; t += 30) {
        // After a start, the requests 30, 60 and 90 ms later are refused and the one at 120 ms
        // starts. The default interval must therefore be at least 90 and below 120 for the count
        // to be three.
        now_ = 1000000 + t;
        started += Helper::playEffect("a.wav") >= 0 ? 1 : 0;
    }
    EXPECT_EQ(started, 3);
}

TEST_F(SoundTest, LoopFlagStillPlaysOnce) {
    const int id = Helper::playEffect("a.wav", true);
    ASSERT_GE(id, 0);
    EXPECT_EQ(SoundManager::usedTime().count("a.wav"), 1u);
}

TEST_F(SoundTest, StopAndResumeOnlyWhileEffectsAreOn) {
    // Plays the music file as an effect because it is long enough to be still running at the
    // checks below.
    const int id = Helper::playEffect(kMusic);  // three seconds long
    ASSERT_GE(id, 0);
    // Goes straight to the audio engine, past Helper. With effects off, Helper's resume and stop
    // must then change nothing: the effect stays paused, yet still counts as playing.
    audio().pauseEffect(id);
    DataHelper::setSoundEnable(false);
    Helper::resumeEffect(id);
    EXPECT_TRUE(audio().isEffectPaused(id));
    Helper::stopEffect(id);
    EXPECT_TRUE(audio().isEffectPlaying(id));

    DataHelper::setSoundEnable(true);
    Helper::resumeEffect(id);
    EXPECT_FALSE(audio().isEffectPaused(id));
    Helper::stopEffect(id);
    EXPECT_FALSE(audio().isEffectPlaying(id));
}

TEST_F(SoundTest, MusicStartsOnlyWhileMusicIsOn) {
    DataHelper::setMusicEnable(false);
    Helper::playBackgroundMusic(kMusic);
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());

    DataHelper::setMusicEnable(true);
    Helper::playBackgroundMusic(kMusic);
    EXPECT_TRUE(Helper::isBackgroundMusicPlaying());

    // Pause and resume ignore the switch.
    DataHelper::setMusicEnable(false);
    Helper::pauseBackgroundMusic();
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());
    Helper::resumeBackgroundMusic();
    EXPECT_TRUE(Helper::isBackgroundMusicPlaying());

    Helper::stopBackgroundMusic();
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());
    // A stop must not look like a pause, which would also report the music as not playing.
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
}

}  // namespace
