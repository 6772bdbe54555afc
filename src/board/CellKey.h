#pragma once
// The key through which every cell lookup goes: a position rounded to whole
// points, x + 0.5 and y + 0.5 each rounded down. Positions that round to the
// same key are the same cell. The text form is "<x>X<y>" ("-49X-41").

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

struct CellKey {
    std::int64_t x = 0;
    std::int64_t y = 0;

    constexpr auto operator<=>(const CellKey&) const = default;

    // Positions are finite board coordinates. Inline: every cell lookup of a
    // landing makes keys.
    static CellKey fromPosition(platform::Vec2 position) {
        return {floorToInt(position.x + 0.5), floorToInt(position.y + 0.5)};
    }
    static std::int64_t floorToInt(double v) {
        auto t = static_cast<std::int64_t>(v);
        return static_cast<double>(t) > v ? t - 1 : t;
    }
    // The key of a text form, or nothing when the text is not "<int>X<int>".
    static std::optional<CellKey> parse(std::string_view text);

    std::string str() const;
    platform::Vec2 position() const { return {double(x), double(y)}; }
};

// The text key of a position, as the board's cell map uses it.
std::string makeKeyByPosition(platform::Vec2 position);

template <>
struct std::hash<CellKey> {
    std::size_t operator()(const CellKey& k) const noexcept {
        return std::hash<std::int64_t>()(k.x) * 1000003u ^ std::hash<std::int64_t>()(k.y);
    }
};
