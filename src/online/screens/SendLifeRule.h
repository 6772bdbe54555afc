#pragma once
// The rules of giving lives, pure so they can be checked against any clock:
// at most 30 lives a day, the day's count starting again at 02:00 local time,
// and 24 hours before the same friend may get another life.

#include <optional>
#include <string>

namespace SendLifeRule {

// Seconds after a life to a friend before the next life to the same friend.
inline constexpr double UPDATE_TOTAL_TIME = 86400;
// Lives that may be given a day (the mail dialog's send-back counts too).
inline constexpr int TOTAL_SENDCOUNT = 30;
// The local hour at which the day's count starts again.
inline constexpr int UPDATE_COUNT_TIME = 2;

// Today's 02:00 local time in seconds since the epoch; before that hour, the
// previous day's (86400 seconds earlier).
double resetTime(double now);
// The count starts again when its last reset (-1: never) lies before the
// reset time of `now`.
bool countNeedsReset(double lastReset, double now);
// Seconds left before the friend who got a life at `sentAt` may get another;
// nothing when none was given (-1) or the full day has passed.
std::optional<double> countdownLeft(double sentAt, double now);
// The day's lives are all given.
bool limitReached(int count);
// The count followed by " / 30".
std::string countLabel(int count);

}  // namespace SendLifeRule
