/*
 * Encrypts and decrypts with AES-256-CFB through one shared routine, which differs only in the
 * direction flag. Any failure gives null, never partial output.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <algorithm>

#include "platform/crypto/EvpHandles.h"

namespace platform::crypto {
namespace {

// EVP takes int lengths; larger inputs go through in slices.
constexpr std::size_t kMaxSlice = std::size_t{1} << 30;

std::optional<std::string> run(bool encrypt, std::string_view key, std::string_view iv,
                               std::string_view in) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so shorter strings would be
    // read past their end.
    if (key.size() != kAes256KeySize || iv.size() != kAesIvSize) {
        return std::nullopt;
    }
    CipherCtx ctx = makeCipherCtx();
    if (!ctx) {
        return std::nullopt;
    }
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cfb128(), nullptr, k, v, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    std::string out(in.size(), '\0');
    std::size_t done = 0;
    // The context carries the cipher state from slice to slice, so the result equals one pass over
    // the whole input. With 2.5 GiB the slices are 1, 1 and 0.5 GiB; empty input skips the loop
    // and gives an empty string.
    while (done < in.size()) {
        const std::size_t slice = std::min(kMaxSlice, in.size() - done);
        int written = 0;
        // A stream mode returns as many bytes as it takes, so one offset serves input and output.
        // A different count would misplace everything after it.
        if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data() + done),
                             &written, reinterpret_cast<const unsigned char*>(in.data() + done),
                             static_cast<int>(slice)) != 1 ||
            static_cast<std::size_t>(written) != slice) {
            return std::nullopt;
        }
        done += slice;
    }
    // CFB has no padding: finishing adds no bytes, but it must still succeed.
    unsigned char tail[EVP_MAX_BLOCK_LENGTH];
    int tailLen = 0;
    if (EVP_CipherFinal_ex(ctx.get(), tail, &tailLen) != 1 || tailLen != 0) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::string> aes256CfbEncrypt(std::string_view key, std::string_view iv,
                                            std::string_view plain) {
    return run(true, key, iv, plain);
}

std::optional<std::string> aes256CfbDecrypt(std::string_view key, std::string_view iv,
                                            std::string_view cipher) {
    return run(false, key, iv, cipher);
}

}  // namespace platform::crypto
