/*
 * Converts cell keys to and from text. str and parse are inverses, and makeKeyByPosition rounds a
 * position to a key before writing it.
 */
#include "board/CellKey.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<std::int64_t> parseWhole(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" fails on the end check;
    // a number too large for 64 bits fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<CellKey> CellKey::parse(std::string_view text) {
    // Splits at the first X; in "1X2X3" the rest, "2X3", is then refused as a number.
    auto sep = text.find('X');
    if (sep == std::string_view::npos) {
        return std::nullopt;
    }
    auto x = parseWhole(text.substr(0, sep));
    auto y = parseWhole(text.substr(sep + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return CellKey{*x, *y};
}

std::string CellKey::str() const {
    return std::to_string(x) + "X" + std::to_string(y);
}

std::string makeKeyByPosition(platform::Vec2 position) {
    return CellKey::fromPosition(position).str();
}
