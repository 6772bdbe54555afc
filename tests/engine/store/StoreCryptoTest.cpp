/*
 * Checks how the store's key text is built and how text is encrypted and read back with it. The
 * central test decrypts the helper's output a second time through the platform primitives, with
 * SHA-256 of the key text as key and MD5 of it as initialisation vector, so a change on either
 * side shows up. The remaining tests cover the wrappers in Common.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/StoreTestFiles.h"
#include "engine/core/CommonCrypto.h"
#include "engine/services/Helper.h"

namespace {

TEST(StoreCryptoTest, MakeCryptoKeyConcatenatesDecimalNumbers) {
    struct Case {
        std::vector<long long> parts;
        std::string key;
    };
    // Parts are joined without separator or padding: 12, 0, 345 gives "120345", and a minus sign
    // is kept.
    const Case cases[] = {
        {{12, 0, 345, 6, 78, 9}, "1203456789"},
        {{}, ""},
        {{7}, "7"},
        {{-5, 10}, "-510"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::makeCryptoKey(c.parts), c.key);
    }
}

TEST(StoreCryptoTest, KeyIsMadeFromTheBuildSetting) {
    // Compared, never printed.
    EXPECT_TRUE(Helper::AES_KEY() == storetest::keyText());
}

TEST(StoreCryptoTest, EncryptStringFollowsTheStoreRuleAndKeepsTheLength) {
    const std::vector<std::string> plains = {"", "{}", R"({"coin":5,"name":"x"})",
                                             std::string(1000, 'q') + "\xff\x00tail"};
    for (const auto& plain : plains) {
        auto cipher = Helper::encryptString(plain);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), plain.size());
        const std::string key = storetest::keyText();
        auto direct = platform::crypto::aes256CfbDecrypt(platform::crypto::sha256(key),
                                                         platform::crypto::md5(key), *cipher);
        ASSERT_TRUE(direct.has_value());
        EXPECT_TRUE(*direct == plain);
        auto back = Helper::decryptString(*cipher);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == plain);
        // An empty text has an empty cipher text, so the two can differ only for non-empty input.
        if (!plain.empty()) {
            EXPECT_NE(*cipher, plain);
        }
    }
}

TEST(StoreCryptoTest, CommonEncryptIgnoresItsKeyArgument) {
    auto a = Common::Encrypt("hello", "one");
    auto b = Common::Encrypt("hello", "another");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(Common::Decrypt(*a, "whatever"), "hello");
}

TEST(StoreCryptoTest, RandomBitsGiveBytes) {
    // The argument counts bits and the result holds one int per byte: 128 / 8 = 16.
    auto bytes = Common::getRandomBits(128);
    ASSERT_EQ(bytes.size(), 16u);
    for (int b : bytes) {
        EXPECT_GE(b, 0);
        EXPECT_LE(b, 255);
    }
    EXPECT_TRUE(Common::getRandomBits(0).empty());
}

}  // namespace
