/*
 * Applies the award rule to plain values passed in, holding no state: decide picks the day to
 * offer, nextDay the one that follows.
 */
#include "progression/award/DailyAwardRule.h"

namespace DailyAwardRule {

namespace {
int dayInRun(std::optional<int> day, int days) {
    return day && *day >= 1 && *day <= days ? *day : 1;
}
}  // namespace

Offer decide(std::optional<int> savedDay, std::optional<double> savedTime, double now, int days) {
    Offer offer;
    offer.day = dayInRun(savedDay, days);
    if (!savedTime) {
        offer.due = true;
        return offer;
    }
    const double elapsed = now - *savedTime;
    // Both limits are strict: an elapsed time of exactly 86400 is not due, and exactly 172800 is
    // due without a reset.
    if (elapsed > 2 * DailyAwardTimeInterval) {
        offer.due = true;
        offer.day = 1;
        offer.resetToFirst = true;
    } else if (elapsed > DailyAwardTimeInterval) {
        offer.due = true;
    }
    return offer;
}

int nextDay(std::optional<int> day, int days) {
    const int next = day.value_or(0) + 1;
    return next > days || next < 1 ? 1 : next;
}

}  // namespace DailyAwardRule
