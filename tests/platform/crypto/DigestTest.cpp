/*
 * Checks MD5 and SHA-256 against known answers, both as raw bytes and as hex text, and the hex
 * conversion by itself.
 */
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

#include "platform/crypto/TestBytes.h"

namespace platform::crypto {
namespace {

// An input and its digest as lower-case hex. The input is a C string, so data with zero bytes
// needs a test of its own.
struct Vector {
    const char* input;
    const char* hex;
};

// RFC 1321, appendix A.5.
const Vector kMd5Vectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"1234567890123456789012345678901234567890123456789012345678901234567890123456"
     "7890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Digest, Md5MatchesTheRfcVectors) {
    for (const Vector& v : kMd5Vectors) {
        SCOPED_TRACE(v.input);
        EXPECT_EQ(md5Hex(v.input), v.hex);
        EXPECT_EQ(md5(v.input), cryptotest::fromHex(v.hex));
    }
}

TEST(Digest, Sha256MatchesKnownAnswers) {
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The raw digest has 32 bytes, half the length of its hex text.
    EXPECT_EQ(sha256("abc").size(), 32u);
}

TEST(Digest, HashesEmbeddedZeroBytes) {
    // Data is taken by length, not up to the first zero byte.
    const std::string withZero("a\0b", 3);
    EXPECT_NE(md5(withZero), md5("a"));
    EXPECT_NE(sha256(withZero), sha256("a"));
}

TEST(Digest, HexIsLowerCaseTwoDigitsAByte) {
    // 0x0f must keep its leading zero, and 0xab and 0xff must not be widened as negative chars.
    EXPECT_EQ(toHex(std::string("\x00\x0f\xab\xff", 4)), "000fabff");
    EXPECT_EQ(toHex(""), "");
}

}  // namespace
}  // namespace platform::crypto
