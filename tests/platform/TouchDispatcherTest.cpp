/*
 * Drives a TouchDispatcher directly, with no window or scene, and compares the order of callbacks
 * with an expected list. Handlers made by logging() append to the fixture's shared log, so one
 * comparison shows who was served, in what order, and who was left out. Handlers that throw are
 * counted through the fault handler that the fixture installs. Several tests change registrations
 * from inside a callback or between phases, where the rules for touches and for the back key
 * differ.
 */
#include "platform/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Fault.h"

namespace platform {
namespace {

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        setFaultHandler([this](const std::string&, const std::string&) { ++faults; });
    }
    // The installed handler captures this fixture, so it must be replaced before the fixture is
    // destroyed, or a later fault would call into a dead object.
    void TearDown() override { setFaultHandler({}); }

    // A handler that logs every phase as "<name>:<phase>" and claims when told to.
    TouchHandler logging(const std::string& name, bool claims) {
        TouchHandler h;
        // The name and the claim are captured by value because the handler runs after logging()
        // has returned.
        h.onBegan = [this, name, claims](const Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        h.onMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        h.onEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        h.onCancelled = [this, name](const Touch&) { log.push_back(name + ":cancelled"); };
        return h;
    }

    // Began and Ended at one point: a handler that does not claim logs one line, a claiming one
    // logs two.
    void tap() {
        touches.dispatch(TouchPhase::Began, {1, 1});
        touches.dispatch(TouchPhase::Ended, {1, 1});
    }

    TouchDispatcher touches;
    std::vector<std::string> log;
    int faults = 0;
};

using Log = std::vector<std::string>;

TEST_F(TouchDispatcherTest, ServesRisingPriorityThenRegistrationOrder) {
    touches.addHandler(logging("p5", false), 5, false);
    touches.addHandler(logging("p0a", false), 0, false);
    touches.addHandler(logging("p-2", false), -2, false);
    const auto late = touches.addHandler(logging("p0b", false), 0, false);
    touches.addHandler(logging("p9", false), 9, false);
    // Moves the handler from 0 to -3, ahead of -2. Had it kept 0, it would have been served after
    // p0a, which registered first.
    touches.setPriority(late, -3);
    touches.dispatch(TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"p0b:began", "p-2:began", "p0a:began", "p5:began", "p9:began"}));
}

TEST_F(TouchDispatcherTest, ClaimersReceiveLaterPhasesInOrder) {
    touches.addHandler(logging("a", true), 0, false);
    touches.addHandler(logging("none", false), 1, false);
    touches.addHandler(logging("b", true), 2, false);
    Touch seen;
    TouchHandler tracker;
    tracker.onBegan = [](const Touch&) { return true; };
    // Keeps just the latest move, so the checks below see the second one: it went from (11, 22) to
    // (15, 25) in a touch that began at (10, 20). The start must not follow the moves.
    tracker.onMoved = [&](const Touch& t) { seen = t; };
    touches.addHandler(tracker, 3, false);

    touches.dispatch(TouchPhase::Began, {10, 20});
    touches.dispatch(TouchPhase::Moved, {11, 22});
    touches.dispatch(TouchPhase::Moved, {15, 25});
    touches.dispatch(TouchPhase::Ended, {15, 25});
    touches.dispatch(TouchPhase::Moved, {0, 0});  // no touch in progress: ignored
    EXPECT_EQ(log, (Log{"a:began", "none:began", "b:began", "a:moved", "b:moved", "a:moved",
                        "b:moved", "a:ended", "b:ended"}));
    EXPECT_EQ(seen.location, Vec2(15, 25));
    EXPECT_EQ(seen.previous, Vec2(11, 22));
    EXPECT_EQ(seen.start, Vec2(10, 20));
}

// Swallowing takes effect only together with a claim. The first handler asks to swallow but
// returns false, so the touch goes on to the second, which claims it and keeps it from the third.
TEST_F(TouchDispatcherTest, OnlyAClaimingSwallowerHidesTheTouch) {
    touches.addHandler(logging("passes", false), 0, true);  // swallows but does not claim
    touches.addHandler(logging("swallower", true), 1, true);
    touches.addHandler(logging("hidden", true), 2, false);
    tap();
    EXPECT_EQ(log, (Log{"passes:began", "swallower:began", "swallower:ended"}));
}

// The throwing handler is registered as a swallower, yet the next one still gets the touch: an
// exception counts as returning false, is reported once, and does not end the dispatch.
TEST_F(TouchDispatcherTest, FaultingBeganCountsAsNotClaimed) {
    TouchHandler bad = logging("bad", true);
    bad.onBegan = [](const Touch&) -> bool { throw std::runtime_error("began fault"); };
    touches.addHandler(bad, 0, true);
    touches.addHandler(logging("next", true), 1, false);
    tap();
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(log, (Log{"next:began", "next:ended"}));
}

