// Which entries may be unpacked, for the kinds a zip cannot carry as well
// (hard links, devices, pipes): each is refused whatever its path.

#include "platform/archive/ArchiveEntryRule.h"

#include <archive_entry.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One entry and the expected verdict. A null hardlink or symlink means that the field is left
// unset on the entry.
struct EntryCase {
    const char* path;
    unsigned type;
    const char* hardlink;
    const char* symlink;
    bool allowed;
};

// The rule looks at whole path components: "a..b/..c" passes because no component is exactly "..",
// while "a/.." is refused even though it stays inside the root. A backslash counts as a separator
// too, so "..\evil" is refused. The "hard" row has the type of a regular file, so the link field
// has to be checked as well as the type.
TEST(ArchiveEntryRule, OnlyFilesAndDirectoriesUnderRelativePaths) {
    const EntryCase cases[] = {
        {"data/level_1.mp", AE_IFREG, nullptr, nullptr, true},
        {"data/", AE_IFDIR, nullptr, nullptr, true},
        {"./scene/a.json", AE_IFREG, nullptr, nullptr, true},
        {"a..b/..c", AE_IFREG, nullptr, nullptr, true},
        {"..\\evil", AE_IFREG, nullptr, nullptr, false},
        {"../a", AE_IFREG, nullptr, nullptr, false},
        {"a/../../b", AE_IFREG, nullptr, nullptr, false},
        {"a/..", AE_IFDIR, nullptr, nullptr, false},
        {"/etc/passwd", AE_IFREG, nullptr, nullptr, false},
        {"", AE_IFREG, nullptr, nullptr, false},
        {"hard", AE_IFREG, "data/level_1.mp", nullptr, false},
        {"link", AE_IFLNK, nullptr, "/etc", false},
        {"tty", AE_IFCHR, nullptr, nullptr, false},
        {"disk", AE_IFBLK, nullptr, nullptr, false},
        {"pipe", AE_IFIFO, nullptr, nullptr, false},
        {"sock", AE_IFSOCK, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        // A fresh entry for each row keeps a link set by one row from carrying over into the next.
        // The deleter frees it with libarchive's own function.
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(),
                                                                        &archive_entry_free);
        archive_entry_set_pathname(e.get(), c.path);
        archive_entry_set_filetype(e.get(), c.type);
        if (c.hardlink) {
            archive_entry_set_hardlink(e.get(), c.hardlink);
        }
        if (c.symlink) {
            archive_entry_set_symlink(e.get(), c.symlink);
        }
        const auto refusal = platform::entryRefusal(e.get());
        // An empty optional means allowed; otherwise it holds the reason, which is printed if the
        // check fails.
        EXPECT_EQ(!refusal.has_value(), c.allowed) << c.path << " " << refusal.value_or("");
    }
}

}  // namespace
