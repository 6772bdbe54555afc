#pragma once
// Store files read and written the way the store format prescribes, with the
// crypto primitives called directly (not through the game's store code), so a
// test checks the format itself: key text = the six key numbers in decimal,
// AES-256-CFB128 key = SHA-256 of it, IV = MD5 of it, file = cipher text only.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/store/StoreKeyParts.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Digest.h"

namespace storetest {

inline std::string keyText() {
    std::string text;
    for (long long part : StoreKeyParts::kParts) {
        text += std::to_string(part);
    }
    return text;
}

inline std::optional<std::string> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::optional<std::string> decryptFile(const std::string& path) {
    auto bytes = readBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string key = keyText();
    return platform::crypto::aes256CfbDecrypt(platform::crypto::sha256(key),
                                              platform::crypto::md5(key), *bytes);
}

inline void writeEncrypted(const std::string& path, const std::string& plain) {
    const std::string key = keyText();
    auto cipher = platform::crypto::aes256CfbEncrypt(platform::crypto::sha256(key),
                                                     platform::crypto::md5(key), plain);
    writeBytes(path, cipher.value_or(""));
}

inline bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace storetest
