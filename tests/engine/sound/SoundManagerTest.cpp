// Accounting of loaded effects: which effect goes when the limit is passed.

#include <gtest/gtest.h>

#include <string>

#include "engine/SoundFixture.h"
#include "engine/sound/SoundManager.h"

namespace {

using soundtest::SoundTest;
using soundtest::wavBytes;

class SoundManagerTest : public SoundTest {
protected:
    // Plays `effect` at the current time, then moves the clock on by one ms.
    void playNext(const std::string& effect) {
        SoundManager::play(effect);
        now_ += 1;
    }
    bool counted(const std::string& effect) const {
        return SoundManager::usedTime().count(effect) != 0;
    }
};

TEST_F(SoundManagerTest, ByteLimitUnloadsTheEffectStartedLongestAgo) {
    // Three of these pass 768 KiB, two do not.
    const std::string big = wavBytes(150000);
    for (const char* name : {"big1.wav", "big2.wav", "big3.wav"}) {
        dir_.write(name, big);
    }
    playNext("big1.wav");
    playNext("big2.wav");
    EXPECT_EQ(SoundManager::cachedCount(), 2);
    EXPECT_TRUE(audio().isEffectLoaded("big1.wav"));

    playNext("big3.wav");
    EXPECT_FALSE(counted("big1.wav"));
    EXPECT_FALSE(audio().isEffectLoaded("big1.wav"));
    EXPECT_TRUE(counted("big2.wav"));
    EXPECT_TRUE(counted("big3.wav"));
    EXPECT_EQ(SoundManager::cachedCount(), 2);
    EXPECT_EQ(SoundManager::cachedSize(), 2 * big.size());
}

TEST_F(SoundManagerTest, SmallEffectsStayUnderTheByteLimit) {
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) {
        playNext(name);
    }
    EXPECT_EQ(SoundManager::cachedCount(), 4);
}

TEST_F(SoundManagerTest, CountLimitUnloadsTheLeastRecentlyStarted) {
    SoundManager::setUsesOpenSLES(true);
    playNext("a.wav");
    playNext("b.wav");
    playNext("c.wav");
    playNext("d.wav");  // a fourth distinct effect: "a" goes
    EXPECT_FALSE(counted("a.wav"));
    EXPECT_EQ(SoundManager::cachedCount(), 3);

    playNext("b.wav");  // still counted: nothing goes, but its start moves on
    EXPECT_EQ(SoundManager::cachedCount(), 3);
    EXPECT_TRUE(counted("c.wav"));

    playNext("a.wav");  // "c" is now the one started longest ago
    EXPECT_FALSE(counted("c.wav"));
    EXPECT_TRUE(counted("b.wav"));
    EXPECT_TRUE(counted("d.wav"));
    EXPECT_EQ(SoundManager::cachedCount(), 3);
}

TEST_F(SoundManagerTest, EffectsStartedThisMillisecondAreNotCandidates) {
    SoundManager::setUsesOpenSLES(true);
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) {
        SoundManager::play(name);  // all in the same millisecond
    }
    EXPECT_EQ(SoundManager::cachedCount(), 4);

    // One at most goes per call, even when the totals stay over the limit.
    now_ += 1;
    dir_.write("e.wav", wavBytes(100));
    SoundManager::play("e.wav");
    EXPECT_EQ(SoundManager::cachedCount(), 4);
    EXPECT_TRUE(counted("e.wav"));
}

TEST_F(SoundManagerTest, SizeIsLearnedOnceAndMissingFilesCountZero) {
    const auto size = wavBytes(2000).size();
    EXPECT_EQ(SoundManager::getSize("a.wav"), size);
    dir_.write("a.wav", wavBytes(4000));
    EXPECT_EQ(SoundManager::getSize("a.wav"), size);

    SoundManager::preload("no-such.wav");
    EXPECT_TRUE(counted("no-such.wav"));
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    EXPECT_EQ(SoundManager::cachedSize(), 0u);
}

TEST_F(SoundManagerTest, UnloadingAnUncountedEffectLeavesTheTotals) {
    playNext("a.wav");
    SoundManager::unload("b.wav");
    EXPECT_EQ(SoundManager::cachedCount(), 1);
    EXPECT_EQ(SoundManager::cachedSize(), wavBytes(2000).size());

    SoundManager::unload("a.wav");
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::cachedSize(), 0u);
    SoundManager::unload("a.wav");
    EXPECT_EQ(SoundManager::cachedCount(), 0);
}

TEST_F(SoundManagerTest, InitForgetsEverything) {
    playNext("a.wav");
    SoundManager::init();
    EXPECT_EQ(SoundManager::cachedCount(), 0);
    EXPECT_EQ(SoundManager::cachedSize(), 0u);
    EXPECT_TRUE(SoundManager::usedTime().empty());
}

}  // namespace
