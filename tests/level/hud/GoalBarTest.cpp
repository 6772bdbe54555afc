// The goal bar's counts and the shooter figure's poses.

#include <gtest/gtest.h>

#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/BarsFixture.h"
#include "level/hud/SnowBar.h"
#include "level/hud/Snowman.h"

namespace {

// The goal bar and the shooter run on the parsed layout alone, without a level, and the results
// are read from the layout's named nodes. The small and the big goal each take a target and the
// number still to collect, and show the difference beside the target. A target of 0 hides that
// goal's part.
std::string text(const char* name) {
    return StrokeTTFFont::from(ObjectCreator::getObjectByName(name))->getString();
}

class GoalBarTest : public barstest::BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        // The layout must be loaded before create(), since the bar and the texts checked here are
        // its nodes.
        loadLayout();
        bar = SnowBar::create();
    }
    SnowBar::Ptr bar;
};

// The current count is target minus remaining: 10 and 3 give "7". With 4 and -1 it is "5" of "4",
// so the count is not cut off at the target.
TEST_F(GoalBarTest, CountsOfCollectedGoalsAgainstTheTarget) {
    struct Case {
        int target, remaining;
        bool shown;
        const char* current;
        const char* total;
    };
    // A goal can be over-collected: the board lets "still to collect" go below 0.
    const Case cases[] = {{10, 10, true, "0", "10"},
                          {10, 3, true, "7", "10"},
                          {10, 0, true, "10", "10"},
                          {4, -1, true, "5", "4"},
                          {0, 0, false, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " / " << c.remaining);
        bar->showSmallCounts(c.target, c.remaining);
        bar->showBigCounts(c.target, c.remaining);
        EXPECT_EQ(bar->node()->isVisible(), c.shown);
        EXPECT_EQ(bar->bigBar()->isVisible(), c.shown);
        // A hidden goal has no expected texts. Its entries are null and must not be compared.
        if (c.shown) {
            EXPECT_EQ(text("CurrentCount"), c.current);
            EXPECT_EQ(text("TotalCount"), c.total);
            EXPECT_EQ(text("CurrentBigCount"), c.current);
            EXPECT_EQ(text("TotalBigCount"), c.total);
        }
    }
}

TEST_F(GoalBarTest, SmallAndBigGoalsShowApart) {
    bar->showSmallCounts(0, 0);
    bar->showBigCounts(2, 1);
    EXPECT_FALSE(bar->node()->isVisible());
    EXPECT_TRUE(bar->bigBar()->isVisible());
    // The reverse of the first pair, so each part is seen both hidden and shown, and a part that
    // was hidden must come back.
    bar->showSmallCounts(5, 5);
    bar->showBigCounts(0, 0);
    EXPECT_TRUE(bar->node()->isVisible());
    EXPECT_FALSE(bar->bigBar()->isVisible());
}

TEST_F(GoalBarTest, WithoutABoardTheBarIsLeftAsItIs) {
    bar->showSmallCounts(3, 1);
    // Asks the board for the counts. With none there it logs and returns, and the "2" from 3 minus
    // 1 stays.
    bar->updateCountlabel();
    EXPECT_TRUE(logged("no board"));
    EXPECT_EQ(text("CurrentCount"), "2");
}

TEST_F(GoalBarTest, TheShooterThrowsAndRestsAboveTheBanner) {
    auto man = Snowman::create();
    const double y = man->node()->getPositionY();
    // Throwing switches from the nodes named snowman1 to those named snowman2. One hand of each is
    // checked here and the other after reset().
    man->palyRotateAction();
    EXPECT_TRUE(man->isThrowing());
    EXPECT_FALSE(ObjectCreator::getObjectByName("snowman1_lefthand")->isVisible());
    EXPECT_TRUE(ObjectCreator::getObjectByName("snowman2_righthand")->isVisible());
    man->reset(100);
    EXPECT_FALSE(man->isThrowing());
    EXPECT_TRUE(ObjectCreator::getObjectByName("snowman1_righthand")->isVisible());
    EXPECT_FALSE(ObjectCreator::getObjectByName("snowman2_lefthand")->isVisible());
    EXPECT_DOUBLE_EQ(man->node()->getPositionY(), y + 100);
    // The height is counted from the layout position, so 0 undoes the 100 instead of adding to it.
    man->reset(0);
    EXPECT_DOUBLE_EQ(man->node()->getPositionY(), y);
}

}  // namespace
