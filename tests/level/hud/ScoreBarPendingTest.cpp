// Score on its way to the score bar: counted by the stars and the level's
// score while it flies, applied on arrival, settled at once at completion.

#include <gtest/gtest.h>

#include "level/BarsFixture.h"
#include "level/hud/ScoreBar.h"

namespace {

class ScoreBarPendingTest : public barstest::BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        loadLayout();
        bar = ScoreBar::create({1000, 2000, 3000});
    }
    ScoreBar::Ptr bar;
};

TEST_F(ScoreBarPendingTest, ScoreOnItsWayCountsForStarsButIsShownOnArrival) {
    bar->changeScore(950);
    bar->setToAddScore(100);
    EXPECT_EQ(bar->getCurrentScore(), 950);
    EXPECT_EQ(bar->getScore(), 1050);
    EXPECT_EQ(bar->getStar(), 1);
    EXPECT_FALSE(bar->getStarNode(1)->isVisible()) << "the mark lights on arrival";
    bar->changeScorebyToAddScore();
    EXPECT_EQ(bar->getCurrentScore(), 1050);
    EXPECT_EQ(bar->getTotalToAddScore(), 0);
    EXPECT_TRUE(bar->getStarNode(1)->isVisible());
}

TEST_F(ScoreBarPendingTest, ArrivalsApplyTheOldestOrTheirOwnEntry) {
    struct Step {
        const char* what;
        int arg;  // score to register, or index of the ticket to apply or drop
        long long shown, level;
    };
    std::vector<ScoreBar::Ticket> tickets;
    const Step steps[] = {
        {"register", 10, 0, 10}, {"register", 50, 0, 60}, {"register", 20, 0, 80},
        {"apply", 1, 50, 80},    {"oldest", 0, 60, 80},   {"drop", 2, 60, 60},
        {"apply", 1, 60, 60},    {"oldest", 0, 60, 60},   {"register", 5, 60, 65},
        {"oldest", 0, 65, 65},
    };
    for (const Step& s : steps) {
        const std::string what = s.what;
        SCOPED_TRACE(what + " " + std::to_string(s.arg));
        if (what == "register") {
            tickets.push_back(bar->setToAddScore(s.arg));
        } else if (what == "apply") {
            bar->changeScorebyToAddScore(tickets[static_cast<std::size_t>(s.arg)]);
        } else if (what == "drop") {
            bar->dropToAddScore(tickets[static_cast<std::size_t>(s.arg)]);
        } else {
            bar->changeScorebyToAddScore();
        }
        EXPECT_EQ(bar->getCurrentScore(), s.shown);
        EXPECT_EQ(bar->getScore(), s.level);
    }
}

TEST_F(ScoreBarPendingTest, SettlingShowsEverythingOnItsWayAndLateArrivalsAddNothing) {
    bar->changeScore(900);
    const auto wall = bar->setToAddScore(50);
    bar->setToAddScore(10);
    bar->setToAddScore(100);
    const long long saved = bar->getScore();
    bar->settleToAddScore();
    EXPECT_EQ(bar->getCurrentScore(), saved);
    EXPECT_EQ(bar->getScore(), saved);
    EXPECT_EQ(bar->getCurrentScore(), 1060);
    EXPECT_TRUE(bar->getStarNode(1)->isVisible());
    // The flights land after the completion dialog read the score.
    EXPECT_FALSE(bar->changeScorebyToAddScore(wall));
    bar->changeScorebyToAddScore();
    bar->changeScorebyToAddScore();
    EXPECT_EQ(bar->getCurrentScore(), saved);
    // Nothing on its way: settling changes nothing.
    bar->settleToAddScore();
    EXPECT_EQ(bar->getCurrentScore(), saved);
}

}  // namespace
