#pragma once
// Timing aid: runs a function and logs, through XLog's debug level, its name,
// ", used:" and the processor seconds the call took. It also keeps the calls
// and seconds of each name until stop() hands them out as a report.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Clock.h"

namespace Profiler {

// Logs the name, ", used:" and the seconds as three values of one XLog line,
// and adds them to the name's totals.
void report(const std::string& name, double seconds);
// The totals since the last stop, one line a name: "<name>\t<calls>\t<seconds>",
// in name order; forgets them.
std::string stop();

template <class F, class... A>
auto time(const std::string& name, F&& function, A&&... args) {
    const double start = platform::processSeconds();
    if constexpr (std::is_void_v<std::invoke_result_t<F, A...>>) {
        std::invoke(std::forward<F>(function), std::forward<A>(args)...);
        report(name, platform::processSeconds() - start);
    } else {
        auto result = std::invoke(std::forward<F>(function), std::forward<A>(args)...);
        report(name, platform::processSeconds() - start);
        return result;
    }
}

}  // namespace Profiler
