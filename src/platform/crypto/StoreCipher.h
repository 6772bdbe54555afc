#pragma once
// The cipher of the saved-data stores: AES-256-CFB128 whose key is the SHA-256
// digest of the store's key text and whose IV is the MD5 digest of the same
// text (16 raw bytes). A store file is the cipher text only, as long as the
// plain text.
//
// The key text and the derived material are secrets: never log or print them.

#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

class StoreCipher {
public:
    explicit StoreCipher(std::string_view keyText);
    ~StoreCipher();
    StoreCipher(const StoreCipher&) = default;
    StoreCipher& operator=(const StoreCipher&) = default;

    // Null only when OpenSSL fails. Decryption accepts any bytes; whether the
    // result is the expected text is for the caller to check.
    std::optional<std::string> encrypt(std::string_view plain) const;
    std::optional<std::string> decrypt(std::string_view cipher) const;

private:
    std::string key_;  // 32 bytes
    std::string iv_;   // 16 bytes
};

}  // namespace platform::crypto
