#include "engine/devtools/Profiler.h"

#include <sstream>

#include "engine/core/XLog.h"

namespace Profiler {

void report(const std::string& name, double seconds) {
    std::ostringstream line;
    line << name << ", used:" << seconds;
    XLog::debug(line.str());
}

}  // namespace Profiler
