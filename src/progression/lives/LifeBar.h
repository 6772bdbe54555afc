#pragma once
// The lives counter of the world map: the number of lives and, below the
// most that regenerate, a countdown to the next life. One life is born every
// UPDATE_TOTAL_TIME seconds of wall-clock time, also while the game is closed:
// the time of the last birth is saved and the lives due are added at the next
// tick. Every change of lives goes through changeLife.
//
// The once-a-second timer is a scheduler entry of the process, not of the map
// screen, so lives are born while a level is played too.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/LifeConst.h"
#include "platform/Node.h"
#include "platform/Scheduler.h"

class LifeBar {
public:
    using Ptr = std::shared_ptr<LifeBar>;
    // Whole seconds since the epoch.
    using Clock = std::function<long long()>;

    static constexpr int MAX_LIFE_COUNT = ::MAX_LIFE_COUNT;
    static constexpr int UPDATE_TOTAL_TIME = 600;

    // Takes "LifeBar", "MapLifeCountLabel", "MapLifeStatusLabel" and
    // "timeboard" from the parsed layouts; a missing one is logged and the
    // counter keeps counting without it.
    static Ptr create();
    ~LifeBar();

    // The system clock unless a test sets another; an empty one restores it.
    static void setClock(Clock clock);
    static long long now();

    void changeLife(int change);
    int getLifeCount() const;
    // Starts the one-second timer and runs one tick at once, unless it runs.
    void updateLifeTimer();
    // One tick: adds the lives due and refreshes the countdown.
    void updateLifeStatusLabel();

    bool isTimerRunning() const { return lifetimer_ != 0; }
    int lifeNumber() const { return lifeNumber_; }
    // What the countdown shows and whether it is visible.
    const std::string& statusText() const { return statusText_; }
    bool isStatusShown() const { return statusShown_; }
    const platform::Node::Ptr& node() const { return node_; }

private:
    void stopTimer();
    void setStatusVisible(bool on);

    platform::Node::Ptr node_, lifelabel_, statuslabel_, timeboard_;
    int lifeNumber_ = 0;
    platform::ScheduleHandle lifetimer_ = 0;
    std::string statusText_;
    bool statusShown_ = false;
};
