#pragma once
// The shipped booster catalogue with other unlock levels, for tests that need
// a booster locked or open in a given level: written to a temporary directory
// and read by the game from there, through its own catalogue code.

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "level/boosters/ChartboosterUtil.h"
#include "support/TempDir.h"

namespace support {

// Every booster of the shipped catalogue opens at the level `unlock` gives for its name.
inline void useCatalogueUnlockedAt(const TempDir& dir,
                                   const std::function<int(const std::string&)>& unlock) {
    nlohmann::json catalogue;
    std::ifstream(std::string(HEXPOP_DATA_ROOT) + "/data/" + ChartboosterUtil::kFileName) >>
        catalogue;
    for (auto& [name, entry] : catalogue.items()) {
        if (entry.is_object()) {
            entry["enablelevel"] = unlock(name);
        }
    }
    ChartboosterUtil::resetForTesting(dir.write("catalogue.json", catalogue.dump()));
}

}  // namespace support
