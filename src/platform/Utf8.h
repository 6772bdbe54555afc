#pragma once
// Minimal UTF-8 helpers for the labels.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::utf8 {

// The code points of the text; malformed bytes become U+FFFD each.
std::vector<uint32_t> decode(const std::string& text);
// The first `maxBytes` bytes at most, cut before a partial character.
std::string truncate(const std::string& text, size_t maxBytes);
// Byte length of the first `count` characters.
size_t prefixBytes(const std::string& text, size_t count);
// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool isValid(const std::string& text);

}  // namespace platform::utf8
