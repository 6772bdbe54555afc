/*
 * Joins numbers into a key string, hands text to the AES module and draws random bytes as
 * integers.
 */
#include "engine/core/CommonCrypto.h"

#include "engine/store/AES.h"
#include "platform/crypto/SecureRandom.h"

namespace Common {

std::string makeCryptoKey(std::span<const long long> parts) {
    std::string key;
    for (long long part : parts) {
        key += std::to_string(part);
    }
    return key;
}

std::optional<std::string> Encrypt(std::string_view content, std::string_view /*key*/) {
    return AES::encrypt(content);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view /*key*/) {
    return AES::decrypt(cipher);
}

std::vector<int> getRandomBits(int bits) {
    std::vector<int> out;
    // Under 8 bits there is no whole byte to ask for, and a negative count must not reach the cast
    // to an unsigned size. 20 bits give 20 / 8 = 2 numbers.
    if (bits < 8) {
        return out;
    }
    auto bytes = platform::crypto::secureRandom(static_cast<std::size_t>(bits / 8));
    if (!bytes) {
        return out;
    }
    out.reserve(bytes->size());
    for (char c : *bytes) {
        out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

}  // namespace Common
