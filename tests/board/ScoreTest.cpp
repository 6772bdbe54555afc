#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/GameConst.h"
#include "engine/widgets/StrokeTTFFont.h"

#include <algorithm>

namespace boardtest {
namespace {

class ScoreTest : public BoardFixture {
protected:
    // Lands a bullet and plays the removal the way the level scene does.
    std::optional<int> land(const std::string& color, CellIndex target, CellIndex touched) {
        auto b = bulletToward(color, target, touched);
        layer->addChild(b);
        auto code = board->isCollision(*b);
        b->removeFromParentAndCleanup(false);
        return code;
    }
};

struct ScoreCase {
    const char* what;
    std::vector<std::string> rows;
    std::string bullet;
    CellIndex target;
    CellIndex touched;
    int state;
    int score;
    std::vector<int> sounds;
    int skill;
};

TEST_F(ScoreTest, EachRemovalScoresWhenItsAnimationEnds) {
    const ScoreCase cases[] = {
        {"three pops",
         {"1 1 2 2", "", "", ""},
         "10000000.png",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         30,
         {2},
         3},
        {"three pops and two falls",
         {"1 1 . .", ". . 3 .", ". . 3 .", ""},
         "10000000.png",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         30 + 40,
         {4},
         3},
        {"a spike victim alone",
         {"S 2 . .", "", "", ""},
         "10000000.png",
         {1, 2},
         {0, 3},
         STATE_GAMING,
         10,
         {1},
         0},
        {"no score in the over state",
         {"1 1 2 2", "", "", ""},
         "10000000.png",
         {1, 2},
         {0, 3},
         STATE_OVER,
         0,
         {2},
         0},
    };
    for (const ScoreCase& c : cases) {
        load(c.rows);
        host.score = 0;
        host.removeSounds.clear();
        host.skillCount = 0;
        ASSERT_EQ(land(c.bullet, c.target, c.touched), GameConst::NEED_REMOVE_BUBBLE) << c.what;
        const std::size_t free = board->getBubblePoolSize();
        const std::size_t removed = board->getNeedRemovedBubble().size();
        host.stateValue = c.state;
        board->playBubbleRemoveAnimation(false);
        // Nothing is scored before the animations end.
        EXPECT_EQ(host.score, 0) << c.what;
        runFor(1);
        host.stateValue = STATE_GAMING;
        EXPECT_EQ(host.score, c.score) << c.what;
        EXPECT_EQ(host.removeSounds, c.sounds) << c.what;
        if (c.state != STATE_OVER) {
            EXPECT_EQ(host.skillCount, c.skill) << c.what;
        }
        // The bubbles are gone back to the pool, in the over state too.
        EXPECT_TRUE(board->getNeedRemovedBubble().empty()) << c.what;
        EXPECT_EQ(board->getBubblePoolSize(), free + removed) << c.what;
    }
}

TEST_F(ScoreTest, AHoneyBubbleRegistersItsScoreAndAppliesItOnArrival) {
    load({"H 3 . .", "", "", ""}, 1);
    ASSERT_EQ(land("30000000.png", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    board->playBubbleRemoveAnimation(false);
    EXPECT_EQ(host.pending, 10);
    runFor(0.5);
    // The lander pops for 10; the honey is still on its way.
    EXPECT_EQ(host.score, 10);
    runFor(1);
    EXPECT_EQ(host.pending, 0);
    EXPECT_EQ(host.score, 10 + 10);
}

TEST_F(ScoreTest, TheFallOfTheTwentiethBubbleLastsHalfASecond) {
    std::vector<std::string> rows = {"1 1 . . . . . . . . .", ". . 3 . . . . . . . ."};
    for (int i = 0; i < 9; ++i) {
        rows.push_back(". . 3 3 . . . . . . .");
    }
    rows.push_back("");
    load(rows);
    ASSERT_EQ(land("10000000.png", {1, 10}, {0, 11}), GameConst::NEED_REMOVE_BUBBLE);
    auto flaggedList = board->getNeedRemovedBubble();
    ASSERT_GE(flaggedList.size(), 20u);
    board->playBubbleRemoveAnimation(false);
    Bubble* twentieth = flaggedList[19];
    ASSERT_TRUE(twentieth->hang);
    runFor(0.45);
    EXPECT_TRUE(twentieth->getParent() != nullptr);
    runFor(0.1);
    EXPECT_EQ(twentieth->getParent(), nullptr);
}

TEST_F(ScoreTest, ARemovalWithNothingLeftFlaggedStillSoundsOnce) {
    // A null bubble that vanished in flight is gone before the removal plays.
    load({"1 2 3 4", "", "", ""});
    board->playBubbleRemoveAnimation(false);
    EXPECT_EQ(host.removeSounds, std::vector<int>{1});
}

// Score pictures as the level scene's layout draws them.
class ScorePictureTest : public ScoreTest {
protected:
    void beforeBoard() override { useLevelLayout(); }

    // The score pictures shown on the effect layer now, by their text.
    std::vector<std::string> shownScores() {
        std::vector<std::string> out;
        for (const auto& child : scene->getChildren()) {
            const StrokeTTFFont* label = StrokeTTFFont::from(child);
            if (label && child->isVisible()) {
                out.push_back(label->getString());
                EXPECT_NEAR(child->getScaleX(), scale, 1e-9) << label->getString();
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    double scale = 0;
};

TEST_F(ScorePictureTest, EachRemovedBubbleShowsItsScoreAtTheLayoutsSize) {
    auto look = ObjectCreator::getObjectByName("ScoreSprite10");
    ASSERT_TRUE(look);
    scale = look->getScaleX();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        load({"1 1 . .", ". . 3 .", ". . 3 .", ""});
        ASSERT_EQ(land("10000000.png", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
        board->playBubbleRemoveAnimation(false);
        EXPECT_TRUE(shownScores().empty());
        // Pops end after 0.1 s, falls after 0.2 + 0.03 i; each picture shows
        // 0.2 + 0.03 i later and stays 0.8 s.
        runFor(0.85);
        EXPECT_EQ(shownScores(), (std::vector<std::string>{"10", "10", "10", "20", "20"}));
        runFor(1);
        EXPECT_TRUE(shownScores().empty());
    }
    // The pictures of the first shot served the second.
    EXPECT_EQ(board->scorePoolSize(), 5u);
}

}  // namespace
}  // namespace boardtest
