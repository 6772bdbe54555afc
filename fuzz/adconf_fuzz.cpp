// Feeds arbitrary bytes to the advertising decisions as the strategy
// server's "/getadconf" reply, then takes each decision once. A server can
// answer anything, so no reply may crash, hang or leak, and a reply that is
// refused leaves the configuration as it was.
//
//   adconf_fuzz CORPUS_DIR [SEED_DIR...]

#include <cstddef>
#include <cstdint>
#include <string>

#include <unistd.h>

#include <filesystem>

#include "FuzzSupport.h"
#include "engine/store/UserDefault.h"
#include "online/ad/AdUtil.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog("adconf_fuzz");
    // The decisions read the saved data (the levels unlocked): a store of its own.
    UserDefault::resetForTesting(fuzzsupport::tempFile("adconf_fuzz", ""));
    AdUtil::setClockForTesting([] { return 1.0e9; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    AdUtil::resetForTesting();
    AdUtil::setClockForTesting([] { return 1.0e9; });
    const AdUtil::State defaults = AdUtil::state();
    if (!AdUtil::applyConfiguration(body)) {
        const AdUtil::State& now = AdUtil::state();
        if (now.fullScreenShow != defaults.fullScreenShow ||
            now.fullScreenShowAtLevel != defaults.fullScreenShowAtLevel ||
            now.fullScreenInterval != defaults.fullScreenInterval ||
            now.bannerShow != defaults.bannerShow ||
            now.bannerShowAtLevel != defaults.bannerShowAtLevel ||
            now.exitAdShow != defaults.exitAdShow) {
            __builtin_trap();
        }
    }
    AdUtil::showFullScreenAD("MapScene");
    AdUtil::showBannerAD(true);
    (void)AdUtil::getADHeight();
    AdUtil::showExitAd();
    // The game's frames run the delayed showing; here one long step does,
    // so nothing waits from one input to the next.
    platform::Director::getInstance().getScheduler().update(60);
    return 0;
}
