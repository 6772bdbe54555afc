#pragma once
// Hex text to raw bytes, for writing known-answer vectors readably.

#include <string>
#include <string_view>

namespace cryptotest {

inline std::string fromHex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return c - 'A' + 10;
    };
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    }
    return out;
}

// Every byte value once, zeros included: data that is not text.
inline std::string allByteValues() {
    std::string out;
    for (int i = 0; i < 256; ++i)
        out.push_back(static_cast<char>(i));
    return out;
}

}  // namespace cryptotest
