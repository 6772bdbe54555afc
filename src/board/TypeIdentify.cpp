/*
 * Turns a picture name into a number and answers the colour questions by division and remainder on
 * it. Names that do not parse count as colour 0, so the functions built on typeCode need no error
 * path of their own.
 */
#include "board/TypeIdentify.h"

#include <charconv>

namespace TypeIdentify {
namespace {

constexpr std::uint64_t kColorUnit = 10000000;
constexpr std::uint64_t kPoisonMark = 1000000;
// The poison mark is compared with the remainder by 10000000, the cure mark with the remainder by
// 1000000. The millions digit therefore does not affect the cure test: 30100000 and 31100000 both
// pass it, 31000000 does not.
constexpr std::uint64_t kCureUnit = 1000000;
constexpr std::uint64_t kCureMark = 100000;
constexpr std::string_view kSuffix = ".png";

}  // namespace

std::optional<std::uint64_t> typeCode(std::string_view name) {
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(0, name.size() - kSuffix.size());
    // from_chars would accept a leading '-' for signed types only; the code is
    // digits alone, so any other character makes the name code-less.
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::uint64_t code = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;  // too large to be a code
    }
    return code;
}

std::uint64_t colorNumber(std::string_view name) {
    auto code = typeCode(name);
    return code ? *code / kColorUnit : 0;
}

bool isSameColor(std::string_view a, std::string_view b) {
    std::uint64_t ca = colorNumber(a);
    // Two names without a colour do not count as the same colour, hence the zero test.
    return ca != 0 && ca == colorNumber(b);
}

bool hasNoColor(std::string_view name) {
    return colorNumber(name) == 0;
}

bool isPoisonColor(std::string_view name) {
    auto code = typeCode(name);
    return code && *code % kColorUnit == kPoisonMark;
}

bool isCureColor(std::string_view name) {
    auto code = typeCode(name);
    return code && *code % kCureUnit == kCureMark;
}

std::string getColorByPoiOrCure(std::string_view name) {
    return std::to_string(colorNumber(name) * kColorUnit) + ".png";
}

}  // namespace TypeIdentify
