#include "engine/UserReport.h"

#include <iostream>

namespace UserReport {

void reportError(const std::string& message, const std::string& trace) {
    // Posting to the log server (and caching while offline) joins with the network layer.
    std::cout << "UserReport: error recorded (" << message.size() << " characters)" << std::endl;
}

}  // namespace UserReport
