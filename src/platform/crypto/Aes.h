#pragma once
// AES-256 in CFB128 mode (OpenSSL "aes-256-cfb"). A stream mode: the cipher
// text has exactly the plain text's length, and any bytes decrypt.
//
// Byte strings are carried in std::string, like file contents elsewhere.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

inline constexpr std::size_t kAes256KeySize = 32;
inline constexpr std::size_t kAesIvSize = 16;

// Null when the key is not 32 bytes, the IV not 16 bytes, or OpenSSL fails.
std::optional<std::string> aes256CfbEncrypt(std::string_view key, std::string_view iv,
                                            std::string_view plain);
std::optional<std::string> aes256CfbDecrypt(std::string_view key, std::string_view iv,
                                            std::string_view cipher);

}  // namespace platform::crypto
