#pragma once
// Reads XML property lists (sprite-sheet atlases, particle descriptions) into
// JSON values: dict -> object, array -> array, string/data/date -> string,
// integer -> integer, real -> number, true/false -> boolean. Bad input gives
// nullopt and a log line naming the file.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

namespace plist {

// Deeper nesting than this is refused: real property lists are shallow.
constexpr int kMaxDepth = 32;
// Largest number of values in one list; outside data is capped.
constexpr size_t kMaxValues = 200000;

// Parses the text of a property list; debugName only labels log lines.
std::optional<nlohmann::json> parse(const std::string& xml, const std::string& debugName);

// Reads a property list through the search paths (the name counts as data:
// unsafe names are refused).
std::optional<nlohmann::json> load(const std::string& name);

}  // namespace plist

}  // namespace platform
