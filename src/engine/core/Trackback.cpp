#include "engine/core/Trackback.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/Fault.h"
#include "platform/LogSink.h"

namespace {

Trackback::Reporter& reporter() {
    static Trackback::Reporter r;
    return r;
}

bool& inHandler() {
    static bool busy = false;
    return busy;
}

const char* const kSeparator = "--------------------------";  // 26 dashes

// One sink line per line of the trace.
void printTrace(const std::string& trace) {
    std::size_t start = 0;
    while (start < trace.size()) {
        std::size_t end = trace.find('\n', start);
        if (end == std::string::npos) {
            end = trace.size();
        }
        platform::logLine(trace.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

void cclog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> buf(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    if (n > 0) {
        std::vsnprintf(buf.data(), buf.size(), format, args);
    }
    va_end(args);
    platform::logLine(buf.data());
}

std::set<std::string>& ErrorContainer() {
    static std::set<std::string> reported;
    return reported;
}

void G_TRACKBACK(const std::string& message, const std::string& trace) {
    if (inHandler()) {
        // A fault raised by reporting must not recurse into the handler.
        platform::logLine("G_TRACKBACK: fault while handling a fault: " + message);
        return;
    }
    inHandler() = true;
    try {
        // The message is written as it is, never used as a format.
        platform::logLine(kSeparator);
        platform::logLine("SCRIPT ERROR: " + message);
        platform::logLine("");
        printTrace(trace);
        platform::logLine(kSeparator);
        auto& seen = ErrorContainer();
        if (reporter() && seen.find(message) == seen.end()) {
            // Entered first, so a report that faults is not tried again.
            seen.insert(message);
            reporter()(message, trace);
        }
    } catch (const std::exception& e) {
        platform::logLine(std::string("G_TRACKBACK: reporting failed: ") + e.what());
    } catch (...) {
        platform::logLine("G_TRACKBACK: reporting failed");
    }
    inHandler() = false;
}

namespace Trackback {

void setReporter(Reporter r) {
    reporter() = std::move(r);
}

bool hasReporter() {
    return static_cast<bool>(reporter());
}

void install() {
    platform::setFaultHandler(G_TRACKBACK);
}

}  // namespace Trackback
