#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/StoreTestFiles.h"
#include "engine/store/FileAccesser.h"
#include "engine/store/StoreFileWrite.h"
#include "platform/FileUtils.h"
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

// A second damaged store is set aside under a name of its own: the first
// one stays for inspection.
TEST_F(FileAccesserTest, EachDamagedStoreIsKeptUnderItsOwnName) {
    storetest::writeBytes(path, "first damage");
    FileAccesser(path).lazyLoadFile();
    storetest::writeBytes(path, "second damage");
    FileAccesser(path).lazyLoadFile();
    EXPECT_EQ(storetest::readBytes(path + ".bad"), "first damage");
    EXPECT_EQ(storetest::readBytes(path + ".1.bad"), "second damage");
    EXPECT_FALSE(storetest::exists(path));
}

// A store that exists but cannot be read now is not damaged: the file stays
// as it is and nothing this run overwrites it with an empty store.
TEST_F(FileAccesserTest, AStoreThatCannotBeReadNowIsLeftAndNeverOverwritten) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        // Reading fails (here: the name is a directory; on a device, a
        // permission or a passing I/O error).
        {"read error", [](const std::string& p) { std::filesystem::create_directory(p); }},
        // Larger than the reader takes (a store that grew without bound).
        {"too large",
         [](const std::string& p) {
             storetest::writeBytes(p, "x");
             std::filesystem::resize_file(p, platform::FileUtils::kMaxFileSize + 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path);
        c.make(path);
        const auto status = std::filesystem::status(path);
        const auto size = std::filesystem::is_regular_file(status)
                              ? std::filesystem::file_size(path)
                              : std::uintmax_t(0);

        FileAccesser store(path);
        EXPECT_EQ(store.getKeyValue("coin", -1), -1);
        EXPECT_FALSE(store.writable());
        store.setKeyValue("coin", 1);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.flush());  // refused for the whole run

        EXPECT_EQ(std::filesystem::status(path).type(), status.type());
        if (size > 0) {
            EXPECT_EQ(std::filesystem::file_size(path), size);
        }
        EXPECT_FALSE(storetest::exists(path + ".bad"));
        EXPECT_FALSE(storetest::exists(store.tmppath()));
    }
    std::filesystem::remove_all(path);
}

// Nothing is written that the reader would refuse: a store past the size
// cap keeps its last good file.
TEST_F(FileAccesserTest, AStoreTooLargeToReadBackIsNotWritten) {
    {
        FileAccesser store(path);
        store.setKeyValue("coin", 5);
        ASSERT_TRUE(store.flush());
    }
    const auto before = storetest::readBytes(path);
    FileAccesser store(path);
    store.setKeyValue("huge", std::string(platform::FileUtils::kMaxFileSize, 'a'));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(storetest::readBytes(path), before);
    // Once back under the cap it saves again.
    store.setKeyValue("huge", nullptr);
    store.setKeyValue("coin", 6);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 6);
}

// A temporary file left longer than the new save by an earlier cut-off
// write is replaced whole, not overwritten at its start.
TEST_F(FileAccesserTest, AStaleLongerTemporaryFileIsReplacedWhole) {
    FileAccesser store(path);
    storetest::writeBytes(store.tmppath(), std::string(4096, '\x7f'));
    store.setKeyValue("coin", 7);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(fileObject(), json({{"coin", 7}}));
    EXPECT_EQ(storetest::readBytes(path)->size(), json({{"coin", 7}}).dump().size());
}

// Each step of the durable write can fail; the old file then stays, and the
// same store saves once the obstacle is gone.
class StoreWriteFailureTest : public FileAccesserTest {
protected:
    void TearDown() override { StoreFile::setSystemCallsForTesting(StoreFile::realSystemCalls()); }

    static inline int syncCalls = 0;
    static inline int failingSync = 0;  // the n-th fsync fails (1: the file, 2: the directory)
    static int countedSync(int fd) {
        return ++syncCalls == failingSync ? (errno = EIO, -1) : ::fsync(fd);
    }
    static int failingClose(int fd) {
        ::close(fd);
        errno = EIO;
        return -1;
    }
    static bool failingRename(const std::string&, const std::string&) { return false; }
};

TEST_F(StoreWriteFailureTest, SyncCloseAndRenameFailuresKeepTheOldFile) {
    {
        FileAccesser store(path);
        store.setKeyValue("coin", 5);
        ASSERT_TRUE(store.flush());
    }
    const auto before = storetest::readBytes(path);
    struct Case {
        const char* what;
        StoreFile::SystemCalls calls;
        bool tmpKept;  // the new data waits in the temporary file
    };
    const auto& real = StoreFile::realSystemCalls();
    const Case cases[] = {
        {"sync of the file fails", {countedSync, real.close, real.rename}, false},
        {"close fails", {real.fsync, failingClose, real.rename}, false},
        {"rename fails", {real.fsync, real.close, failingRename}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        syncCalls = 0;
        failingSync = 1;
        StoreFile::setSystemCallsForTesting(c.calls);
        FileAccesser store(path);
        store.setKeyValue("coin", 999);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(storetest::readBytes(path), before);
        EXPECT_EQ(storetest::exists(store.tmppath()), c.tmpKept);

        StoreFile::setSystemCallsForTesting(real);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 999);
        EXPECT_FALSE(storetest::exists(store.tmppath()));
        store.setKeyValue("coin", 5);
        ASSERT_TRUE(store.flush());
    }
}

// The directory sync comes after the rename: the new file is in place, but
// the save is not known to be on disk, so the flush says so.
TEST_F(StoreWriteFailureTest, AFailedDirectorySyncIsReported) {
    const auto& real = StoreFile::realSystemCalls();
    syncCalls = 0;
    failingSync = 2;
    StoreFile::setSystemCallsForTesting({countedSync, real.close, real.rename});
    FileAccesser store(path);
    store.setKeyValue("coin", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(FileAccesser(path).getKeyValue("coin", 0), 3);
}

// A damaged store that cannot be moved aside is not overwritten either.
TEST_F(StoreWriteFailureTest, ADamagedStoreThatCannotBeMovedAsideIsNotOverwritten) {
    storetest::writeBytes(path, "damaged");
    const auto& real = StoreFile::realSystemCalls();
    StoreFile::setSystemCallsForTesting({real.fsync, real.close, failingRename});
    FileAccesser store(path);
    EXPECT_EQ(store.getKeyValue("coin", -1), -1);
    StoreFile::setSystemCallsForTesting(real);
    store.setKeyValue("coin", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(storetest::readBytes(path), "damaged");
    EXPECT_FALSE(storetest::exists(path + ".bad"));
}

}  // namespace
