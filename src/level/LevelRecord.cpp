/*
 * Formats a finished level as one line of text and adds it to the end of a file.
 */
#include "level/LevelRecord.h"
#include "engine/core/Common.h"

#include <fstream>

namespace LevelRecord {

std::string line(const Entry& e) {
    return "level:" + std::to_string(e.level) + ", bubble count:" + std::to_string(e.bubbleCount) +
           ",remain bullet:" + std::to_string(e.remainBullet) + ",star:" + std::to_string(e.star) +
           ",score:" + std::to_string(e.score) + ", totoal score:" + std::to_string(e.score) + "\n";
}

bool append(const Entry& e, const std::string& file) {
    // Binary mode keeps the line end as a single "\n" on each platform.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) {
        out << line(e);
        out.flush();
    }
    // Tested after the flush, so one check covers failing to open and failing to write.
    if (!out) {
        xlog(std::string("LevelRecord: cannot append to ") + file);
        return false;
    }
    return true;
}

}  // namespace LevelRecord
