// The music and sound on/off buttons.

#include <gtest/gtest.h>

#include "engine/SoundFixture.h"
#include "engine/sound/MusicButtonUtil.h"
#include "engine/store/DataHelper.h"
#include "platform/Node.h"

namespace {

// The two buttons are bare nodes, because visibility is the one thing these tests read from them.
class SoundMusicButtonTest : public soundtest::SoundTest {
protected:
    // Checks both nodes, so that showing the pair together or hiding both fails too.
    void expectShown(bool on) const {
        EXPECT_EQ(on_->isVisible(), on);
        EXPECT_EQ(off_->isVisible(), !on);
    }
    platform::Node::Ptr on_ = platform::Node::create();
    platform::Node::Ptr off_ = platform::Node::create();
};

TEST_F(SoundMusicButtonTest, TogglingPausesAndResumesTheSameTrack) {
    MusicButtonUtil::setMusicButtonEnable(on_, off_, kMusic);  // nothing loaded: starts it
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    expectShown(true);

    // The player's state is looked at after setMusicButtonEnable has run again with the switch now
    // off.
    MusicButtonUtil::resetMusic();
    EXPECT_FALSE(DataHelper::getMusicEnable());
    MusicButtonUtil::setMusicButtonEnable(on_, off_, kMusic);
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    expectShown(false);

    MusicButtonUtil::resetMusic();
    EXPECT_TRUE(DataHelper::getMusicEnable());
    // A real second file, so that starting it by mistake would show up as the current track's
    // name.
    dir_.write("tune2.wav", soundtest::wavBytes(22050));
    MusicButtonUtil::setMusicButtonEnable(on_, off_, "tune2.wav");
    // The paused track goes on; the given file is only for when none is loaded.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicName(), kMusic);
    expectShown(true);
}

TEST_F(SoundMusicButtonTest, MusicOffWithNothingLoadedStartsNothing) {
    // Switched off before the first call, so there is no track to pause: neither playing nor
    // paused, unlike the toggled case above.
    DataHelper::setMusicEnable(false);
    MusicButtonUtil::setMusicButtonEnable(on_, off_, kMusic);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
    expectShown(false);
}

TEST_F(SoundMusicButtonTest, SoundButtonFollowsTheSwitch) {
    MusicButtonUtil::setSoundButtonEnable(on_, off_);
    expectShown(true);
    MusicButtonUtil::resetSound();
    EXPECT_FALSE(DataHelper::getSoundEnable());
    MusicButtonUtil::setSoundButtonEnable(on_, off_);
    expectShown(false);
    // A missing button is skipped.
    MusicButtonUtil::setSoundButtonEnable(nullptr, off_);
    // Nothing is expected after the null calls; the test passes if they return.
    MusicButtonUtil::setMusicButtonEnable(on_, nullptr, kMusic);
}

}  // namespace
