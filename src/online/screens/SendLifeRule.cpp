/*
 * Works from times the caller passes in and keeps no state; countNeedsReset compares against the
 * moment resetTime finds.
 */
#include "online/screens/SendLifeRule.h"

#include <cmath>
#include <ctime>

namespace SendLifeRule {

double resetTime(double now) {
    const std::time_t t = static_cast<std::time_t>(std::floor(now));
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = UPDATE_COUNT_TIME;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // whatever holds at 02:00 of that date
    const double today = static_cast<double>(std::mktime(&local));
    // At 01:30 today's 02:00 is still ahead, so the moment one day earlier is returned; at exactly
    // 02:00 it is today's.
    return now < today ? today - UPDATE_TOTAL_TIME : today;
}

bool countNeedsReset(double lastReset, double now) {
    return lastReset < resetTime(now);
}

std::optional<double> countdownLeft(double sentAt, double now) {
    if (sentAt == -1) {
        return std::nullopt;
    }
    const double elapsed = now - sentAt;
    // At exactly 86400 nothing is left, so a returned value is above zero: 3600 seconds after
    // sending it is 82800.
    if (elapsed >= UPDATE_TOTAL_TIME) {
        return std::nullopt;
    }
    return UPDATE_TOTAL_TIME - elapsed;
}

bool limitReached(int count) {
    return count >= TOTAL_SENDCOUNT;
}

std::string countLabel(int count) {
    return std::to_string(count) + " / " + std::to_string(TOTAL_SENDCOUNT);
}

}  // namespace SendLifeRule
