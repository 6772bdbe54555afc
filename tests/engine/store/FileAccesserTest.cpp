#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/StoreTestFiles.h"
#include "engine/store/FileAccesser.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

class FileAccesserTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("GameConfig.json");

    json fileObject() const {
        auto plain = storetest::decryptFile(path);
        EXPECT_TRUE(plain.has_value());
        return json::parse(plain.value_or("null"), nullptr, false);
    }
};

TEST_F(FileAccesserTest, WrittenFileIsTheCipherTextOfTheJsonObject) {
    FileAccesser store(path);
    store.setKeyValue("coin", 120);
    store.setKeyValue("name", "ann");
    store.setKeyValue("list", json::array({1, 2.5, "x", json::object({{"k", true}})}));
    ASSERT_TRUE(store.flush());

    auto bytes = storetest::readBytes(path);
    auto plain = storetest::decryptFile(path);
    ASSERT_TRUE(bytes && plain);
    EXPECT_EQ(bytes->size(), plain->size());  // no header, length or checksum
    EXPECT_EQ(json::parse(*plain), store.content());
    EXPECT_EQ(plain->find("120.0"), std::string::npos);  // integers stay integers
    EXPECT_TRUE(fileObject()["coin"].is_number_integer());
    EXPECT_FALSE(storetest::exists(store.tmppath()));
}

TEST_F(FileAccesserTest, ReadsAFileWrittenByTheStoreRule) {
    storetest::writeEncrypted(path, R"({"lifecount": 3, "MusicEnable": false})");
    FileAccesser store(path);
    EXPECT_EQ(store.getKeyValue("lifecount", 10), 3);
    EXPECT_EQ(store.getKeyValue("MusicEnable", true), false);  // stored false is false
    EXPECT_EQ(store.getKeyValue("missing", 7), 7);
    EXPECT_TRUE(store.getKeyValue("missing").is_null());
}

TEST_F(FileAccesserTest, FlushSurvivesAFreshLoadAndAbsentRemoves) {
    {
        FileAccesser store(path);
        EXPECT_EQ(store.getKeyValue("coin", 0), 0);  // first run: the default
        store.setKeyValue("coin", 42);
        store.setKeyValue("gone", "soon");
        ASSERT_TRUE(store.flush());
    }
    {
        FileAccesser store(path);
        EXPECT_EQ(store.getKeyValue("coin", 0), 42);
        EXPECT_EQ(store.getKeyValue("gone", ""), "soon");
        store.setKeyValue("gone", nullptr);
        EXPECT_EQ(store.getKeyValue("gone", "fallback"), "fallback");
        ASSERT_TRUE(store.flush());
    }
    EXPECT_FALSE(fileObject().contains("gone"));
    EXPECT_EQ(fileObject()["coin"], 42);
}

TEST_F(FileAccesserTest, MissingOrEmptyFileIsTheEmptyObject) {
    FileAccesser missing(path);
    EXPECT_EQ(missing.getKeyValue("k", 1), 1);
    EXPECT_FALSE(storetest::exists(path));  // made on the first flush only

    storetest::writeBytes(path, "");
    FileAccesser empty(path);
    EXPECT_EQ(empty.getKeyValue("k", 2), 2);
    EXPECT_FALSE(storetest::exists(path + ".bad"));
}

TEST_F(FileAccesserTest, StoreNeverReadLeavesTheFileUntouched) {
    storetest::writeBytes(path, "old bytes");
    FileAccesser store(path);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(storetest::readBytes(path), "old bytes");
}

TEST_F(FileAccesserTest, UnreadableStoreIsSetAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* what;
        std::string plain;  // encrypted by the store rule unless `raw`
        bool raw;
    };
    const Case cases[] = {
        {"garbage bytes", std::string("\x01\x02garbage\xff", 11), true},
        {"json list", "[1, 2, 3]", false},
        {"json text", R"("just a text")", false},
        {"cut-off object", R"({"coin": 5, "na)", false},
        {"plain json, not encrypted", R"({"coin": 5})", true},
        {"nested too deep", R"({"a":)" + std::string(200, '[') + std::string(200, ']') + "}",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.raw) {
            storetest::writeBytes(path, c.plain);
        } else {
            storetest::writeEncrypted(path, c.plain);
        }
        const auto original = storetest::readBytes(path);

        FileAccesser store(path);
        EXPECT_EQ(store.getKeyValue("coin", -1), -1);
        EXPECT_TRUE(store.content().is_object());
        EXPECT_TRUE(store.content().empty());
        EXPECT_FALSE(storetest::exists(path));
        EXPECT_EQ(storetest::readBytes(path + ".bad"), original);

        // The game goes on: a flush writes a fresh store beside the kept one.
        store.setKeyValue("coin", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 1);
        EXPECT_EQ(storetest::readBytes(path + ".bad"), original);
        std::filesystem::remove(path + ".bad");
    }
}

TEST_F(FileAccesserTest, FailedWriteKeepsTheOldFileAndReportsFailure) {
    {
        FileAccesser store(path);
        store.setKeyValue("coin", 5);
        ASSERT_TRUE(store.flush());
    }
    const auto before = storetest::readBytes(path);
    const std::string tmp = path + ".tmp";

    struct Case {
        const char* what;
        void (*block)(const std::string& tmp);
        void (*unblock)(const std::string& tmp);
    };
    const Case cases[] = {
        // The temporary file cannot be created.
        {"tmp is a directory", [](const std::string& t) { std::filesystem::create_directory(t); },
         [](const std::string& t) { std::filesystem::remove(t); }},
        // Opening works, writing fails as on a full disk.
        {"disk full", [](const std::string& t) { std::filesystem::create_symlink("/dev/full", t); },
         [](const std::string& t) { std::filesystem::remove(t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileAccesser store(path);
        store.setKeyValue("coin", 999);
        c.block(tmp);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(storetest::readBytes(path), before);
        EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 5);
        c.unblock(tmp);
        // Once the obstacle is gone the same store saves.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 999);
        store.setKeyValue("coin", 5);
        ASSERT_TRUE(store.flush());
    }
}

TEST_F(FileAccesserTest, FailedWriteInAnUnwritableDirectory) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root; covered by the blocked-tmp cases";
    }
    FileAccesser store(path);
    store.setKeyValue("coin", 5);
    ASSERT_TRUE(store.flush());
    const auto before = storetest::readBytes(path);
    ::chmod(dir.path().c_str(), 0500);
    store.setKeyValue("coin", 6);
    EXPECT_FALSE(store.flush());
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(storetest::readBytes(path), before);
    EXPECT_FALSE(storetest::exists(store.tmppath()));
}

TEST_F(FileAccesserTest, InvalidUtf8IsSavedWithReplacementCharacters) {
    FileAccesser store(path);
    store.setKeyValue("name", std::string("a\xff"
                                          "b"));
    store.setKeyValue(std::string("k\xc3"), 1);
    ASSERT_TRUE(store.flush());

    FileAccesser fresh(path);
    EXPECT_EQ(fresh.getKeyValue("name", ""),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(fresh.getKeyValue("k\xEF\xBF\xBD", 0), 1);
}

}  // namespace
