#pragma once
// Short names that level files may use in place of picture names.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace NameMap {

// The picture name for a level-file short name ("3du.png" gives
// "31000000.png"), or nothing when the name is not a short name.
std::optional<std::string> lookup(std::string_view name);

// The whole table, short name to picture name.
const std::map<std::string, std::string, std::less<>>& table();

}  // namespace NameMap
