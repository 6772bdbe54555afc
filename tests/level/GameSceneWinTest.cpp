// Winning a level on the scene as the game builds it: the win saved the
// moment it happens and again with the automatic shots' bonus, the best
// results kept against worse ones, and the shot count settled before the
// shots are counted at the end of a shot.

#include "GameSceneFixture.h"

#include "board/Bubble.h"
#include "board/BubbleMatrix.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/LevelSeams.h"
#include "level/shooting/BulletQueue.h"

namespace scenetest {
namespace {

class GameSceneWinTest : public GameSceneFixture {
protected:
    // The saved data as it stands in the file, read afresh.
    struct Saved {
        int star, score, coin, nextStar;
    };
    Saved onDisk() {
        UserDefault::resetForTesting(dir.path() + "/");
        return {DataHelper::getLevelStar(1), DataHelper::getLevelScore(1), DataHelper::getCoin(),
                DataHelper::getLevelStar(2)};
    }
};

TEST_F(GameSceneWinTest, TheWinIsSavedAtOnceAndAgainWithTheAutomaticShotsBonus) {
    untilPlaying();
    const auto& stars = scene->scorebar()->getStarScores();
    const int score = stars[1] + 5;
    scene->scorebar()->changeScore(score);
    scene->setShootCount(3);
    scene->levelComplete();
    // Before any automatic shot: two stars, the score and its coins, in the file.
    {
        const Saved now = onDisk();
        EXPECT_EQ(now.star, 2);
        EXPECT_EQ(now.score, score);
        EXPECT_EQ(now.coin, score / 10);
        EXPECT_EQ(now.nextStar, 0);
    }
    // Three automatic shots add 50 each; the dialog's score is the saved one.
    for (int i = 0; i < 600 && !scene->completedialog()->isShow(); ++i) {
        support::runFrames(1);
    }
    ASSERT_TRUE(scene->completedialog()->isShow());
    const long long shown = scene->scorebar()->getScore();
    EXPECT_GE(shown, score + 3 * 50);
    const Saved end = onDisk();
    EXPECT_EQ(end.score, shown);
    EXPECT_EQ(text("CompleteLevelScoreLabel"), std::to_string(shown));
    // The coins are paid once, for the final score.
    EXPECT_EQ(end.coin, shown / 10);
    EXPECT_EQ(text("CompleteLevelCoinLabel"), "+" + std::to_string(shown / 10));
}

TEST_F(GameSceneWinTest, ASavedResultIsReplacedOnlyByABetterOneAndUploadedOnlyThen) {
    int uploads = 0;
    LevelSeams::Hooks hooks;
    hooks.getPlayerFacebookId = [] { return std::optional<std::string>("fb-7"); };
    hooks.makeUpdateScoreSting = [](int level, const std::string& id) {
        return id + "_" + std::to_string(level);
    };
    hooks.putUpdateScore = [&uploads] { ++uploads; };
    LevelSeams::setHooks(std::move(hooks));
    struct Case {
        const char* what;
        int star, score;
        bool acknowledged;
        int savedStar, savedScore;
        bool upload;
    };
    // Saved before each case: 2 stars, 1000 points.
    const Case cases[] = {
        {"worse", 1, 500, true, 2, 1000, false},
        {"equal", 2, 1000, true, 2, 1000, false},
        {"better", 3, 1500, true, 3, 1500, true},
        {"a better score with fewer stars", 1, 1200, true, 2, 1200, true},
        {"more stars, a lower score", 3, 900, true, 3, 1000, false},
        {"worse, not yet acknowledged", 1, 500, false, 2, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataHelper::setLevelStar(1, 2);
        DataHelper::setLevelScore(1, 1000);
        DataHelper::setMaskScoreIsUpdate("fb-7_1", c.acknowledged);
        uploads = 0;
        scene->saveLevelScore(1, c.star, c.score);
        EXPECT_EQ(DataHelper::getLevelStar(1), c.savedStar);
        EXPECT_EQ(DataHelper::getLevelScore(1), c.savedScore);
        EXPECT_EQ(uploads, c.upload ? 1 : 0);
        EXPECT_EQ(DataHelper::getMaskScoreIsUpdate("fb-7_1"), !c.upload);
    }
    // Not logged in: nothing is uploaded.
    LevelSeams::setHooks({});
    scene->saveLevelScore(1, 3, 5000);
    EXPECT_EQ(DataHelper::getLevelScore(1), 5000);
}

TEST_F(GameSceneWinTest, ATwinTakenByAShotChangesTheShotsBeforeTheyAreCounted) {
    struct Case {
        const char* what;
        const char* twin;
        int shotsAfterFiring;
        bool offer;  // the extra-shots offer opens
        int shotsLeft;
    };
    const Case cases[] = {
        // Two left: the poison takes them all, and the shot ends the level.
        {"poison", "11000000.png", 2, true, 0},
        // The last shot: the cure gives three back, and play goes on.
        {"cure", "10100000.png", 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(scene->loadLevel(1));
        untilPlaying();
        // The shot's match: a twin and two plain bubbles, no goal among them.
        auto set = scene->bubbles()->getBubblesFromMatrix();
        std::vector<Bubble*> group;
        for (const auto& entry : *set) {
            if (group.size() < 3 && entry.value->kind() == BubbleKind::Plain) {
                group.push_back(entry.value);
            }
        }
        ASSERT_EQ(group.size(), 3u);
        Bubble::setColor(*group[0], c.twin);
        for (Bubble* b : group) {
            b->removed = b->samecolor = b->canskill = true;
        }
        scene->bubbles()->setDirty();
        scene->setShootCount(c.shotsAfterFiring);
        scene->playBubbleRemoveAnimation();
        seconds(0.4);
        EXPECT_EQ(scene->getShootCount(), c.shotsLeft);
        EXPECT_EQ(scene->getState(), c.offer ? GameScene::STATE_OVER : GameScene::STATE_GAMING);
        ASSERT_TRUE(scene->buyBulletDialog());
        EXPECT_EQ(scene->buyBulletDialog()->isShow(), c.offer);
    }
}

}  // namespace
}  // namespace scenetest
