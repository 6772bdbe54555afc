// Entering a level: the music at full volume, a level that cannot be played
// refused before it changes anything, and the top bar on a window wider
// than the layout's 9:16.

#include "GameSceneFixture.h"

#include "board/BubbleMatrix.h"
#include "level/LevelConfigUtil.h"
#include "platform/audio/AudioEngine.h"

namespace scenetest {
namespace {

class GameSceneEntryTest : public GameSceneFixture {};

TEST_F(GameSceneEntryTest, TheMusicPlaysAtFullVolumeOnEntry) {
    auto& audio = platform::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(0.25f);
    auto& director = platform::Director::getInstance();
    director.replaceScene(platform::Scene::create());
    support::runFrames(2);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.25f);
    director.replaceScene(GameScene::getScene());
    support::runFrames(2);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
}

TEST_F(GameSceneEntryTest, ALevelWithoutAUsableFileIsRefusedAndChangesNothing) {
    untilPlaying();
    // Level 1's settings once more as a level past the shipped ones, which
    // has no level file.
    nlohmann::json config = nlohmann::json::array();
    const std::size_t count = LevelConfigUtil::getLevelCount();
    for (std::size_t i = 1; i <= count; ++i) {
        config.push_back(*LevelConfigUtil::getLevel(static_cast<int>(i)));
    }
    config.push_back(*LevelConfigUtil::getLevel(1));
    LevelConfigUtil::setContentForTesting(config);
    const int missing = static_cast<int>(count) + 1;
    const std::size_t bubbles = scene->bubbles()->getBubblesFromMatrix()->size();
    const int shots = scene->getShootCount();

    EXPECT_FALSE(scene->loadLevel(missing));
    EXPECT_EQ(scene->getLevel(), 1);
    EXPECT_EQ(scene->getState(), GameScene::STATE_GAMING);
    EXPECT_EQ(scene->getShootCount(), shots);
    EXPECT_EQ(scene->bubbles()->getBubblesFromMatrix()->size(), bubbles);
    EXPECT_TRUE(scene->bubbles()->isLoadComplete());
    LevelConfigUtil::reset();
}

// A 3:4 window: the layout is laid out at the height's scale, narrower than
// the window.
class WideWindowEntryTest : public GameSceneFixture {
protected:
    platform::Size windowSize() const override { return {540, 720}; }
};

TEST_F(WideWindowEntryTest, TheTopBarSpansTheWindowFlushWithItsTop) {
    auto back = ObjectCreator::getObjectByName("TopBarBack");
    ASSERT_TRUE(back);
    // Twice: a second load must not grow it again.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(scene->loadLevel(1));
        const platform::Size s = back->getContentSize();
        const platform::Vec2 low = back->convertToWorldSpace({0, 0});
        const platform::Vec2 high = back->convertToWorldSpace({s.width, s.height});
        EXPECT_NEAR(low.x, 0, 0.5);
        EXPECT_NEAR(high.x, 540, 0.5);
        EXPECT_NEAR(high.y, 720, 0.5);
    }
    // The board hangs from the bar's lower edge.
    const platform::Vec2 bar =
        GameScene::positionInLayoutRoot(*ObjectCreator::getObjectByName("TopBarNode"));
    EXPECT_LT(GameScene::getHeadLineY(), bar.y + 0.5);
}

}  // namespace
}  // namespace scenetest
