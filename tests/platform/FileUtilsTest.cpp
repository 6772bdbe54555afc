/*
 * Exercises file lookup, whole-file reads, renames and the writable directory on real files in a
 * scratch tree. A relative name is tried against the search paths in order, each taken under the
 * data root unless it is absolute, and the first existing file wins. Names that come from data
 * files pass a stricter check first, which plain reads skip. Missing or refused files give an
 * empty optional or an empty path, not an exception.
 */
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {
namespace fs = std::filesystem;

// A scratch data root (with a sibling outside it) removed after each test.
class FileUtilsTest : public ::testing::Test {
protected:
    // The root lies one level below base, so tests can place files beside it and try to reach
    // them. It is set with a trailing slash on purpose, for the default path test.
    void SetUp() override {
        base = fs::temp_directory_path() /
               ("hexpop-fileutils-" + std::to_string(std::random_device{}()));
        fs::create_directories(base / "root");
        root = (base / "root").string();
        files.setDataRoot(root + "/");
    }
    void TearDown() override {
        // The error_code overload doesn't throw when removal fails, so cleaning up can't fail a
        // test.
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    // Creates the parent directories first, since an ofstream doesn't. Binary mode keeps the bytes
    // as given.
    void write(const fs::path& path, const std::string& content) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    fs::path base;
    std::string root;
    FileUtils files;
};

TEST_F(FileUtilsTest, DefaultSearchPathIsTheDataRoot) {
    EXPECT_EQ(files.getDataRoot(), root);  // trailing '/' dropped
    // The single empty entry stands for the root itself.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{""}));
    write(base / "root/data/a.json", "{}");
    EXPECT_EQ(files.fullPathForFilename("data/a.json"), root + "/data/a.json");
    EXPECT_TRUE(files.isFileExist("data/a.json"));
    EXPECT_FALSE(files.isFileExist("data"));  // a directory is not a file
    EXPECT_FALSE(files.isFileExist("data/missing.json"));
    EXPECT_EQ(files.fullPathForFilename(""), "");
}

// The same name lies in several directories with different content, so the text read tells which
// entry won. With the list "head/", "", "tail" the answer is "head"; without "head/" it is "root",
// as the empty entry comes before "tail".
TEST_F(FileUtilsTest, SearchPathOrderDecidesWhichFileIsFound) {
    write(base / "root/f.txt", "root");
    write(base / "root/tail/f.txt", "tail");
    write(base / "root/head/f.txt", "head");
    write(base / "root/tail/only-tail.txt", "only");
    write(base / "outside/f.txt", "outside");

    files.addSearchPath("tail");
    files.addSearchPath("head/", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"head/", "", "tail"}));
    EXPECT_EQ(files.getDataFromFile("f.txt"), "head");
    EXPECT_EQ(files.getDataFromFile("only-tail.txt"), "only");

    files.removeSearchPath("head/");
    EXPECT_EQ(files.getDataFromFile("f.txt"), "root");

    const std::string outside = (base / "outside").string();
    files.addSearchPath(outside, true);  // absolute entries are used as they are
    files.addSearchPath("tail", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"tail", outside, "", "tail"}));
    EXPECT_EQ(files.getDataFromFile("f.txt"), "tail");
    // Takes out the first and the last of the four entries and leaves the outside directory ahead
    // of the root.
    files.removeSearchPath("tail");  // every equal entry
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{outside, ""}));
    EXPECT_EQ(files.getDataFromFile("f.txt"), "outside");

    files.resetSearchPaths();
    EXPECT_EQ(files.getDataFromFile("f.txt"), "root");
    EXPECT_EQ(files.getDataFromFile("only-tail.txt"), std::nullopt);
}

