// Unpacking real zip archives made by the test: the files arrive with their
// relative paths, and every hostile archive leaves the destination as it was
// and nothing beside it.

#include "platform/archive/ArchiveExtractor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/FileTree.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;
using platform::ArchiveFailure;
using support::ZipBuilder;

using support::readFile;
using support::treeOf;

// Gives each test its own writable directory and a destination in it that does not exist yet, so
// the unpacker has to create it.
class ArchiveExtractorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One level below the temporary directory, so that files escaping upwards land where the
        // tests can still look for them.
        root = fs::path(dir.path()) / "writable";
        fs::create_directories(root);
        // Ends with a slash here; the linked directory test passes a destination without one.
        dest = (root / "pkg").string() + "/";
    }

    TempDir dir;
    fs::path root;
    std::string dest;
};

TEST_F(ArchiveExtractorTest, FilesArriveWithTheirRelativePathsAndNoArchivePermissions) {
    const std::string zip = ZipBuilder()
                                .dir("data/")
                                .file("data/level_1.mp", std::string("\x81\xa1k\x01", 4))
                                .file("scene/deep/more/WorldScene.json", "{}")
                                .file("empty.txt", "")
                                .bytes();
    ASSERT_FALSE(zip.empty());
    const auto result = platform::unpackArchiveFromMemory(zip, dest, true);
    ASSERT_TRUE(result.ok()) << result.error;
    // Directory entries are not counted, and the bytes are unpacked sizes: 4 + 2 + 0 = 6.
    EXPECT_EQ(result.files, 3u);
    EXPECT_EQ(result.bytes, 6u);
    EXPECT_EQ(readFile(root / "pkg/data/level_1.mp"), std::string("\x81\xa1k\x01", 4));
    // The archive has no entries for scene/deep/more, so the missing parents must be made along
    // the way.
    EXPECT_EQ(readFile(root / "pkg/scene/deep/more/WorldScene.json"), "{}");
    EXPECT_TRUE(fs::is_regular_file(root / "pkg/empty.txt"));
    // The archive asked for set-uid 04755: files come out plain.
    struct stat st {};
    ASSERT_EQ(::stat((root / "pkg/data/level_1.mp").c_str(), &st), 0);
    // 07000 covers the set-uid, set-gid and sticky bits, and 0111 the execute bits for owner,
    // group and others.
    EXPECT_EQ(st.st_mode & 07000, 0u);
    EXPECT_EQ(st.st_mode & 0111, 0u);
    // Nothing but the destination beside it.
    EXPECT_EQ(treeOf(root).count("pkg"), 1u);
    for (const auto& name : treeOf(root)) {
        // Each name must start with "pkg", so a working directory such as ".pkg.unpack-1-0" left
        // behind would fail here.
        EXPECT_EQ(name.rfind("pkg", 0), 0u) << name;
    }
}

TEST_F(ArchiveExtractorTest, AFileArchiveUnpacksLikeOneInMemory) {
    const std::string file = (root / "pkg.zip").string();
    ZipBuilder().file("data/a.json", "[1]").writeTo(file);
    const auto result = platform::unpackArchive(file, dest, true);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(readFile(root / "pkg/data/a.json"), "[1]");

    // A missing archive is reported as Unreadable and, even with replacing allowed, the package
    // already in place stays.
    const auto missing = platform::unpackArchive((root / "none.zip").string(), dest, true);
    EXPECT_EQ(missing.failure, ArchiveFailure::Unreadable);
    EXPECT_EQ(readFile(root / "pkg/data/a.json"), "[1]");
}

struct HostileCase {
    const char* what;
    // A function rather than ready bytes, because some archives must name the outside directory,
    // whose path is known only at run time.
    std::function<std::string(const fs::path& outside)> zip;
    ArchiveFailure failure;
};

TEST_F(ArchiveExtractorTest, AHostileArchiveChangesNothing) {
    // An older package stands at the destination; every case must leave it.
    ASSERT_TRUE(
        platform::unpackArchiveFromMemory(ZipBuilder().file("old.txt", "old").bytes(), dest, true)
            .ok());
    // A real directory beside the writable one, used as the target of the absolute path and of the
    // links. It must still be empty after each case.
    const fs::path outside = fs::path(dir.path()) / "outside";
    fs::create_directories(outside);

    const HostileCase cases[] = {
        {"traversal",
         [](const fs::path&) {
             // The good entry comes first, so an unpacker that wrote straight into the destination
             // would leave good.txt behind before it met the bad one.
             return ZipBuilder().file("good.txt", "g").file("../evil.txt", "x").bytes();
         },
         ArchiveFailure::RefusedEntry},
        {"traversal inside a path",
         [](const fs::path&) {
             // Seen from pkg, "a/.." cancels out, the next two ".." climb past the writable
             // directory, and the rest names the outside directory, which really exists.
             return ZipBuilder().file("a/../../../outside/evil.txt", "x").bytes();
         },
         ArchiveFailure::RefusedEntry},
        {"absolute path",
         [](const fs::path& out) {
             return ZipBuilder()
                 .file("good.txt", "g")
                 .file((out / "abs.txt").string(), "x")
                 .bytes();
         },
         ArchiveFailure::RefusedEntry},
        {"symbolic link",
         [](const fs::path& out) { return ZipBuilder().symlink("link", out.string()).bytes(); },
         ArchiveFailure::RefusedEntry},
        {"file through a link",
         [](const fs::path& out) {
             // If the link were created first, the second entry would have a harmless relative
             // path and still be written outside.
             return ZipBuilder().symlink("link", out.string()).file("link/evil.txt", "x").bytes();
         },
         ArchiveFailure::RefusedEntry},
        {"one name twice",
         [](const fs::path&) { return ZipBuilder().file("a.txt", "1").file("a.txt", "2").bytes(); },
         ArchiveFailure::RefusedEntry},
        {"a file where a directory goes",
         [](const fs::path&) { return ZipBuilder().file("a", "1").file("a/b.txt", "2").bytes(); },
         ArchiveFailure::RefusedEntry},
        {"not a zip", [](const fs::path&) { return std::string("{\"IsAvailable\": true}"); },
         ArchiveFailure::Unreadable},
        {"nothing at all", [](const fs::path&) { return std::string(); },
         ArchiveFailure::Unreadable},
        {"cut short",
         [](const fs::path&) {
             // A zip keeps its index at the end, so the first half has lost it.
             std::string zip = ZipBuilder().file("a.txt", std::string(5000, 'a')).bytes();
             return zip.substr(0, zip.size() / 2);
         },
         ArchiveFailure::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = platform::unpackArchiveFromMemory(c.zip(outside), dest, true);
        EXPECT_EQ(result.failure, c.failure) << result.error;
        EXPECT_FALSE(result.error.empty());
        // The cases share one destination, so any change made by one would also show up in the
        // cases after it.
        EXPECT_EQ(treeOf(root / "pkg"), std::set<std::string>{"old.txt"});
        EXPECT_EQ(readFile(root / "pkg/old.txt"), "old");
        // The exact listing also rules out working directories left beside the package, and a
        // "../evil.txt" written one level up.
        EXPECT_EQ(treeOf(root), (std::set<std::string>{"pkg", "pkg/old.txt"}));
        EXPECT_TRUE(treeOf(outside).empty());
        // Covers the level above the writable directory, which the two listings do not include.
        EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "evil.txt"));
    }
}

