#pragma once
// Checking a store's signature over data it sent: RSA with SHA-1 (PKCS #1
// v1.5), the public key given as Base64 of its DER SubjectPublicKeyInfo, the
// signature as Base64.

#include <string_view>

namespace platform::crypto {

// True only when the key and the signature decode and the signature is that
// key's over `data`. An empty, malformed or non-RSA key, or a malformed
// signature, is false; nothing here throws.
bool verifyRsaSha1(std::string_view publicKeyBase64, std::string_view data,
                   std::string_view signatureBase64);

}  // namespace platform::crypto
