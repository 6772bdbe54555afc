#pragma once
// The day's count of lives given and each friend's sending time, as the
// saved data keeps them ("SendLifeCount", "UpdateSendCountTime",
// "SendLifeTime_" + id), read against one clock that tests may set.

#include <functional>
#include <string>

namespace SendLifeCount {

// Seconds since the epoch; the wall clock unless a test set another.
double now();
void setClock(std::function<double()> clock);

// Starts the day's count again when its reset time has passed (count 0,
// last reset now, saved data flushed). True when it did.
bool update();
int count();
// A life went to `sid` now: its sending time is stored, the count goes up
// by one and the saved data is flushed. Returns the stored time.
double stamp(const std::string& sid);

}  // namespace SendLifeCount
