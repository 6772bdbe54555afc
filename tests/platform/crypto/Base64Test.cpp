#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include "platform/crypto/TestBytes.h"

namespace platform::crypto {
namespace {

struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648, section 10.
const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, MatchesTheRfcVectorsBothWays) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(base64Encode(v.plain), v.encoded);
        EXPECT_EQ(base64Decode(v.encoded), std::string(v.plain));
    }
}

TEST(Base64, RoundTripsBinaryDataOnOneLine) {
    const std::string bytes = cryptotest::allByteValues() + cryptotest::allByteValues();
    const std::string text = base64Encode(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(base64Decode(text), bytes);
}

TEST(Base64, RejectsMalformedText) {
    const char* cases[] = {
        "Zg",         // not a multiple of four
        "Zm9",        // not a multiple of four
        "Zm9v\n",     // line break
        " Zm9v",      // leading blank
        "Zm9vYg=\n",  // line break in place of padding
        "Zm*v",       // outside the alphabet
        "Zm-v",       // URL-safe alphabet is not this one
        "Z===",       // three padding characters
        "====",       // padding only
        "Zg==Zg==",   // padding inside
        "Zm=v",       // padding inside a quad
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(base64Decode(text));
    }
}

}  // namespace
}  // namespace platform::crypto
