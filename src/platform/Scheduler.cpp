/*
 * Keeps per-frame updates and timed entries in two lists and runs both from update, which walks
 * copies of them. Entries are shared pointers, so one erased from its list during a pass stays
 * alive in the copy, and its `removed` flag tells the pass to skip it. Each removal therefore has
 * to set the flag as well as erase. Pausing is held per target in a separate set: it covers both
 * kinds of entry and lasts until resumeTarget or clear.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/Fault.h"

namespace platform {

ScheduleHandle Scheduler::schedule(Callback cb, double interval, SchedulerTarget target,
                                   bool paused) {
    auto entry = std::make_shared<Entry>();
    entry->handle = nextHandle_++;
    entry->cb = std::move(cb);
    entry->interval = interval;
    entry->target = target;
    entry->order = nextOrder_++;
    entries_.push_back(entry);
    // A null target is shared by unrelated entries, so pausing it here would stop them all.
    if (paused && target != nullptr) {
        pausedTargets_.insert(target);
    }
    return entry->handle;
}

ScheduleHandle Scheduler::scheduleOnce(Callback cb, double delay, SchedulerTarget target,
                                       bool paused) {
    const ScheduleHandle handle = schedule(std::move(cb), delay, target, paused);
    // schedule has just appended the entry, so it is the last one; nothing may be added between
    // these two lines.
    entries_.back()->once = true;
    return handle;
}

bool Scheduler::unschedule(ScheduleHandle handle) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [handle](const auto& e) { return e->handle == handle; });
    if (it == entries_.end()) {
        return false;
    }
    (*it)->removed = true;
    entries_.erase(it);
    return true;
}

bool Scheduler::isScheduled(ScheduleHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handle](const auto& e) { return e->handle == handle; });
}

void Scheduler::scheduleUpdate(SchedulerTarget target, Callback cb, int priority, bool paused,
                               Wanted wanted) {
    // Keeps it to one update per target. Null counts as a target here: a second update with a null
    // target replaces the first.
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->cb = std::move(cb);
    entry->wanted = std::move(wanted);
    entry->priority = priority;
    entry->order = nextOrder_++;
    // Kept sorted by priority; a new entry goes after every equal one.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const auto& e) { return p < e->priority; });
    updates_.insert(pos, entry);
    if (paused && target != nullptr) {
        pausedTargets_.insert(target);
    }
}

void Scheduler::unscheduleUpdate(SchedulerTarget target) {
    auto it = std::find_if(updates_.begin(), updates_.end(),
                           [target](const auto& e) { return e->target == target; });
    if (it != updates_.end()) {
        (*it)->removed = true;
        updates_.erase(it);
    }
}

void Scheduler::unscheduleAllForTarget(SchedulerTarget target) {
    unscheduleUpdate(target);
    std::erase_if(entries_, [target](const auto& e) {
        if (e->target != target) {
            return false;
        }
        e->removed = true;
        return true;
    });
}

void Scheduler::pauseTarget(SchedulerTarget target) {
    pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(SchedulerTarget target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(SchedulerTarget target) const {
    return paused(target);
}

bool Scheduler::paused(SchedulerTarget target) const {
    return pausedTargets_.find(target) != pausedTargets_.end();
}

// An update without `wanted` counts as wanting every frame. The answer matters only here; update
// runs the callback whatever `wanted` says.
bool Scheduler::hasActiveUpdates() const {
    return std::any_of(updates_.begin(), updates_.end(), [this](const auto& u) {
        return !u->removed && !paused(u->target) && (!u->wanted || u->wanted());
    });
}

std::optional<double> Scheduler::secondsUntilNextEntry() const {
    // Written as a negation so that a NaN scale also ends here, along with zero and negative ones,
    // before the division below.
    if (!(timeScale_ > 0)) {
        return std::nullopt;
    }
    std::optional<double> soonest;
    for (const auto& e : entries_) {
        if (e->removed || paused(e->target)) {
            continue;
        }
        // Entries count scaled time, so the rest is divided by the scale: interval 1, elapsed 0.25
        // and scale 2 leave 0.375 s. The max turns a negative interval into "due now".
        const double left = std::max(0.0, e->interval - e->elapsed) / timeScale_;
        if (!soonest || left < *soonest) {
            soonest = left;
        }
    }
    return soonest;
}

void Scheduler::update(double dt) {
    const double scaled = dt * timeScale_;
    // Both snapshots are taken up front, so whatever a callback schedules waits
    // for a later pass, and whatever it removes is skipped through `removed`.
    const auto updates = updates_;
    // The copies share the entry objects, so the elapsed time counted below also reaches the
    // scheduler's own list.
    const auto entries = entries_;

    for (const auto& u : updates) {
        if (u->removed || paused(u->target)) {
            continue;
        }
        guardCall([&] { u->cb(scaled); });
    }

    for (const auto& e : entries) {
        // Checked at the entry's turn, so an earlier callback of the same pass can still pause it.
        // A paused entry gathers no time and resumes with the wait it had left.
        if (e->removed || paused(e->target)) {
            continue;
        }
        e->elapsed += scaled;
        if (e->elapsed < e->interval) {
            continue;
        }
        // Read before the time is reduced, so the callback gets the carried remainder too. With
        // interval 0.1 and frames of 0.06 it fires with 0.12, keeps 0.02, and two frames later
        // fires with 0.14.
        const double fired = e->elapsed;
        if (e->once) {
            // Gone before it runs, so a faulting callback cannot fire twice.
            unschedule(e->handle);
        } else if (e->interval > 0) {
            e->elapsed -= e->interval;
            if (e->elapsed >= e->interval) {
                // One fire a pass: a long frame drops the backlog instead of
                // carrying it into every later pass.
                e->elapsed = std::fmod(e->elapsed, e->interval);
            }
        } else {
            // With no interval there is no remainder to carry; unless reset, the time would grow
            // from pass to pass.
            e->elapsed = 0;
        }
        guardCall([&] { e->cb(fired); });
    }
}

// Flags the entries before dropping them, so a clear called from a callback also ends the rest of
// that pass. The handle counter runs on, so an old handle cannot match a later entry.
void Scheduler::clear() {
    for (auto& e : entries_) {
        e->removed = true;
    }
    for (auto& u : updates_) {
        u->removed = true;
    }
    entries_.clear();
    updates_.clear();
    pausedTargets_.clear();
}

}  // namespace platform
