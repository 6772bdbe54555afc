// Feeds arbitrary bytes to the settings reader as "setup.json" and asks for
// every setting the game reads. A copied data root is edited by hand, so no
// input may crash, hang or leak, and every count the game builds from stays
// in its range.
//
//   setup_fuzz CORPUS_DIR [SEED_DIR...]
//
// The shipped res/setup.json makes a good seed.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/services/GameSetup.h"

namespace {

std::string& setupPath() {
    static std::string path;
    return path;
}

const char* const kKeys[] = {"LevelCount",
                             "WorldSubMapCount",
                             "MapAnimationCount",
                             "ShortModeAuxCount",
                             "HitWallCount",
                             "FullSkillCount",
                             "SkillInLevel",
                             "ParticleFlyTime",
                             "CostCoin",
                             "CancelInfectCoin",
                             "LoadMoveInSpeed",
                             "LightHeight",
                             "StarOneLevel",
                             "SocialIconNumber",
                             "RankInfoListNumber",
                             "RankMoveDistance",
                             "mailContainerNumber",
                             "sendContainerCount",
                             "StracyServer",
                             "LogServer",
                             "AppServer",
                             "DebugServer",
                             "AppId"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog("setup_fuzz");
    setupPath() = fuzzsupport::tempFile("setup_fuzz", "setup.json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(setupPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    GameSetup::resetForTesting(setupPath());
    for (const char* key : kKeys) {
        (void)GameSetup::Get(key);
        (void)GameSetup::GetInt(key);
        (void)GameSetup::GetDouble(key);
        (void)GameSetup::GetString(key);
    }
    for (const auto& range : GameSetup::countRanges()) {
        const auto n = GameSetup::GetInt(range.key);
        if (n && (*n < range.min || *n > range.max)) {
            __builtin_trap();
        }
    }
    return 0;
}
