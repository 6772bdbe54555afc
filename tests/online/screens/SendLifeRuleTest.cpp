// The rules of giving lives against a table of clocks, in two time zones.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "online/screens/SendLifeRule.h"

namespace {

// Sets the process's time zone for one test and puts the old one back.
class TimeZone {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv below.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, so that local time follows the new zone.
        tzset();
    }
    // An unset TZ is unset again rather than left empty, which is why the old value is optional.
    ~TimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would put the old zone back a second time, possibly in the middle of another test.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// 2024-03-10 00:00:00 UTC.
constexpr double kMidnightUtc = 1710028800;
constexpr double kHour = 3600;

TEST(SendLifeRuleTest, TheDayStartsAtTwoLocalTime) {
    struct Case {
        const char* zone;
        double now;
        double reset;
    };
    // In UTC 01:59 is midnight + 7140, before that day's start at midnight + 7200, so the answer
    // is 86400 seconds before that start.
    const Case cases[] = {
        // 01:59 is still the previous day; 02:00 is today's.
        {"UTC0", kMidnightUtc + 2 * kHour - 60, kMidnightUtc + 2 * kHour - 86400},
        {"UTC0", kMidnightUtc + 2 * kHour, kMidnightUtc + 2 * kHour},
        {"UTC0", kMidnightUtc + 23 * kHour, kMidnightUtc + 2 * kHour},
        // Three hours east of UTC: local 02:00 is 23:00 UTC of the day before.
        {"EAT-3", kMidnightUtc - kHour, kMidnightUtc - kHour},
        {"EAT-3", kMidnightUtc - kHour - 1, kMidnightUtc - kHour - 86400},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case starts from the process's own zone. POSIX
        // counts hours west of UTC as positive, hence "EAT-3" for a zone to the east.
        TimeZone zone(c.zone);
        SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.now));
        EXPECT_DOUBLE_EQ(SendLifeRule::resetTime(c.now), c.reset);
    }
}

TEST(SendLifeRuleTest, ACountLastResetBeforeTwoStartsAgainAtTheFirstCheckAfter) {
    TimeZone zone("UTC0");
    const double at0159 = kMidnightUtc + 2 * kHour - 60;
    const double at0200 = kMidnightUtc + 2 * kHour;
    struct Case {
        const char* name;
        double lastReset, now;
        bool reset;
    };
    // A count is due when its last reset lies before the latest 02:00. From 02:00, 86399 seconds
    // lead to 01:59:59, still the same day; one more second starts the next. -1 lies before any
    // day's start, so it is due at once.
    const Case cases[] = {
        {"never reset", -1, at0159, true},
        {"reset at 01:59, checked at 01:59", at0159, at0159, false},
        {"reset at 01:59, checked at 02:00", at0159, at0200, true},
        {"reset at 02:00, checked a day less a second later", at0200, at0200 + 86399, false},
        {"reset at 02:00, checked a day later", at0200, at0200 + 86400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SendLifeRule::countNeedsReset(c.lastReset, c.now), c.reset);
    }
}

TEST(SendLifeRuleTest, AFriendWaitsADayAndTheThirtiethLifeIsTheLast) {
    const double now = 1.7e9;
    EXPECT_EQ(SendLifeRule::countdownLeft(-1, now), std::nullopt);
    // The time left is 86400 less the seconds since the gift: 86399 seconds later it is 1, and at
    // 86400 there is no countdown rather than one of 0.
    EXPECT_EQ(SendLifeRule::countdownLeft(now, now), 86400);
    EXPECT_EQ(SendLifeRule::countdownLeft(now - 86399, now), 1);
    EXPECT_EQ(SendLifeRule::countdownLeft(now - 86400, now), std::nullopt);
    EXPECT_FALSE(SendLifeRule::limitReached(29));
    // The argument is the number already given: at 29 one more may go, at 30 none.
    EXPECT_TRUE(SendLifeRule::limitReached(30));
    EXPECT_EQ(SendLifeRule::countLabel(7), "7 / 30");
}

}  // namespace
