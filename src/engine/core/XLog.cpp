/*
 * Supplies the logger's non-template half: time comes from a replaceable clock, and finished lines
 * go to the platform's log sink.
 */
#include "engine/core/XLog.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/Clock.h"
#include "platform/LogSink.h"

namespace {

std::function<double()>& clockHook() {
    static std::function<double()> c;
    return c;
}

}  // namespace

std::string XLog::formatTime(double epochSeconds) {
    // Rounds down, where a plain cast would cut toward zero: -0.5 becomes -1, the last second of
    // 1969, not 0.
    std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%d:%d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return buf;
}

void XLog::setSink(Sink s) {
    platform::setLogSink(std::move(s));
}

void XLog::setClock(std::function<double()> c) {
    clockHook() = std::move(c);
}

double XLog::now() {
    return clockHook() ? clockHook()() : platform::wallSeconds();
}

void XLog::write(const std::string& line) {
    platform::logLine(line);
}
