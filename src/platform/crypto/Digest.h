#pragma once
// SHA-256 and MD5 digests, as raw bytes or lower-case hex text.

#include <string>
#include <string_view>

namespace platform::crypto {

std::string sha256(std::string_view data);  // 32 raw bytes
std::string md5(std::string_view data);     // 16 raw bytes
std::string sha256Hex(std::string_view data);
std::string md5Hex(std::string_view data);

// Lower-case hex text of raw bytes, two digits a byte.
std::string toHex(std::string_view bytes);

}  // namespace platform::crypto
