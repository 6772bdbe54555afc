#include "platform/Fault.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "platform/LogSink.h"
#include "platform/StackTrace.h"

namespace platform {
namespace {

std::mutex& handlerMutex() {
    static std::mutex m;
    return m;
}

FaultHandler& installedHandler() {
    static FaultHandler handler;
    return handler;
}

// Set while this thread runs the handler, so a fault raised inside it is not
// handed back to it.
thread_local bool inHandler = false;

void printFault(const char* prefix, const std::string& message, const std::string& trace) {
    logLine(prefix + message);
    if (!trace.empty()) {
        logLine(trace.back() == '\n' ? trace.substr(0, trace.size() - 1) : trace);
    }
}

}  // namespace

void setFaultHandler(FaultHandler handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    installedHandler() = std::move(handler);
}

void reportFault(const std::string& message, const std::string& trace) {
    if (inHandler) {
        printFault("Fault: (inside the fault handler, dropped) ", message, trace);
        return;
    }
    inHandler = true;
    try {
        FaultHandler handler;
        {
            std::lock_guard<std::mutex> lock(handlerMutex());
            handler = installedHandler();
        }
        if (handler) {
            handler(message, trace);
        } else {
            printFault("Fault: ", message, trace);
        }
    } catch (const std::exception& e) {
        logFormat("Fault: the fault handler failed: %s (while reporting: %s)", e.what(),
                  message.c_str());
    } catch (...) {
        logFormat("Fault: the fault handler failed (while reporting: %s)", message.c_str());
    }
    inHandler = false;
}

void reportFault(const std::string& message) {
    std::string trace;
    try {
        trace = currentStackTrace();
    } catch (...) {
        // A trace is a help, not a need: report without it.
    }
    reportFault(message, trace);
}

namespace {

// The stack where the caught exception was raised, or, when none was
// recorded, the stack here.
std::string traceOfCaught(const std::optional<std::string>& atThrow) {
    if (atThrow) {
        return *atThrow;
    }
    try {
        return currentStackTrace();
    } catch (...) {
        return {};  // a trace is a help, not a need
    }
}

}  // namespace

bool guardCall(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportFault(e.what(),
                    traceOfCaught(thrownStackTrace(typeid(e), dynamic_cast<const void*>(&e))));
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        reportFault("uncaught exception of unknown type",
                    traceOfCaught(type ? thrownStackTrace(*type, nullptr) : std::nullopt));
    }
    return false;
}

}  // namespace platform
