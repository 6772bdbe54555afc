#pragma once
// When the daily award is due and for which day, from the saved record
// {"day", "currentTime"} and the clock. Pure, so the rule can be checked
// against any clock.

#include <optional>

namespace DailyAwardRule {

inline constexpr double DailyAwardTimeInterval = 86400;

struct Offer {
    bool due = false;
    int day = 1;                // the day to mark
    bool resetToFirst = false;  // the saved day goes back to 1
};

// `savedDay` and `savedTime` as stored (absent when not saved), `days` the
// length of the run. Due when nothing was collected yet, or more than one
// interval after the last collection; after more than two intervals the run
// starts again at day 1. A collection time in the future (the clock was set
// back) is not due until the clock passes it by an interval. A saved day
// outside the run counts as day 1.
Offer decide(std::optional<int> savedDay, std::optional<double> savedTime, double now, int days);

// The day after `day` in a run of `days` (day 0 or absent: day 1).
int nextDay(std::optional<int> day, int days);

}  // namespace DailyAwardRule
