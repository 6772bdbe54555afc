/*
 * Formats a name and a number of seconds into one debug log line.
 */
#include "engine/Profiler.h"

#include <sstream>

#include "engine/XLog.h"

namespace Profiler {

void report(const std::string& name, double seconds) {
    std::ostringstream line;
    line << name << ", used:" << seconds;
    XLog::debug(line.str());
}

}  // namespace Profiler
