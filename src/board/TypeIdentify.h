#pragma once
// Reads a bubble's kind out of its picture name. A board picture name is a
// decimal type code followed by ".png": the code divided by 10000000 is the
// colour number (0 = no colour), and two exact remainders mark the poisonous
// and the curing twin of that colour.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TypeIdentify {

// The type code of a picture name, or nothing when the text before ".png"
// is not a plain decimal number (multi-cell pictures, broken data).
std::optional<std::uint64_t> typeCode(std::string_view name);

// Code / 10000000 rounded down; 0 for a name without a code.
std::uint64_t colorNumber(std::string_view name);

// Both colour numbers non-zero and equal.
bool isSameColor(std::string_view a, std::string_view b);
bool hasNoColor(std::string_view name);
// Code modulo 10000000 is exactly 1000000.
bool isPoisonColor(std::string_view name);
// Code modulo 1000000 is exactly 100000.
bool isCureColor(std::string_view name);
// The plain-colour name ("31000000.png" gives "30000000.png"); "0.png" for a
// name without colour.
std::string getColorByPoiOrCure(std::string_view name);

}  // namespace TypeIdentify
