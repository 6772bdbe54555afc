#pragma once
// The store key and the encryption glue of Common.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// The numbers written in decimal one after the other, without separators.
std::string makeCryptoKey(std::span<const long long> parts);

// The store cipher (AES module). The key argument is not used: the store key
// always applies. Null only when the crypto library fails.
std::optional<std::string> Encrypt(std::string_view content, std::string_view key);
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);

// bits / 8 random whole numbers from 0 to 255 (empty when the generator fails).
std::vector<int> getRandomBits(int bits);

}  // namespace Common
