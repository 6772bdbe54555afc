#pragma once
// Call stacks for the fault handler, with function names and source lines.
//
// A fault's stack is the one where it was raised, not where it was caught:
// by the time an exception reaches a callback boundary the frames between
// are gone. So every throw records the return addresses of its stack (a
// fixed-size copy, no allocation), keyed by the thrown object, and the
// boundary asks for the recording of the exception it caught. Names are
// resolved only then, from the binary's symbol table and debug information
// (backward-cpp over libdw).
//
// Throws made inside a shared library (the standard library's own
// std::__throw_* helpers) may bypass the recording; the boundary then falls
// back to its own stack.

#include <optional>
#include <string>
#include <typeinfo>

namespace platform {

// The current call stack, symbolised, one frame a line ("#0 f() at a.cpp:12"),
// without this function's own frame. A trace ends at the callback boundary
// (guardCall) that runs the code: the frames beyond are the frame loop's.
std::string currentStackTrace();

// Records the current stack for the object being thrown (the throw hook,
// ThrowHook.cpp, calls it for every throw).
void recordThrow(const void* exceptionObject, const std::type_info* type);

// The symbolised stack recorded when an exception of `type` at
// `exceptionObject` (its most-derived address; null when unknown: the newest
// throw of that type) was thrown on this thread, or nothing when no
// recording of it is kept. A recording is handed out once.
std::optional<std::string> thrownStackTrace(const std::type_info& type,
                                            const void* exceptionObject);

}  // namespace platform
