#pragma once
// The game's source of the bubble configuration: "bubbleconfig.json" read
// through the search paths (a level package may supply it) and decoded with
// the engine's capped decoder, like every other data file.

#include <optional>

#include <nlohmann/json.hpp>

namespace BubbleConfigFile {

inline constexpr const char* kFile = "bubbleconfig.json";

// The decoded file; nothing (logged by the decoder) when it can't be read or
// decoded.
std::optional<nlohmann::json> read();

}  // namespace BubbleConfigFile
