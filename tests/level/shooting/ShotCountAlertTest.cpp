// The shot counter and the low-shots alert.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/StrokeTTFFont.h"
#include "level/AimTestSupport.h"
#include "level/shooting/BulletAlert.h"
#include "level/shooting/ShotCount.h"
#include "platform/Actions.h"

namespace {

// Checks the shot counter and the low-shots alert with a recorder in place of the player of named
// actions. Played hands out a function that notes the node and action name of each call, so the
// tests can count how often a pop or an alert was started. The counter test watches the number and
// its label; the alert tests feed in shot counts and watch the node, the flag and the number of
// plays.
struct Played {
    std::vector<std::pair<platform::Node*, std::string>> calls;
    // The function points at this object, so Played has to outlive the counter or alert that
    // received it.
    NamedActionPlayer player() {
        return [this](const platform::Node::Ptr& n, const std::string& name) {
            calls.emplace_back(n.get(), name);
        };
    }
};

class ShotCountTest : public aimtest::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        label = StrokeTTFFont::create(true);
        layer->addChild(label);
    }
    std::string shown() const { return StrokeTTFFont::from(label)->getString(); }

    platform::Node::Ptr label;
    Played played;
};

TEST_F(ShotCountTest, ChangesShowAndPopTheLabelAndNeverGoBelowZero) {
    ShotCount count(label, played.player());
    count.reset(20);
    EXPECT_EQ(count.shootCount(), 20);
    EXPECT_EQ(shown(), "20");
    // reset() shows the number without a pop, so the five plays counted later belong to the five
    // decreases.
    EXPECT_TRUE(played.calls.empty());

    struct Step {
        int decrease;
        int expected;
    };
    // One shot, bought shots (-5), a poison twin (3 fewer), more than is left.
    for (const Step& s : {Step{1, 19}, Step{-5, 24}, Step{3, 21}, Step{30, 0}, Step{1, 0}}) {
        count.decreaseShootCount(s.decrease);
        EXPECT_EQ(count.shootCount(), s.expected) << s.decrease;
        EXPECT_EQ(shown(), std::to_string(s.expected));
    }
    EXPECT_FALSE(count.hasShots());
    // 30 taken from 21 stops at 0 instead of -9, and the last step takes 1 from 0; both still play
    // the pop, which makes five.
    ASSERT_EQ(played.calls.size(), 5u);
    EXPECT_EQ(played.calls[0].first, label.get());
    EXPECT_EQ(played.calls[0].second, "FillStar");

    count.setShootCount(-2);
    EXPECT_EQ(count.shootCount(), 0);
    count.reset(5);
    count.shoot();
    EXPECT_EQ(count.shootCount(), 4);
}

TEST(ShotCountAlertRuleTest, StartsAtFiveOrFewerUnlessAlreadyRunning) {
    struct Case {
        int shots;
        bool alerted;
        bool start;
    };
    for (const Case& c : {Case{6, false, false}, Case{5, false, true}, Case{0, false, true},
                          Case{5, true, false}, Case{1, true, false}}) {
        EXPECT_EQ(BulletAlert::shouldStart(c.shots, c.alerted), c.start)
            << c.shots << " " << c.alerted;
    }
}

TEST_F(ShotCountTest, TheAlertStartsOnTheShotThatLeavesFiveAndRunsOn) {
    auto node = platform::Node::create();
    node->setVisible(false);
    layer->addChild(node);
    BulletAlert alert(node, played.player());
    std::vector<bool> started;
    for (int left = 7; left >= 2; --left) {
        started.push_back(alert.checkShots(left));
    }
    // The counts run 7, 6, 5, 4, 3, 2: true comes at 5 and not again, since the alert is on from
    // then.
    EXPECT_EQ(started, (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_TRUE(node->isVisible());
    ASSERT_EQ(played.calls.size(), 1u);
    EXPECT_EQ(played.calls[0].second, "AlertBullet");

    // Stopped at a level load: hidden, its actions gone, ready to start again.
    node->runAction(platform::RepeatForever::create(platform::DelayTime::create(1)));
    alert.stopBulletAlert();
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(alert.alerted());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // With the alert still on, 3 would give false, so true shows that the stop cleared the flag.
    EXPECT_TRUE(alert.checkShots(3));
}

// Poison and cure twins change the shots outside a fired touch: the alert is
// checked again both ways, and one already running is not restarted.
TEST_F(ShotCountTest, AShotChangeByTheBoardStartsOrStopsTheAlert) {
    auto node = platform::Node::create();
    node->setVisible(false);
    layer->addChild(node);
    BulletAlert alert(node, played.player());
    struct Step {
        int left;
        bool alerted;
        std::size_t plays;
    };
    // Poison to 4, poison again to 1, cure to 4, cure to 7, poison to 5.
    for (const Step& s : {Step{4, true, 1}, Step{1, true, 1}, Step{4, true, 1}, Step{7, false, 1},
                          Step{5, true, 2}}) {
        alert.recheckShots(s.left);
        EXPECT_EQ(alert.alerted(), s.alerted) << s.left;
        EXPECT_EQ(node->isVisible(), s.alerted) << s.left;
        // Going from 1 to 4 changes nothing. 7 ends the alert without a play, so the drop to 5
        // starts it anew as the second play.
        EXPECT_EQ(played.calls.size(), s.plays) << s.left;
    }
}

}  // namespace
