/*
 * Checks the cipher that turns a key text into an AES-256-CFB key and IV and encrypts stored text
 * with them. Results are compared with fixed bytes, with the underlying functions called directly,
 * and with a round trip.
 */
#include "platform/crypto/StoreCipher.h"

#include <gtest/gtest.h>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/TestBytes.h"

namespace platform::crypto {
namespace {

// A sample key text, not the game's.
constexpr const char* kKeyText = "314159265358979";

TEST(StoreCipher, DerivesKeyAndIvFromTheKeyText) {
    // Cross-checked with the openssl command line: key = SHA-256, IV = MD5.
    const std::string plain = R"({"level":3,"coins":120})";
    const auto cipher = StoreCipher(kKeyText).encrypt(plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(toHex(*cipher), "4f73dc49386fd8806505da946d990e549a52aa7cf670b2");
    // SHA-256 yields the 32 bytes the key needs and MD5 the 16 of the IV.
    EXPECT_EQ(cipher, aes256CfbEncrypt(sha256(kKeyText), md5(kKeyText), plain));
}

TEST(StoreCipher, RoundTripsAndKeepsTheLength) {
    const StoreCipher cipher(kKeyText);
    for (const std::string& plain :
         {std::string(), std::string("{}"), cryptotest::allByteValues()}) {
        const auto encrypted = cipher.encrypt(plain);
        ASSERT_TRUE(encrypted);
        // The IV is derived from the key text and CFB adds no padding, so nothing is stored beside
        // the data.
        EXPECT_EQ(encrypted->size(), plain.size());
        EXPECT_EQ(cipher.decrypt(*encrypted), plain);
    }
}

TEST(StoreCipher, AnotherKeyTextDoesNotDecrypt) {
    const std::string plain = R"({"MusicEnable":true})";
    const auto encrypted = StoreCipher(kKeyText).encrypt(plain);
    ASSERT_TRUE(encrypted);
    // The key texts differ in the last digit. CFB itself does not notice a wrong key, so the check
    // is that the text differs, not that decrypting fails.
    EXPECT_NE(StoreCipher("314159265358978").decrypt(*encrypted), plain);
}

}  // namespace
}  // namespace platform::crypto
