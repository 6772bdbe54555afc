#pragma once
// Usage and error reports to the log server.

#include <string>

namespace UserReport {

// Reports a fault that reached the top-level handler.
void reportError(const std::string& message, const std::string& trace);

}  // namespace UserReport
