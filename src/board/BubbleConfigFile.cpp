/*
 * Loads one named data file and decodes it as JSON; an unreadable file ends early, and nothing is
 * kept between calls.
 */
#include "board/BubbleConfigFile.h"

#include "engine/core/DataDecoder.h"
#include "platform/FileUtils.h"

namespace BubbleConfigFile {

std::optional<nlohmann::json> read() {
    std::optional<std::string> text = platform::FileUtils::getInstance().getDataFromFile(kFile);
    if (!text) {
        return std::nullopt;
    }
    return DataDecoder::decodeJson(*text, kFile);
}

}  // namespace BubbleConfigFile