TEST_F(ArchiveExtractorTest, ReplacingSwapsTheWholeDirectory) {
    ASSERT_TRUE(
        platform::unpackArchiveFromMemory(ZipBuilder().file("old.txt", "old").bytes(), dest, true)
            .ok());
    const std::string next = ZipBuilder().file("new.txt", "new").bytes();

    // Without leave to replace, an existing destination is a failure of its own kind, and the old
    // package stays whole.
    const auto kept = platform::unpackArchiveFromMemory(next, dest, false);
    EXPECT_EQ(kept.failure, ArchiveFailure::DestinationTaken);
    EXPECT_EQ(treeOf(root / "pkg"), std::set<std::string>{"old.txt"});

    const auto replaced = platform::unpackArchiveFromMemory(next, dest, true);
    ASSERT_TRUE(replaced.ok()) << replaced.error;
    // old.txt is gone: the new package takes the place of the old directory and is not merged into
    // it.
    EXPECT_EQ(treeOf(root), (std::set<std::string>{"pkg", "pkg/new.txt"}));
}

// Working directories carry the destination's name, as in ".pkg.unpack-" and ".pkg.old-".
// Unpacking to pkg clears its own leftovers, even one with content, but leaves those of another
// package, which could still be in use.
TEST_F(ArchiveExtractorTest, LeftoversOfAnInterruptedRunAreCleared) {
    fs::create_directories(root / ".pkg.unpack-1-0/data");
    fs::create_directories(root / ".pkg.old-1-1");
    fs::create_directories(root / ".other.unpack-1-0");
    ASSERT_TRUE(
        platform::unpackArchiveFromMemory(ZipBuilder().file("a.txt", "a").bytes(), dest, true)
            .ok());
    EXPECT_EQ(treeOf(root), (std::set<std::string>{".other.unpack-1-0", "pkg", "pkg/a.txt"}));
}

TEST_F(ArchiveExtractorTest, LimitsRefuseTheWholeArchive) {
    platform::ArchiveLimits fewEntries;
    // One less than the three entries of the archive, which are far too small to reach a limit on
    // bytes.
    fewEntries.maxEntries = 2;
    const std::string three = ZipBuilder().file("a", "1").file("b", "2").file("c", "3").bytes();
    EXPECT_EQ(platform::unpackArchiveFromMemory(three, dest, true, fewEntries).failure,
              ArchiveFailure::TooLarge);

    platform::ArchiveLimits fewBytes;
    fewBytes.maxTotalBytes = 1000;
    // Compresses to a few bytes, unpacks past the cap.
    const std::string bomb = ZipBuilder().file("zeros", std::string(100'000, '\0')).bytes();
    // Makes sure that the archive itself is below the cap, so the refusal can only come from the
    // 100,000 unpacked bytes and not from the size of the input.
    ASSERT_LT(bomb.size(), 1000u);
    EXPECT_EQ(platform::unpackArchiveFromMemory(bomb, dest, true, fewBytes).failure,
              ArchiveFailure::TooLarge);
    // Neither refused archive may leave a destination or a partly filled working directory.
    EXPECT_TRUE(treeOf(root).empty());
}

TEST_F(ArchiveExtractorTest, ADestinationReachedThroughALinkedDirectoryUnpacks) {
    // The writable directory itself may sit behind a link (a home directory
    // moved elsewhere); only links inside the archive are refused.
    const fs::path linked = fs::path(dir.path()) / "linked";
    fs::create_directory_symlink(root, linked);
    const auto result = platform::unpackArchiveFromMemory(ZipBuilder().file("a.txt", "a").bytes(),
                                                          (linked / "pkg").string(), true);
    ASSERT_TRUE(result.ok()) << result.error;
    // Read through the real path, which shows that the files went to the directory behind the
    // link.
    EXPECT_EQ(readFile(root / "pkg/a.txt"), "a");
}

}  // namespace
