/*
 * Sums calls and seconds by name in one process-wide map, which report() fills after logging and
 * stop() prints and empties.
 */
#include "engine/devtools/Profiler.h"

#include <cstdio>
#include <map>

#include "engine/core/XLog.h"

namespace Profiler {

namespace {

struct Total {
    long long calls = 0;
    double seconds = 0;
};

std::map<std::string, Total>& totals() {
    static std::map<std::string, Total> t;
    return t;
}

}  // namespace

void report(const std::string& name, double seconds) {
    XLog::debug(name, ", used:", seconds);
    // A name not seen since the last stop() gets a zeroed Total here, so names need no
    // registration.
    Total& t = totals()[name];
    ++t.calls;
    t.seconds += seconds;
}

std::string stop() {
    std::string out;
    char seconds[64];
    for (const auto& [name, t] : totals()) {
        std::snprintf(seconds, sizeof seconds, "%.6f", t.seconds);
        out += name + "\t" + std::to_string(t.calls) + "\t" + seconds + "\n";
    }
    totals().clear();
    return out;
}

}  // namespace Profiler
