#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding) on one line.

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

std::string base64Encode(std::string_view bytes);

// Strict: the length must be a multiple of 4, only alphabet characters, and
// at most two '=' at the very end. No whitespace or line breaks. Anything else
// is null. The empty text decodes to empty bytes.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace platform::crypto
