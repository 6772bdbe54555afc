#pragma once
// Durable replacement of a small file: the data goes to a temporary file that
// is synced and closed before it is renamed onto the target, and the directory
// is synced after the rename, so a crash or a full disk never leaves a
// half-written target.

#include <string>
#include <string_view>

namespace StoreFile {

// Writes `data` to `tmppath` (replacing any file there), fsyncs and closes it,
// renames it onto `path` and fsyncs the directory. On a failed write the
// temporary file is removed and `path` is untouched. False (logged) on any
// failure.
bool replaceDurably(const std::string& path, const std::string& tmppath, std::string_view data);

// Moves a file with the rename below (Common::renameFile unless a test
// replaced it); false (logged by the mover) when it fails.
bool rename(const std::string& from, const std::string& to);

// The operating-system calls the write makes, replaceable so tests can make
// each step fail as a full disk, a failing device or a busy target would.
struct SystemCalls {
    int (*fsync)(int fd);
    int (*close)(int fd);
    bool (*rename)(const std::string& from, const std::string& to);
};
// The real calls (rename through Common::renameFile, the Android bridge included).
const SystemCalls& realSystemCalls();
// Tests: the calls to use from now on; realSystemCalls() restores them.
void setSystemCallsForTesting(const SystemCalls& calls);

}  // namespace StoreFile
