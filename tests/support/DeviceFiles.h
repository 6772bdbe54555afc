#pragma once
// What the app's Java side does for the engine's file calls on a device, for
// the fake bridges of tests that run the game as Android: "renameFile" moves
// the file and answers whether it could, "getFileSizeFromAssets" measures a
// file (the data root stands in for the application's assets; -1 when there
// is none). A fake answers these first, so saving works as on a device.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileUtils.h"
#include "platform/bridge/AndroidBridge.h"

namespace support {

inline std::optional<platform::BridgeResult> deviceFileCall(const std::string& method,
                                                            const platform::BridgeArgs& args) {
    if (method == "renameFile" && args.size() == 2 && args[0].is_string() && args[1].is_string()) {
        std::error_code ec;
        std::filesystem::rename(args[0].get<std::string>(), args[1].get<std::string>(), ec);
        return platform::BridgeResult{true, !ec};
    }
    if (method == "getFileSizeFromAssets" && args.size() == 1 && args[0].is_string()) {
        const std::string full =
            platform::FileUtils::getInstance().fullPathForFilename(args[0].get<std::string>());
        const auto size = full.empty() ? std::nullopt : platform::FileUtils::getFileSize(full);
        return platform::BridgeResult{true, size ? nlohmann::json(*size) : nlohmann::json(-1)};
    }
    return std::nullopt;
}

}  // namespace support