TEST_F(TouchDispatcherTest, RegistrationChangesWaitForTheDispatchToEnd) {
    TouchDispatcher::HandlerId removed = 0, moved = 0, added = 0;
    TouchHandler changer = logging("changer", false);
    changer.onBegan = [&](const Touch&) {
        log.push_back("changer:began");
        // Zero stands for "not added yet", so the changes are made in the first dispatch only and
        // the second shows their result. This relies on addHandler() returning an id other than
        // zero.
        if (added == 0) {
            added = touches.addHandler(logging("added", false), -10, false);
            touches.removeHandler(removed);
            touches.setPriority(moved, -20);
            // hasHandler() reflects the changes at once, although the round in progress still
            // serves the old list.
            EXPECT_TRUE(touches.hasHandler(added));
            EXPECT_FALSE(touches.hasHandler(removed));
        }
        return false;
    };
    touches.addHandler(changer, 0, false);
    removed = touches.addHandler(logging("removed", false), 1, false);
    moved = touches.addHandler(logging("moved", false), 2, false);

    touches.dispatch(TouchPhase::Began, {0, 0});
    // The removed handler is still called in this round, the moved one keeps its old place, and
    // the added one waits despite its priority of -10.
    EXPECT_EQ(log, (Log{"changer:began", "removed:began", "moved:began"}));
    log.clear();
    touches.dispatch(TouchPhase::Began, {0, 0});
    // Now the order is -20, -10, 0.
    EXPECT_EQ(log, (Log{"moved:began", "added:began", "changer:began"}));
}

TEST_F(TouchDispatcherTest, ExpiredOwnersAreSkippedAndDropped) {
    auto owner = std::make_shared<int>(1);
    auto claimOwner = std::make_shared<int>(2);
    const auto gone = touches.addHandler(logging("gone", true), 0, false, owner);
    const auto claimer = touches.addHandler(logging("claimer", true), 1, false, claimOwner);
    touches.addHandler(logging("kept", true), 2, false);
    // This owner is gone before the touch begins, so its handler is skipped and dropped during
    // Began.
    owner.reset();

    touches.dispatch(TouchPhase::Began, {0, 0});
    EXPECT_FALSE(touches.hasHandler(gone));
    claimOwner.reset();  // expires between began and ended
    // The claim does not keep the handler alive: once its owner has expired it gets neither ended
    // nor cancelled.
    touches.dispatch(TouchPhase::Ended, {0, 0});
    EXPECT_FALSE(touches.hasHandler(claimer));
    EXPECT_EQ(log, (Log{"claimer:began", "kept:began", "kept:ended"}));
}

TEST_F(TouchDispatcherTest, BeganDuringATouchCancelsTheOldOne) {
    touches.addHandler(logging("a", true), 0, false);
    touches.dispatch(TouchPhase::Began, {0, 0});
    // A second Began without an Ended: the claimer must hear cancelled for the old touch before
    // began for the new one, so that it never holds two touches.
    touches.dispatch(TouchPhase::Began, {5, 5});
    touches.dispatch(TouchPhase::Ended, {5, 5});
    EXPECT_EQ(log, (Log{"a:began", "a:cancelled", "a:began", "a:ended"}));
}

TEST_F(TouchDispatcherTest, RemovedClaimerGetsNoLaterPhases) {
    const auto a = touches.addHandler(logging("a", true), 0, false);
    touches.addHandler(logging("b", true), 1, false);
    touches.dispatch(TouchPhase::Began, {0, 0});
    // Between dispatches a removal works at once, and the removed claimer is not told that its
    // touch was cancelled.
    touches.removeHandler(a);
    touches.dispatch(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(log, (Log{"a:began", "b:began", "b:ended"}));
}

TEST_F(TouchDispatcherTest, DisabledIgnoresNewTouchesButFinishesAClaimedOne) {
    touches.addHandler(logging("a", true), 0, false);
    touches.dispatch(TouchPhase::Began, {0, 0});
    touches.setEnabled(false);
    touches.dispatch(TouchPhase::Ended, {0, 0});
    // The whole tap is ignored while disabled, so the log ends with the Ended of the touch claimed
    // earlier.
    tap();
    EXPECT_EQ(log, (Log{"a:began", "a:ended"}));
}

TEST_F(TouchDispatcherTest, ClearAndNestedDispatchInsideACallback) {
    TouchHandler first = logging("first", false);
    first.onBegan = [&](const Touch&) {
        log.push_back("first:began");
        touches.dispatch(TouchPhase::Began, {9, 9});  // ignored
        // Unlike removeHandler(), clear() also cuts the current round short: the second handler is
        // never called, though it was registered when the round began.
        touches.clear();
        return false;
    };
    const auto id = touches.addHandler(first, 0, false);
    touches.addHandler(logging("second", true), 1, false);
    tap();
    EXPECT_EQ(log, (Log{"first:began"}));
    EXPECT_FALSE(touches.hasHandler(id));
}

TEST_F(TouchDispatcherTest, BackKeyServesHandlersInRegistrationOrder) {
    auto owner = std::make_shared<int>(0);
    TouchDispatcher::HandlerId third = 0;
    touches.addBackKeyHandler([&] {
        log.push_back("first");
        // A back key handler removed during the round is not called any more, whereas a touch
        // handler removed during a dispatch still is.
        touches.removeBackKeyHandler(third);
        touches.addBackKeyHandler([&] { log.push_back("added"); });
    });
    touches.addBackKeyHandler([&] { log.push_back("owned"); }, owner);
    third = touches.addBackKeyHandler([&] { log.push_back("third"); });
    // The fault is counted and the round goes on, so "last" is still served.
    touches.addBackKeyHandler([] { throw std::runtime_error("back fault"); });
    touches.addBackKeyHandler([&] { log.push_back("last"); });

    touches.dispatchBackKey();
    EXPECT_EQ(log, (Log{"first", "owned", "last"}));
    EXPECT_EQ(faults, 1);
    log.clear();
    owner.reset();
    touches.dispatchBackKey();
    // The expired owner's handler is skipped. "added" appears once although "first" registers
    // another in this round, because new handlers wait for the next key press.
    EXPECT_EQ(log, (Log{"first", "last", "added"}));
}

}  // namespace
}  // namespace platform
