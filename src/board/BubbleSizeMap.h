#pragma once
// Picture names of the multi-cell bubbles and their size class. The class is
// also the factor by which the picture is drawn larger than one cell.

#include <map>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int BUBBLESIZE_MIDDLE = 2;  // covers three cells
inline constexpr int BUBBLESIZE_BIG = 3;     // covers seven cells

namespace BubbleSizeMap {

// The size class of a multi-cell picture name, or nothing for any other name.
std::optional<int> lookup(std::string_view name);

const std::map<std::string, int, std::less<>>& table();

}  // namespace BubbleSizeMap
