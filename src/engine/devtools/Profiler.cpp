#include "engine/devtools/Profiler.h"

#include "engine/core/XLog.h"

namespace Profiler {

void report(const std::string& name, double seconds) {
    XLog::debug(name, ", used:", seconds);
}

}  // namespace Profiler
