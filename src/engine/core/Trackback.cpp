#include "engine/core/Trackback.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <vector>

#include "platform/Fault.h"

namespace {

Trackback::Reporter& reporter() {
    static Trackback::Reporter r;
    return r;
}

std::ostream*& output() {
    static std::ostream* out = &std::cout;
    return out;
}

bool& inHandler() {
    static bool busy = false;
    return busy;
}

const char* const kSeparator = "--------------------------";  // 26 dashes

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
    std::cout << buf.data() << '\n' << std::flush;
}

std::set<std::string>& ErrorContainer() {
    static std::set<std::string> reported;
    return reported;
}

void G_TRACKBACK(const std::string& message, const std::string& trace) {
    if (inHandler()) {
        // A fault raised by reporting must not recurse into the handler.
        std::cerr << "G_TRACKBACK: fault while handling a fault: " << message << '\n';
        return;
    }
    inHandler() = true;
    try {
        std::ostream& out = *output();
        // The message is written as it is, never used as a format.
        out << kSeparator << '\n'
            << "SCRIPT ERROR: " << message << '\n'
            << '\n'
            << trace << (trace.empty() || trace.back() == '\n' ? "" : "\n") << kSeparator << '\n'
            << std::flush;
        auto& seen = ErrorContainer();
        if (reporter() && seen.find(message) == seen.end()) {
            // Entered first, so a report that faults is not tried again.
            seen.insert(message);
            reporter()(message, trace);
        }
    } catch (const std::exception& e) {
        std::cerr << "G_TRACKBACK: reporting failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "G_TRACKBACK: reporting failed\n";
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

void setOutput(std::ostream* out) {
    output() = out ? out : &std::cout;
}

void install() {
    platform::setFaultHandler(G_TRACKBACK);
}

}  // namespace Trackback
