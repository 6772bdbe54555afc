/*
 * Drives the shared audio engine through music, effects and volumes, and compares its own answers
 * with what SDL_mixer reports. The fixture calls end() on the engine before and after a test, so
 * the device opens on first use within the test, and supplies one good tone, one broken file and
 * one missing name. Music is a single track with playing, paused and stopped states, while effects
 * are separate instances known by id. The last test swaps in a driver that does not exist and
 * expects the same bookkeeping without a device.
 */
#include "platform/audio/AudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioFixture.h"

namespace platform {
namespace {

using audiotest::AudioTest;

TEST_F(AudioTest, MusicFollowsPlayPauseResumeStop) {
    AudioEngine& a = audio();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    ASSERT_TRUE(a.playBackgroundMusic(kTone));
    // Asserted because a silent engine also reports its music as playing; the Mix_ checks below
    // mean something only with an open device.
    ASSERT_FALSE(a.isSilent());
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(a.getBackgroundMusicName(), kTone);

    a.pauseBackgroundMusic();
    // Playing and paused exclude each other in the engine. SDL_mixer differs: Mix_PlayingMusic()
    // stays true for paused music, so the mixer is asked for its paused state instead.
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(a.isBackgroundMusicPaused());
    EXPECT_TRUE(Mix_PausedMusic());

    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    EXPECT_FALSE(a.isBackgroundMusicPaused());
    EXPECT_FALSE(Mix_PausedMusic());

    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_FALSE(a.isBackgroundMusicPaused());
    EXPECT_FALSE(Mix_PlayingMusic());
    // Stopping also clears the track's name, unlike a failed play, which keeps the current one.
    EXPECT_EQ(a.getBackgroundMusicName(), "");
}

TEST_F(AudioTest, ResumeNeedsPausedMusic) {
    AudioEngine& a = audio();
    // Resuming stopped music must not start anything.
    a.resumeBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());

    ASSERT_TRUE(a.playBackgroundMusic(kTone));
    a.stopBackgroundMusic();
    a.pauseBackgroundMusic();  // nothing playing: stays stopped, not paused
    EXPECT_FALSE(a.isBackgroundMusicPaused());
    // If the pause above had left a paused mark on the stopped track, this resume would start it
    // again.
    a.resumeBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());

    // Stopped music plays again from its kept data.
    EXPECT_TRUE(a.playBackgroundMusic(kTone));
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, FailedMusicLeavesTheCurrentTrackPlaying) {
    AudioEngine& a = audio();
    ASSERT_TRUE(a.playBackgroundMusic(kTone));
    // Three ways to fail: no such file, a file that is no sound, and an empty name.
    for (const char* bad : {kMissing, kBroken, ""}) {
        SCOPED_TRACE(bad);
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(a.playBackgroundMusic(bad));
        const std::string log = ::testing::internal::GetCapturedStdout();
        // The log has to name the refused file in double quotes; for the empty name that is a bare
        // pair of quotes.
        EXPECT_NE(log.find(std::string("\"") + bad + "\""), std::string::npos) << log;
        EXPECT_TRUE(a.isBackgroundMusicPlaying());
        EXPECT_EQ(a.getBackgroundMusicName(), kTone);
    }
}

TEST_F(AudioTest, VolumesAreClampedAndReachTheMixer) {
    AudioEngine& a = audio();
    // Set before the device opens, applied once it does.
    a.setBackgroundMusicVolume(0.25f);
    ASSERT_TRUE(a.playBackgroundMusic(kTone));
    // An argument of -1 reads the mixer's volume without changing it. MIX_MAX_VOLUME is 128, so
    // 0.25 must arrive as 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    const struct {
        // The value set and the value expected back after clamping to 0..1: 1.5 is kept as 1.0 and
        // -0.5 as 0.0.
        float given, kept;
    } cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        a.setBackgroundMusicVolume(c.given);
        a.setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(a.getEffectsVolume(), c.kept);
        // The mixer takes whole steps, rounded to the nearest: 0.5 * 128 + 0.5 is 64.5, cut to 64,
        // and 1.0 gives 128.
        EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(c.kept * MIX_MAX_VOLUME + 0.5f));
    }
}

// Playing one file twice yields two ids, so pausing, resuming and stopping act on a playing
// instance and not on the file.
TEST_F(AudioTest, EffectIdsPauseAndResumeOneOrAll) {
    AudioEngine& a = audio();
    const int first = a.playEffect(kTone);
    const int second = a.playEffect(kTone);
    // 0 is a valid id; a failed play answers -1.
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(a.isEffectLoaded(kTone));
    EXPECT_TRUE(a.isEffectPlaying(first));

    a.pauseEffect(first);
    EXPECT_TRUE(a.isEffectPaused(first));
    EXPECT_FALSE(a.isEffectPaused(second));
    a.resumeEffect(first);
    EXPECT_FALSE(a.isEffectPaused(first));

    a.pauseAllEffects();
    EXPECT_TRUE(a.isEffectPaused(first));
    EXPECT_TRUE(a.isEffectPaused(second));
    a.resumeAllEffects();
    EXPECT_FALSE(a.isEffectPaused(first));
    EXPECT_FALSE(a.isEffectPaused(second));

    a.stopEffect(first);
    EXPECT_FALSE(a.isEffectPlaying(first));
    // Stopping one instance must leave the other sounding, although both come from the same loaded
    // file.
    EXPECT_TRUE(a.isEffectPlaying(second));
    a.stopAllEffects();
    EXPECT_FALSE(a.isEffectPlaying(second));
}

