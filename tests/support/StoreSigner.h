#pragma once
// A store's signing key for tests: a fresh RSA key pair whose public half is
// given as the game holds a store's key (Base64 of the DER public key), and
// signatures as the store makes them (RSA with SHA-1, Base64).
//
// Header-only so any test program that links the crypto layer can include it
// as "support/StoreSigner.h".

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/crypto/Base64.h"
#include "platform/crypto/EvpHandles.h"

namespace support {

class StoreSigner {
public:
    explicit StoreSigner(unsigned bits = 2048) : key_(EVP_RSA_gen(bits)) {
        if (!key_) {
            throw std::runtime_error("StoreSigner: no RSA key");
        }
    }

    // Base64 of the DER SubjectPublicKeyInfo.
    std::string publicKey() const {
        unsigned char* der = nullptr;
        const int len = i2d_PUBKEY(key_.get(), &der);
        if (len <= 0) {
            throw std::runtime_error("StoreSigner: cannot write the public key");
        }
        std::string out(reinterpret_cast<const char*>(der), static_cast<std::size_t>(len));
        OPENSSL_free(der);
        return platform::crypto::base64Encode(out);
    }

    // Base64 of the RSA / SHA-1 signature over `data`.
    std::string sign(std::string_view data) const {
        platform::crypto::MdCtx ctx = platform::crypto::makeMdCtx();
        std::size_t len = 0;
        if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key_.get()) != 1 ||
            EVP_DigestSign(ctx.get(), nullptr, &len,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
            throw std::runtime_error("StoreSigner: cannot sign");
        }
        std::string out(len, '\0');
        if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
            throw std::runtime_error("StoreSigner: cannot sign");
        }
        out.resize(len);
        return platform::crypto::base64Encode(out);
    }

private:
    platform::crypto::PKey key_;
};

}  // namespace support
