/*
 * Checks verifyRsaSha1(), which takes a Base64 public key, the signed data and a Base64 signature.
 * One genuine signature must verify; the other cases change one of the three inputs and must
 * answer false.
 */
#include "platform/crypto/Signature.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/EvpHandles.h"
#include "support/StoreSigner.h"

namespace platform::crypto {
namespace {

// An elliptic-curve key: a real public key, but not the kind a store signs with.
std::string ecPublicKey() {
    PKey key(EVP_EC_gen("P-256"));
    unsigned char* der = nullptr;
    // With a null pointer given, i2d_PUBKEY allocates the buffer itself, so the bytes are copied
    // out and the buffer is then released with OPENSSL_free.
    const int len = i2d_PUBKEY(key.get(), &der);
    std::string out(reinterpret_cast<const char*>(der), static_cast<std::size_t>(len));
    OPENSSL_free(der);
    return base64Encode(out);
}

TEST(Signature, OnlyTheKeysOwnSignatureOverTheSameDataVerifies) {
    const support::StoreSigner store;
    // A second signer, whose signatures are well formed but must not pass under the first one's
    // key.
    const support::StoreSigner other;
    const std::string data = R"({"orderId":"GPA.1","productId":"coins_1"})";
    const std::string good = store.sign(data);
    std::string flipped = base64Decode(good).value();
    // Changes one bit in the decoded bytes. Encoded again it is still valid Base64 of the same
    // length, so the refusal has to come from the signature check.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);

    const struct {
        const char* name;
        std::string key, data, signature;
        bool verifies;
    } cases[] = {
        {"the store's signature", store.publicKey(), data, good, true},
        {"other data", store.publicKey(), data + " ", good, false},
        {"another key's signature", store.publicKey(), data, other.sign(data), false},
        {"a changed signature", store.publicKey(), data, base64Encode(flipped), false},
        {"no signature", store.publicKey(), data, "", false},
        {"a signature that is not Base64", store.publicKey(), data, "not base64!", false},
        {"no key", "", data, good, false},
        {"a key that is not Base64", "MIIB*", data, good, false},
        {"a key that is not DER", base64Encode("just some bytes"), data, good, false},
        {"a key of another kind", ecPublicKey(), data, good, false},
        {"a key far too long", std::string(20000, 'A'), data, good, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unreadable keys and signatures are a plain false, the same answer as a mismatch.
        EXPECT_EQ(verifyRsaSha1(c.key, c.data, c.signature), c.verifies);
    }
}

}  // namespace
}  // namespace platform::crypto