TEST_F(AudioTest, PausingEffectsLeavesTheMusicAlone) {
    // Going to the background pauses both; coming back resumes only the music.
    AudioEngine& a = audio();
    ASSERT_TRUE(a.playBackgroundMusic(kTone));
    const int id = a.playEffect(kTone);
    ASSERT_GE(id, 0);
    a.pauseBackgroundMusic();
    a.pauseAllEffects();
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    // The effect is still paused, so resuming the music must not resume the effect channels along
    // with it.
    EXPECT_TRUE(a.isEffectPaused(id));
}

TEST_F(AudioTest, UnloadingStopsTheEffectAndReloadsOnDemand) {
    AudioEngine& a = audio();
    EXPECT_TRUE(a.preloadEffect(kTone));
    EXPECT_TRUE(a.isEffectLoaded(kTone));
    const int id = a.playEffect(kTone);
    ASSERT_GE(id, 0);
    // The three-second tone is still sounding here, so the id goes dead because of the unload and
    // not because the sound ran out.
    a.unloadEffect(kTone);
    EXPECT_FALSE(a.isEffectLoaded(kTone));
    EXPECT_FALSE(a.isEffectPlaying(id));
    // No preload comes first: playing an unloaded effect loads it again.
    EXPECT_GE(a.playEffect(kTone), 0);
    a.unloadAllEffects();
    EXPECT_FALSE(a.isEffectLoaded(kTone));
}

TEST_F(AudioTest, BadEffectsAreLoggedOnceAndHarmless) {
    AudioEngine& a = audio();
    for (const char* bad : {kMissing, kBroken}) {
        SCOPED_TRACE(bad);
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(a.preloadEffect(bad));
        // The preload has already logged the failure; these two plays must answer -1 without
        // adding a line.
        EXPECT_EQ(a.playEffect(bad), -1);
        EXPECT_EQ(a.playEffect(bad), -1);
        const std::string log = ::testing::internal::GetCapturedStdout();
        const std::string quoted = std::string("\"") + bad + "\"";
        const auto at = log.find(quoted);
        EXPECT_NE(at, std::string::npos) << log;
        // Searches on from just past the first hit, so a second mention fails. If there was no
        // first hit, npos + 1 wraps to 0 and this search finds nothing either, leaving the check
        // above as the one that fails.
        EXPECT_EQ(log.find(quoted, at + 1), std::string::npos) << "logged twice: " << log;
        EXPECT_FALSE(a.isEffectLoaded(bad));
    }
    // Ids that name no effect are ignored.
    for (const int id : {-1, 999}) {
        a.pauseEffect(id);
        a.resumeEffect(id);
        a.stopEffect(id);
        EXPECT_FALSE(a.isEffectPlaying(id));
        EXPECT_FALSE(a.isEffectPaused(id));
    }
}

// A driver that does not exist stands for a machine without sound.
class SilentAudioTest : public AudioTest {
protected:
    // The base SetUp sets the driver without overwriting, so the name put in here survives it. An
    // unset variable is saved as "dummy", the value the base would have chosen.
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        saved_ = driver != nullptr ? driver : "dummy";
        setenv("SDL_AUDIODRIVER", "hexpop-no-such-driver", 1);
        AudioTest::SetUp();
    }
    // The base class ends the engine first; the old driver name is then back in place before a
    // later test opens the device.
    void TearDown() override {
        AudioTest::TearDown();
        setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    // A copy, because the pointer from getenv may not outlive the setenv that follows it.
    std::string saved_;
};

// Without a device the music states are still tracked as if it sounded, but a played effect gets
// no id.
TEST_F(SilentAudioTest, RunsSilentButAnswersSensibly) {
    AudioEngine& a = audio();
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(a.playBackgroundMusic(kTone));
    EXPECT_EQ(a.playEffect(kTone), -1);
    // Preloading succeeds even though playing the same effect gave -1: it answers for the file,
    // not for the device.
    EXPECT_TRUE(a.preloadEffect(kTone));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(a.isSilent());
    const auto at = log.find("running silent");
    EXPECT_NE(at, std::string::npos) << log;
    // Three calls ran into the missing device, yet the notice may appear once.
    EXPECT_EQ(log.find("running silent", at + 1), std::string::npos) << "logged twice: " << log;

    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPaused());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());

    // A missing file is still refused, so callers see the same answers as with sound.
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(a.playBackgroundMusic(kMissing));
    EXPECT_FALSE(a.preloadEffect(kMissing));
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());

    a.setEffectsVolume(0.3f);
    a.setBackgroundMusicVolume(2.0f);
    EXPECT_FLOAT_EQ(a.getEffectsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), 1.0f);
    // These must do nothing harmful with no device open. Id 0, which could be a real effect with
    // sound, is not playing here.
    a.pauseAllEffects();
    a.resumeAllEffects();
    a.stopAllEffects();
    EXPECT_FALSE(a.isEffectPlaying(0));
}

}  // namespace
}  // namespace platform
