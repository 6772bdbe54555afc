/*
 * Checks AES-256 in CFB mode against a published vector, then on partial blocks, empty and binary
 * data, and badly sized keys and IVs. Both functions take key, IV and data as raw byte strings and
 * return an optional that is empty on refusal.
 */
#include "platform/crypto/Aes.h"

#include <gtest/gtest.h>

#include "platform/crypto/TestBytes.h"

namespace platform::crypto {
namespace {

using cryptotest::fromHex;

// NIST SP 800-38A, F.3.17 / F.3.18: CFB128-AES256.
const std::string kKey =
    fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kIv = fromHex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, four AES blocks, so the chaining from block to block is covered as well.
const std::string kPlain = fromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const std::string kCipher = fromHex(
    "dc7e84bfda79164b7ecd8486985d3860"
    "39ffed143b28b1c832113c6331e5407b"
    "df10132415e54b92a13ed0a8267ae2f9"
    "75a385741ab9cef82031623d55b1e471");

TEST(Aes256Cfb, MatchesTheNistVector) {
    // An empty optional does not equal a string, so these comparisons also fail if the call is
    // refused.
    EXPECT_EQ(aes256CfbEncrypt(kKey, kIv, kPlain), kCipher);
    EXPECT_EQ(aes256CfbDecrypt(kKey, kIv, kCipher), kPlain);
}

TEST(Aes256Cfb, PartialBlockIsAPrefixOfTheFullStream) {
    // A stream mode: 21 bytes encrypt to the first 21 bytes of the vector.
    const auto out = aes256CfbEncrypt(kKey, kIv, kPlain.substr(0, 21));
    ASSERT_TRUE(out);
    // 21 bytes are one block of 16 and 5 more; no padding is added.
    EXPECT_EQ(*out, kCipher.substr(0, 21));
}

TEST(Aes256Cfb, RoundTripsEmptyTextAndBinaryData) {
    const std::string cases[] = {"", "x", cryptotest::allByteValues(), std::string(100000, '\0')};
    for (const std::string& plain : cases) {
        const auto cipher = aes256CfbEncrypt(kKey, kIv, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), plain.size());
        EXPECT_EQ(aes256CfbDecrypt(kKey, kIv, *cipher), plain);
    }
}

TEST(Aes256Cfb, RefusesKeysAndIvsOfTheWrongSize) {
    const std::string shortKey = kKey.substr(0, 16);
    const std::string longIv = kIv + "x";
    // Half a key, an IV of 17 bytes and an empty IV are refused, not padded or cut to fit.
    EXPECT_FALSE(aes256CfbEncrypt(shortKey, kIv, kPlain));
    EXPECT_FALSE(aes256CfbDecrypt(shortKey, kIv, kCipher));
    EXPECT_FALSE(aes256CfbEncrypt(kKey, longIv, kPlain));
    EXPECT_FALSE(aes256CfbEncrypt(kKey, "", kPlain));
}

}  // namespace
}  // namespace platform::crypto
