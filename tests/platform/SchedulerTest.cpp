/*
 * Drives a scheduler by hand, one update(dt) call being one pass, and checks which callbacks ran
 * and in what order. There are two kinds of entry: per-target updates, which run on each pass by
 * priority, and timed entries, which gather time until their interval is reached. Within a pass
 * the updates come first. Callbacks record into the fixture's calls or into local counters, and
 * several of them change the scheduler while it is running them.
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Fault.h"

namespace platform {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures this fixture and is set through a free function, so TearDown has to
        // replace it before the fixture is gone.
        setFaultHandler([this](const std::string&, const std::string&) { ++faults; });
    }
    void TearDown() override { setFaultHandler({}); }

    Scheduler scheduler;
    std::vector<std::string> calls;
    int faults = 0;
    // Targets are told apart by address; the values play no part.
    const int targetA = 0;
    const int targetB = 0;
};

struct FiringCase {
    const char* name;
    double interval;
    bool once;
    double dt;
    int passes;
    // The numbers of the passes on which the callback is expected to run.
    std::vector<int> firedOnPasses;  // 1-based
};

TEST_F(SchedulerTest, FiresWhenTheIntervalIsReached) {
    // With 0.75 every 0.5 the gathered time goes 0.5, 1.0 (fires, 0.25 stays), 0.75 (fires, 0
    // stays), and then repeats. In the exact case 0.25 + 0.25 equals 0.5, so reaching the interval
    // is enough; it need not be passed.
    const std::vector<FiringCase> cases = {
        {"next frame", 0.00001, false, 1.0 / 60, 3, {1, 2, 3}},
        {"zero interval", 0.0, false, 0.25, 2, {1, 2}},
        {"exact interval", 0.5, false, 0.25, 4, {2, 4}},
        // 0.75 every 0.5: the remainder carries over, so passes 2, 3, 5, 6.
        {"keeps remainder", 0.75, false, 0.5, 6, {2, 3, 5, 6}},
        // One fire a pass even when a pass covers many intervals.
        {"long pass", 0.25, false, 2.0, 3, {1, 2, 3}},
        {"once", 0.5, true, 0.25, 6, {2}},
        {"once next frame", 0.00001, true, 1.0 / 60, 3, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scheduler for each case, so that no entry or gathered time carries over.
        Scheduler s;
        std::vector<int> fired;
        // Declared outside the loop because the callbacks capture it by reference to note the pass
        // they ran in.
        int pass = 0;
        if (c.once) {
            s.scheduleOnce([&](double) { fired.push_back(pass); }, c.interval);
        } else {
            s.schedule([&](double) { fired.push_back(pass); }, c.interval);
        }
        for (pass = 1; pass <= c.passes; ++pass) {
            s.update(c.dt);
        }
        EXPECT_EQ(fired, c.firedOnPasses);
    }
}

TEST_F(SchedulerTest, TimedCallbackSeesAccumulatedTimeAndTimeScale) {
    std::vector<double> seen;
    scheduler.schedule([&](double dt) { seen.push_back(dt); }, 1.0);
    scheduler.setTimeScale(0.5);
    // At half scale these two passes add 0.5 each, so the entry fires on the second and receives
    // the gathered 1.0, not the pass's 0.5. At full scale the third pass fires on its own.
    scheduler.update(1.0);
    scheduler.update(1.0);
    scheduler.setTimeScale(1.0);
    scheduler.update(1.0);
    EXPECT_EQ(seen, (std::vector<double>{1.0, 1.0}));
}

TEST_F(SchedulerTest, OneShotIsRemovedBeforeItsCallbackRuns) {
    int runs = 0;
    // Starts as true so that a callback that never ran would fail the check below.
    bool scheduledInside = true;
    ScheduleHandle h = 0;
    // The lambda reads h by reference. It runs in update(), after this assignment, and so sees the
    // real handle.
    h = scheduler.scheduleOnce(
        [&](double) {
            ++runs;
            scheduledInside = scheduler.isScheduled(h);
            // Since the entry is already gone when this is thrown, the fault cannot leave it
            // behind to run again in the later passes.
            throw std::runtime_error("one-shot fault");
        },
        0.00001);
    for (int i = 0; i < 4; ++i) {
        scheduler.update(0.1);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(faults, 1);
    EXPECT_FALSE(scheduledInside);
    EXPECT_FALSE(scheduler.isScheduled(h));
    // Unscheduling a handle that has already finished reports false and does no more.
    EXPECT_FALSE(scheduler.unschedule(h));
}

TEST_F(SchedulerTest, FaultingRepeatingEntryKeepsRunningAndStopsNothing) {
    int runs = 0;
    scheduler.schedule(
        [&](double) {
            ++runs;
            throw std::runtime_error("repeating fault");
        },
        0);
    // Comes after the throwing entry, so it shows that the rest of the pass still runs.
    scheduler.schedule([&](double) { calls.push_back("next"); }, 0);
    scheduler.update(0.1);
    scheduler.update(0.1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(faults, 2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SchedulerTest, RemovalDuringAPassIsSafe) {
    ScheduleHandle self = 0, later = 0;
    // On the first pass updateA removes itself, updateB runs, then self removes three entries.
    // "later" is dropped before its turn in that same pass, while updateB has already had its one
    // run. The second pass finds nothing left.
    self = scheduler.schedule(
        [&](double) {
            calls.push_back("self");
            scheduler.unschedule(self);
            scheduler.unschedule(later);
            scheduler.unscheduleUpdate(&targetB);
        },
        0);
    later = scheduler.schedule([&](double) { calls.push_back("later"); }, 0);
    scheduler.scheduleUpdate(&targetA, [&](double) {
        calls.push_back("updateA");
        scheduler.unscheduleAllForTarget(&targetA);
    });
    scheduler.scheduleUpdate(&targetB, [&](double) { calls.push_back("updateB"); });
    scheduler.update(0.1);
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"updateA", "updateB", "self"}));
}

TEST_F(SchedulerTest, ClearDuringAPassStopsTheRest) {
    // The callback clears the list that its own entry is in; the entry behind it must not run any
    // more.
    scheduler.schedule([&](double) { scheduler.clear(); }, 0);
    scheduler.schedule([&](double) { calls.push_back("after clear"); }, 0);
    scheduler.update(0.1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerTest, EntriesAddedDuringAPassWaitForALaterPass) {
    bool first = true;
    scheduler.scheduleUpdate(&targetA, [&](double) {
        calls.push_back("update");
        // Adds the entries on the first pass only; otherwise each pass would add another one-shot.
        if (first) {
            first = false;
            scheduler.scheduleOnce([&](double) { calls.push_back("from update"); }, 0.00001);
            scheduler.scheduleUpdate(&targetB, [&](double) { calls.push_back("updateB"); });
        }
    });
    scheduler.scheduleOnce(
        [&](double) {
            calls.push_back("timed");
            scheduler.scheduleOnce([&](double) { calls.push_back("from timed"); }, 0.00001);
        },
        0.00001);
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "timed"}));
    calls.clear();
    scheduler.update(0.1);
    // Both updates precede the timed entries, which keep the order they were scheduled in: the one
    // added by the update comes before the one added by the timed callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "updateB", "from update", "from timed"}));
}

TEST_F(SchedulerTest, PausedTargetsDoNotAccumulateTime) {
    int fired = 0, updates = 0, untargeted = 0;
    scheduler.schedule([&](double) { ++fired; }, 1.0, &targetA);
    scheduler.scheduleUpdate(&targetA, [&](double) { ++updates; });
    scheduler.schedule([&](double) { ++untargeted; }, 0);

    // Gathers 0.5 of the interval before the pause. The three paused passes add nothing, so two
    // passes of 0.25 after resuming are needed to reach 1.0.
    scheduler.update(0.5);
    scheduler.pauseTarget(&targetA);
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    for (int i = 0; i < 3; ++i) {
        scheduler.update(1.0);
    }
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(updates, 1);
    // An entry without a target is not touched by the pause: one pass before it and three during
    // it.
    EXPECT_EQ(untargeted, 4);

    scheduler.resumeTarget(&targetA);
    scheduler.update(0.25);
    EXPECT_EQ(fired, 0);  // 0.75 of 1.0 so far: the paused passes did not count
    scheduler.update(0.25);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(updates, 3);
}

TEST_F(SchedulerTest, SchedulingPausedPausesTheTarget) {
    int fired = 0;
    // The last argument pauses the whole target, not just this entry, so the callback waits until
    // resumeTarget().
    scheduler.scheduleOnce([&](double) { ++fired; }, 0.00001, &targetA, true);
    scheduler.update(0.1);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    scheduler.schedule([](double) {}, 1.0, &targetA, false);  // leaves the pause as it is
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    scheduler.resumeTarget(&targetA);
    scheduler.update(0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, UpdatesRunFirstByPriorityThenSchedulingOrder) {
    // Five elements for five distinct addresses, each serving as a target.
    const int t[5] = {};
    scheduler.scheduleOnce([&](double) { calls.push_back("timed"); }, 0.00001);
    scheduler.scheduleUpdate(
        &t[0], [&](double) { calls.push_back("p3"); }, 3);
    scheduler.scheduleUpdate(
        &t[1], [&](double) { calls.push_back("p0 first"); }, 0);
    scheduler.scheduleUpdate(
        &t[2], [&](double) { calls.push_back("p-1"); }, -1);
    scheduler.scheduleUpdate(
        &t[3], [&](double) { calls.push_back("p0 second"); }, 0);
    scheduler.scheduleUpdate(
        &t[4], [&](double) { calls.push_back("old"); }, -5);
    // Scheduling again replaces the target's update.
    scheduler.scheduleUpdate(
        &t[4], [&](double) { calls.push_back("p0 replaced"); }, 0);
    // Lower priorities run first. The replaced update loses both its -5 and its former place, so
    // it queues behind the other entries of priority 0. The timed entry was scheduled first and
    // still runs last.
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"p-1", "p0 first", "p0 second", "p0 replaced", "p3",
                                               "timed"}));
}

TEST_F(SchedulerTest, UnscheduleAllForTargetLeavesOthers) {
    scheduler.schedule([&](double) { calls.push_back("A timed"); }, 0, &targetA);
    const ScheduleHandle once =
        scheduler.scheduleOnce([&](double) { calls.push_back("A once"); }, 0, &targetA);
    scheduler.scheduleUpdate(&targetA, [&](double) { calls.push_back("A update"); });
    scheduler.schedule([&](double) { calls.push_back("B timed"); }, 0, &targetB);
    // Removes the repeating, one-shot and update entries of A together. With interval 0 they would
    // all have run in the next pass.
    scheduler.unscheduleAllForTarget(&targetA);
    EXPECT_FALSE(scheduler.isScheduled(once));
    scheduler.update(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B timed"}));
}

}  // namespace
}  // namespace platform
