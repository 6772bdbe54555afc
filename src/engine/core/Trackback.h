#pragma once
// The top-level fault handler. Every fault that escapes a callback of the
// platform (start-up, touches, scheduler entries, node events, HTTP
// completions) ends here: it is printed between separator lines (through the
// log sink) and reported once per distinct message.

#include <functional>
#include <set>
#include <string>

// Prints one printf-style line.
void cclog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The messages already reported in this run.
std::set<std::string>& ErrorContainer();

// Prints the fault and reports it once. Never throws; a fault raised while it
// runs (for instance inside reporting) is printed and dropped, not re-entered.
void G_TRACKBACK(const std::string& message, const std::string& trace);

namespace Trackback {

using Reporter = std::function<void(const std::string& message, const std::string& trace)>;

// Faults are reported only once a reporter is installed (the wiring installs
// UserReport's after loading it); before that they are printed only.
void setReporter(Reporter reporter);
bool hasReporter();
// Routes platform::reportFault to G_TRACKBACK.
void install();

}  // namespace Trackback
