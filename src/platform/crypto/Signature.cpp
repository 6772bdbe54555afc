/*
 * Verifies an RSA signature with SHA-1: the key text is decoded and parsed, then the signature is
 * decoded and checked against the data. Each step that fails ends in false.
 */
#include "platform/crypto/Signature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <optional>
#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/EvpHandles.h"

namespace platform::crypto {
namespace {

// A public key that large is no store key; it is refused before decoding.
constexpr std::size_t kMaxKeyText = 8 * 1024;

PKey readPublicKey(std::string_view publicKeyBase64) {
    if (publicKeyBase64.empty() || publicKeyBase64.size() > kMaxKeyText) {
        return nullptr;
    }
    const std::optional<std::string> der = base64Decode(publicKeyBase64);
    if (!der || der->empty()) {
        return nullptr;
    }
    // d2i_PUBKEY moves the pointer it is given, so it gets a separate one and not the string's
    // own.
    const auto* p = reinterpret_cast<const unsigned char*>(der->data());
    PKey key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size())));
    // Other key types parse here as well, so the type is checked before the key is used.
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA) {
        return nullptr;
    }
    return key;
}

}  // namespace

bool verifyRsaSha1(std::string_view publicKeyBase64, std::string_view data,
                   std::string_view signatureBase64) {
    const PKey key = readPublicKey(publicKeyBase64);
    if (!key) {
        return false;
    }
    const std::optional<std::string> signature = base64Decode(signatureBase64);
    if (!signature || signature->empty()) {
        return false;
    }
    MdCtx ctx = makeMdCtx();
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1) {
        return false;
    }
    // The result is 1 for a match, 0 for a mismatch and may be negative on an error, so it is
    // compared with 1; a plain truth test would take an error for a match.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()),
                            signature->size(), reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
}

}  // namespace platform::crypto