TEST_F(FileUtilsTest, ReadsWholeBinaryFiles) {
    // The explicit length keeps the zero byte and what follows; without it the string would end
    // after "a".
    const std::string bytes("a\0b\xff\n\r", 6);
    write(base / "root/bin.dat", bytes);
    EXPECT_EQ(files.getDataFromFile("bin.dat"), bytes);
    EXPECT_EQ(FileUtils::getFileSize(root + "/bin.dat"), 6u);
    write(base / "root/empty", "");
    // An empty file gives an empty string, which differs from the nullopt given for a missing one.
    EXPECT_EQ(files.getDataFromFile("empty"), "");
    // An absolute name is used as it is.
    EXPECT_EQ(files.getDataFromFile(root + "/bin.dat"), bytes);
    EXPECT_EQ(FileUtils::readWholeFile(root + "/nope"), std::nullopt);
    EXPECT_EQ(FileUtils::getFileSize(root + "/nope"), std::nullopt);
}

TEST_F(FileUtilsTest, FilesAboveTheCapAreRefused) {
    const fs::path big = base / "root/big.bin";
    write(big, "");
    // One byte past the limit, the smallest size that must be refused.
    fs::resize_file(big, FileUtils::kMaxFileSize + 1);  // sparse: nothing is written
    testing::internal::CaptureStdout();
    EXPECT_EQ(files.getDataFromFile("big.bin"), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FileUtils: "), std::string::npos);
}

// Only a whole ".." part counts, so "a..b/c" and "..a" pass. "data/.." is refused although it
// stays in the root, and the backslash and zero byte cases are refused too.
TEST_F(FileUtilsTest, UnsafeDataNamesAreRefused) {
    struct Case {
        std::string name;
        bool safe;
    };
    const std::vector<Case> cases = {
        {"data/a.json", true},
        {"a..b/c", true},
        {"..a", true},
        {"./a", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../secret", false},
        {"data/../../secret", false},
        {"data/..", false},
        {"data\\..\\x", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::isSafeDataName(c.name), c.safe) << c.name;
    }

    write(base / "secret", "secret");
    write(base / "root/ok.txt", "ok");
    // Plain reads may leave the root; names from data files may not.
    EXPECT_EQ(files.getDataFromFile("../secret"), "secret");
    // One capture spans both refusals: a climbing name and an absolute one.
    testing::internal::CaptureStdout();
    EXPECT_EQ(files.getDataFromDataName("../secret"), std::nullopt);
    EXPECT_EQ(files.fullPathForDataName((base / "secret").string()), "");
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_NE(logged.find("FileUtils: refused unsafe name"), std::string::npos);
    EXPECT_EQ(files.getDataFromDataName("ok.txt"), "ok");
    EXPECT_EQ(files.fullPathForDataName("ok.txt"), root + "/ok.txt");
}

TEST_F(FileUtilsTest, RenameReplacesTheTargetAndReportsFailure) {
    const std::string from = root + "/a.tmp", to = root + "/a";
    write(from, "new");
    write(to, "old content");
    EXPECT_TRUE(FileUtils::renameFile(from, to));
    EXPECT_FALSE(FileUtils::fileExists(from));
    EXPECT_EQ(FileUtils::readWholeFile(to), "new");
    // The old content was 11 bytes long, so a size of 3 shows that nothing of it is left behind.
    EXPECT_EQ(FileUtils::getFileSize(to), 3u);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(FileUtils::renameFile(root + "/missing", to));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("FileUtils: "), std::string::npos);
    // A failed rename leaves the target as it was.
    EXPECT_EQ(FileUtils::readWholeFile(to), "new");
}

TEST_F(FileUtilsTest, WritablePath) {
    const fs::path dir = base / "w/deep/er";
    files.setWritablePath(dir.string());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(files.getWritablePath(), dir.string() + "/");

    // The default comes from SDL's per-user directory, pointed here for the test.
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
    // A new object is needed, as files already has a writable path set. The environment is put
    // back before the first ASSERT, so a failure can't leave it changed for later tests.
    FileUtils fresh;
    const std::string path = fresh.getWritablePath();
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    // rfind with start 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(path.rfind((base / "xdg").string(), 0), 0u) << path;
}

}  // namespace
}  // namespace platform
