#include "engine/store/StoreFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Common.h"

namespace StoreFile {

namespace {

bool renameThroughCommon(const std::string& from, const std::string& to) {
    return Common::renameFile(from, to);
}

SystemCalls& calls() {
    static SystemCalls c = realSystemCalls();
    return c;
}

// Owns a POSIX descriptor; close() reports the result so a failed close of the
// temporary file (data not on disk) is seen before the rename.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return calls().close(fd) == 0;
    }

private:
    int fd_;
};

void logErrno(const std::string& what, const std::string& path) {
    xlog("StoreFile: " + what + " " + path + ": " + std::strerror(errno));
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeTemporary(const std::string& tmppath, std::string_view data) {
    Fd fd(::open(tmppath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        logErrno("cannot create", tmppath);
        return false;
    }
    if (!writeAll(fd.get(), data)) {
        logErrno("cannot write", tmppath);
        return false;
    }
    if (calls().fsync(fd.get()) != 0) {
        logErrno("cannot sync", tmppath);
        return false;
    }
    if (!fd.close()) {
        logErrno("cannot close", tmppath);
        return false;
    }
    return true;
}

bool syncDirectory(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string dir = parent.empty() ? std::string(".") : parent.string();
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || calls().fsync(fd.get()) != 0) {
        logErrno("cannot sync directory", dir);
        return false;
    }
    return true;
}

}  // namespace

const SystemCalls& realSystemCalls() {
    static const SystemCalls real{::fsync, ::close, renameThroughCommon};
    return real;
}

bool rename(const std::string& from, const std::string& to) {
    return calls().rename(from, to);
}

void setSystemCallsForTesting(const SystemCalls& c) {
    calls() = c;
}

bool replaceDurably(const std::string& path, const std::string& tmppath, std::string_view data) {
    if (!writeTemporary(tmppath, data)) {
        ::unlink(tmppath.c_str());
        return false;
    }
    if (!calls().rename(tmppath, path)) {
        // The new data stays in the temporary file; the next write tries again.
        xlog("StoreFile: cannot move " + tmppath + " onto " + path);
        return false;
    }
    return syncDirectory(path);
}

}  // namespace StoreFile
