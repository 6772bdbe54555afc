/*
 * Flies real bullets over a loaded board and checks what the host is told when a flight ends or
 * changes course. The fire helper puts a pooled bullet on the layer and starts it, runFor then
 * advances the scene, and the counters and sounds kept by host show which way the flight ended. A
 * removal leaves prepared at 0, while a sticking landing or an exit from the screen completes the
 * shot and prepares the next bullet. The last test needs no flight: it draws bullet colours under
 * fixed seeds.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Globals.h"

namespace boardtest {
namespace {

class FlightTest : public BoardFixture {
protected:
    // Takes an end point, not a direction; host receives the events of the flight. The returned
    // pointer keeps the bullet alive for the checks after it has left the layer.
    Bubble::Ptr fire(const std::string& color, platform::Vec2 from, platform::Vec2 to) {
        auto b = BulletPool::getBulletFromPool(color);
        b->setPosition(from);
        layer->addChild(b);
        b->shoot(to.x, to.y, 1600, host);
        return b;
    }
};

TEST_F(FlightTest, ABulletThatLeavesTheScreenEndsTheShot) {
    // A tall level whose top rows lie above the screen: the shot goes up
    // through a gap and leaves at the top edge without landing.
    load({"1 . 1 1", "", "", ""});
    // Raise the board before the gap is computed, since the aim is built from the board's
    // position.
    board->setPositionY(board->getPositionY() + 600);
    platform::Vec2 gap = board->getPosition() + centre(1, 3);
    auto b = fire("20000000.png", {gap.x, 100}, {gap.x, 2000});
    runFor(2);
    EXPECT_EQ(host.prepared, 1);
    EXPECT_EQ(host.shotsCompleted, 1);
    EXPECT_EQ(host.bulletChecks, 1);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_FALSE(b->isFlying());
    // Still the three bubbles of the level, so the bullet added nothing on its way through column
    // 1.
    EXPECT_EQ(board->batch().getChildrenCount(), 3u);
}

TEST_F(FlightTest, ALandingEndsTheFlightAndUnschedulesItsUpdate) {
    load({"1 1 2 2", "", "", ""});
    platform::Vec2 target = board->getPosition() + centre(1, 2);
    auto b = fire("10000000.png", {target.x, 100}, {target.x, 1900});
    runFor(2);
    EXPECT_EQ(host.removeAnimations, 1);
    // The 1 lands below two others and makes a group of three, so the removal animation takes over
    // and no next bullet is asked for yet.
    EXPECT_EQ(host.prepared, 0);
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_FALSE(b->isFlying());
    EXPECT_EQ(host.effects, std::vector<std::string>{"hit.wav"});
    // Put back on the layer (as a pooled bullet is), its old flight stays over.
    layer->addChild(b);
    runFor(0.5);
    EXPECT_EQ(host.removeAnimations, 1);
    EXPECT_EQ(host.prepared, 0);
    EXPECT_EQ(host.shotsCompleted, 0);
}

TEST_F(FlightTest, AStickingLandingPreparesTheNextBullet) {
    load({"1 1 2 2", "", "", ""});
    // Cell (3, 2) touches the two 2s at (2, 3) and (3, 3); a 5 matches neither, so it sticks and
    // the count goes from 4 to 5.
    platform::Vec2 target = board->getPosition() + centre(3, 2);
    auto b = fire("50000000.png", {target.x, 100}, {target.x, 1900});
    runFor(2);
    EXPECT_EQ(host.removeAnimations, 0);
    EXPECT_EQ(host.prepared, 1);
    EXPECT_EQ(host.shotsCompleted, 1);
    EXPECT_EQ(host.bulletChecks, 1);
    EXPECT_FALSE(b->isFlying());
    EXPECT_EQ(board->batch().getChildrenCount(), 5u);
}

TEST_F(FlightTest, AtItsWallPointTheBulletAsksForTheNextSegment) {
    load({"1", "", "", ""});
    // The host answers the bounce with this point, which must become the bullet's new destination
    // while it keeps flying.
    host.nextTarget = platform::Vec2(540, 700);
    auto b = fire("20000000.png", {540, 100}, {1060, 400});
    runFor(0.5);
    EXPECT_EQ(host.reflections, 1);
    EXPECT_EQ(host.effects, std::vector<std::string>{"collision.wav"});
    EXPECT_TRUE(b->isFlying());
    EXPECT_EQ(b->destation, platform::Vec2(540, 700));
    // During the automatic shots a bounce sounds as a hit.
    host.autoShoot = true;
    runFor(0.5);
    EXPECT_EQ(host.reflections, 2);
    EXPECT_EQ(host.effects.back(), "hit.wav");
}

TEST_F(FlightTest, APausedSceneFreezesTheChecks) {
    load({"1", "", "", ""});
    // Paused before the shot starts, so no check of this flight runs until the state is gaming
    // again.
    host.stateValue = STATE_PAUSE;
    auto b = fire("20000000.png", {540, 1800}, {540, 1950});
    runFor(1);
    EXPECT_EQ(host.prepared, 0);
    EXPECT_TRUE(b->isFlying());
    host.stateValue = STATE_GAMING;
    runFor(0.1);
    EXPECT_EQ(host.prepared, 1);
}

TEST_F(FlightTest, AnAutomaticShotShowsOnePopup) {
    load({"1", "", "", ""});
    host.autoShoot = true;
    auto b = fire("20000000.png", {540, 1400}, {540, 1950});
    // Cleared after the shot has started, so a true value later can only come from the flight.
    b->scoreAnimationPlayed = false;
    runFor(1);
    EXPECT_TRUE(b->scoreAnimationPlayed);
    // No collision is asked during automatic shots: the board is unchanged.
    EXPECT_EQ(board->batch().getChildrenCount(), 1u);
}

TEST_F(FlightTest, RandomColoursNeverGiveAFifthInARowWithThreeColours) {
    BulletColors::setAllColor({"10000000.png", "20000000.png", "30000000.png"});
    for (int seed = 1; seed <= 50; ++seed) {
        platform::seedRandom(static_cast<uint64_t>(seed));
        // Four 2s in a row already: with three colours the draw must leave the 2 out, and the new
        // colour starts its own run at 1.
        host.lastColor = "20000000.png";
        host.sameCount = 4;
        std::string c = BulletColors::randomAllColor(host, false);
        EXPECT_NE(c, "20000000.png") << seed;
        EXPECT_EQ(host.sameCount, 1);
    }
    // Two colours: nothing is left out.
    BulletColors::setAllColor({"10000000.png", "20000000.png"});
    bool repeated = false;
    for (int seed = 1; seed <= 50 && !repeated; ++seed) {
        platform::seedRandom(static_cast<uint64_t>(seed));
        host.lastColor = "20000000.png";
        host.sameCount = 4;
        // One repeat among the 50 seeds is enough to show that the 2 stays in the draw, so the
        // loop stops there.
        repeated = BulletColors::randomAllColor(host, false) == "20000000.png";
    }
    EXPECT_TRUE(repeated);
    // A colour-cycling bubble on the board: all five plain colours.
    std::set<std::string> seen;
    host.sameCount = 0;
    for (int i = 0; i < 200; ++i) {
        // The list set above holds two colours, yet five turn up: with true the draw does not
        // depend on that list.
        seen.insert(BulletColors::randomAllColor(host, true));
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace boardtest
