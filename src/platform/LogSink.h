#pragma once
// The one place every printed diagnostic line goes: the platform's own lines,
// the engine's plain lines (xlog, cclog), the levelled logger and the fault
// handler. By default a line is written to stdout and flushed; a test (or a
// tool that wants quiet) installs a sink that collects the lines instead.
//
// Lines may come from the HTTP worker as well as the main thread, so writes
// are serialised; a sink must not log itself.

#include <functional>
#include <string>

namespace platform {

using LogSink = std::function<void(const std::string& line)>;

// Writes one line (without its line break) to the installed sink.
void logLine(const std::string& line);
// One printf-style line.
void logFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Installs the sink; an empty one restores stdout.
void setLogSink(LogSink sink);

}  // namespace platform
