#pragma once
// Owning handles for the OpenSSL contexts this layer uses, so every exit path
// frees them.

#include <openssl/evp.h>

#include <memory>

namespace platform::crypto {

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct PKeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxDeleter>;
using PKey = std::unique_ptr<EVP_PKEY, PKeyDeleter>;

inline CipherCtx makeCipherCtx() {
    return CipherCtx(EVP_CIPHER_CTX_new());
}
inline MdCtx makeMdCtx() {
    return MdCtx(EVP_MD_CTX_new());
}

}  // namespace platform::crypto
