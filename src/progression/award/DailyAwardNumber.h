#pragma once
// The coins of each day of the seven-day login run.

namespace DailyAwardNumber {

inline constexpr int kDays = 7;

// Fills the table (it is constant; kept for the callers' order of calls).
void init();
// The coins of `day` (1 to 7); 0 outside the run.
int getAwardCount(int day);

}  // namespace DailyAwardNumber
