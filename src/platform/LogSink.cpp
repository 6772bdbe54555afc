/*
 * Writes diagnostic lines to an installed sink or to stdout, with one lock over both the sink and
 * the output.
 */
#include "platform/LogSink.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct State {
    // Recursive, so a sink that calls back into this code on the same thread does not deadlock.
    std::recursive_mutex mutex;
    LogSink sink;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void logLine(const std::string& line) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    if (s.sink) {
        s.sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void logFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // Measures first. This pass uses up args, so the second one reads the copy; a format error
    // leaves an empty line.
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string line(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) {
        std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    va_end(again);
    logLine(line);
}

void setLogSink(LogSink sink) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace platform
