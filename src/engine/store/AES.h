#pragma once
// The store cipher with the store key (Helper::AES_KEY): AES-256-CFB128 whose
// key is the SHA-256 digest of the key text and whose IV is its MD5 digest.
// The cipher text is exactly as long as the plain text.

#include <optional>
#include <string>
#include <string_view>

namespace AES {

// Null only when the crypto library fails.
std::optional<std::string> encrypt(std::string_view data);
std::optional<std::string> decrypt(std::string_view data);

}  // namespace AES
