#pragma once
// Frame scheduler: per-target update callbacks and timed entries.
//
// Entries accumulate frame time and fire once their interval is reached, so an
// interval of 0.00001 s fires on the next frame. One-shot entries are removed
// before their callback runs, also when it faults. Removing entries (or adding
// new ones) during an update pass is safe: removed entries do not fire again,
// new ones first fire on a later pass. Targets (usually nodes) can be paused
// and resumed as a whole.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace platform {

using ScheduleHandle = uint64_t;  // 0 is never a valid handle
using SchedulerTarget = const void*;

class Scheduler {
public:
    using Callback = std::function<void(double dt)>;

    // A repeating entry firing every `interval` seconds until unscheduled.
    // `target` groups entries for pause/resume/unscheduleAll; it may be null.
    // `paused` true pauses the whole target (false leaves its state as it is; a
    // null target cannot be paused). A timed callback receives the time
    // accumulated since its last fire.
    ScheduleHandle schedule(Callback cb, double interval, SchedulerTarget target = nullptr,
                            bool paused = false);
    // An entry that fires once after `delay` seconds and then removes itself.
    ScheduleHandle scheduleOnce(Callback cb, double delay, SchedulerTarget target = nullptr,
                                bool paused = false);
    // Removes an entry; false when it was not (or no longer) scheduled.
    bool unschedule(ScheduleHandle handle);
    bool isScheduled(ScheduleHandle handle) const;

    // The per-frame update of a target; lower priority values run first, ties in
    // order of scheduling. One update per target: scheduling again replaces it.
    // `wanted`, when given, tells whether the next update would do anything:
    // while it says no, the update does not keep the frame loop awake.
    using Wanted = std::function<bool()>;
    void scheduleUpdate(SchedulerTarget target, Callback cb, int priority = 0, bool paused = false,
                        Wanted wanted = nullptr);
    void unscheduleUpdate(SchedulerTarget target);

    void unscheduleAllForTarget(SchedulerTarget target);
    void pauseTarget(SchedulerTarget target);
    void resumeTarget(SchedulerTarget target);
    bool isTargetPaused(SchedulerTarget target) const;

    // Multiplies the dt every callback sees (1 by default).
    void setTimeScale(double scale) { timeScale_ = scale; }
    double getTimeScale() const { return timeScale_; }

    // True while a per-frame update of a target that is not paused, and that
    // wants the next frame, exists.
    bool hasActiveUpdates() const;
    // Seconds of frame time until the first timed entry that is not paused
    // fires; nullopt when none would (no entries, or a time scale of 0).
    std::optional<double> secondsUntilNextEntry() const;

    // One pass: update callbacks first, then timed entries.
    void update(double dt);

    // Drops every entry (used when the director shuts down).
    void clear();

private:
    struct Entry {
        ScheduleHandle handle = 0;
        Callback cb;
        double interval = 0;
        double elapsed = 0;
        SchedulerTarget target = nullptr;
        bool once = false;
        bool removed = false;
        uint64_t order = 0;
    };
    struct UpdateEntry {
        SchedulerTarget target = nullptr;
        Callback cb;
        Wanted wanted;
        int priority = 0;
        uint64_t order = 0;
        bool removed = false;
    };

    bool paused(SchedulerTarget target) const;

    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_set<SchedulerTarget> pausedTargets_;
    ScheduleHandle nextHandle_ = 1;
    uint64_t nextOrder_ = 1;
    double timeScale_ = 1.0;
};

}  // namespace platform
