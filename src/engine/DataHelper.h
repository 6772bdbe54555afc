#pragma once
// Typed access to the player's saved data.

#include <optional>
#include <string>

namespace DataHelper {

// The directory of a downloaded level package ("searchpath"), ending with a
// directory separator, or absent when the shipped data is in use.
std::optional<std::string> getSearchPath();

}  // namespace DataHelper
