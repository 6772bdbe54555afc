/*
 * Encrypts and decrypts with AES-256-CFB, using a key and IV derived once from a text.
 */
#include "platform/crypto/StoreCipher.h"

#include <openssl/crypto.h>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Digest.h"

namespace platform::crypto {

// SHA-256 yields the 32 bytes and MD5 the 16 that the cipher demands, so its size check passes.
StoreCipher::StoreCipher(std::string_view keyText) : key_(sha256(keyText)), iv_(md5(keyText)) {}

StoreCipher::~StoreCipher() {
    // Leave no key material behind in freed memory.
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(iv_.data(), iv_.size());
}

std::optional<std::string> StoreCipher::encrypt(std::string_view plain) const {
    return aes256CfbEncrypt(key_, iv_, plain);
}

std::optional<std::string> StoreCipher::decrypt(std::string_view cipher) const {
    return aes256CfbDecrypt(key_, iv_, cipher);
}

}  // namespace platform::crypto
