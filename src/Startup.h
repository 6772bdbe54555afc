#pragma once
// Brings the whole game up once per process, in a fixed order, and runs it.

#include <string>

#include "DesktopOptions.h"

namespace Startup {

// The seed rule: the time in whole seconds written in decimal, reversed, cut to
// its first 9 characters and read back as a number.
unsigned long long seedFromTime(long long seconds);

// A remembered package directory goes to the head of the search paths with its
// sub-directories, then the shipped root (the empty path) to the tail.
void addStartupSearchPaths();

// Prepares the platform (data root, writable directory, window) and runs the
// start-up sequence up to handing the loading scene to the director.
bool start(const DesktopOptions& options);

// start, then the frame loop; returns the process exit code.
int run(const DesktopOptions& options);

}  // namespace Startup
