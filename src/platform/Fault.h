#pragma once
// The boundary between the platform and the game's code. Every callback the
// platform runs (start-up, touches, scheduler entries, node events, HTTP
// completions) goes through guardCall, so an exception never escapes into the
// frame loop: it is handed to the installed fault handler instead.

#include <functional>
#include <string>

#include "platform/StackTrace.h"

namespace platform {

using FaultHandler = std::function<void(const std::string& message, const std::string& trace)>;

// Installs the handler that receives every escaped fault; an empty handler
// restores the default, which prints the message to stderr.
void setFaultHandler(FaultHandler handler);

// Hands a fault to the installed handler. Never throws; a fault raised by the
// handler itself, or a fault reported while the handler runs, is printed and dropped.
void reportFault(const std::string& message, const std::string& trace);
void reportFault(const std::string& message);

// Runs fn; an exception it throws goes to reportFault with the stack where it
// was raised (StackTrace.h). Returns false when fn faulted.
bool guardCall(const std::function<void()>& fn);

}  // namespace platform
