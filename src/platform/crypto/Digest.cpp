/*
 * Computes SHA-256 and MD5 through one helper that takes the algorithm as a parameter; the hex
 * forms pass the raw digest on to toHex. A failing OpenSSL call throws, so callers never see an
 * empty digest.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/crypto/EvpHandles.h"

namespace platform::crypto {
namespace {

// A digest only fails when OpenSSL itself is broken (no memory, no provider);
// there is no sane empty answer then, so it is a fault.
std::string digest(const EVP_MD* md, std::string_view data) {
    MdCtx ctx = makeMdCtx();
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) {
        throw std::runtime_error("digest: OpenSSL could not start the digest");
    }
    // An empty view may carry a null pointer, so the update is skipped; finishing still yields the
    // proper digest of no data.
    if (!data.empty() && EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1) {
        throw std::runtime_error("digest: OpenSSL could not hash the data");
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) {
        throw std::runtime_error("digest: OpenSSL could not finish the digest");
    }
    // The length is passed explicitly because a digest may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(out), len);
}

}  // namespace

std::string sha256(std::string_view data) {
    return digest(EVP_sha256(), data);
}

std::string md5(std::string_view data) {
    return digest(EVP_md5(), data);
}

std::string sha256Hex(std::string_view data) {
    return toHex(sha256(data));
}

std::string md5Hex(std::string_view data) {
    return toHex(md5(data));
}

std::string toHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside the table.
        // 0xAF gives 10 and 15, so "af".
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

}  // namespace platform::crypto
