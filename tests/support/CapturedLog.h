#pragma once
// The game's log lines (the one log sink: plain lines, XLog, the fault
// handler and the platform's own lines) collected by a test instead of
// printed; a failed test prints them when it gives the log back.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/XLog.h"

namespace support {

// Sends every log line into `lines` until releaseLog.
inline void captureLog(std::vector<std::string>& lines) {
    XLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
}

inline void releaseLog(const std::vector<std::string>& lines) {
    XLog::setSink({});
    if (::testing::Test::HasFailure()) {
        for (const auto& line : lines) {
            std::printf("log: %s\n", line.c_str());
        }
    }
}

// True when a line holds `part`.
inline bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace support
