// Feeds arbitrary bytes to what a level package exchange takes from the
// strategy server: the reply's decoding and decision (first byte even) and the
// unpacking of a package archive (first byte odd). No input may crash, hang
// or leak, and no archive may leave anything beside its destination: the
// target aborts when a file appears outside the package directory or a
// staging directory is left behind.
//
//   package_fuzz CORPUS_DIR [SEED_DIR...]
//
// Seeds: a few replies of the strategy server and small zip archives.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/archive/ArchiveExtractor.h"
#include "progression/package/PackageReply.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratch() {
    static const fs::path dir = [] {
        char pattern[] = "/tmp/hexpop-package-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr) {
            std::perror("package_fuzz: mkdtemp");
            std::abort();
        }
        return fs::path(made);
    }();
    return dir;
}

void unpack(std::string_view bytes) {
    platform::ArchiveLimits limits;
    limits.maxEntries = 64;
    limits.maxTotalBytes = 1 << 20;
    const fs::path dest = scratch() / "pkg";
    platform::unpackArchiveFromMemory(bytes, dest.string() + "/", true, limits);
    for (const auto& entry : fs::directory_iterator(scratch())) {
        if (entry.path() != dest) {
            std::fprintf(stderr, "package_fuzz: %s left outside the package\n",
                         entry.path().c_str());
            std::abort();
        }
    }
    std::error_code ec;
    fs::remove_all(dest, ec);
}

void decide(std::string_view bytes) {
    if (auto reply = PackageReply::decode(std::string(bytes))) {
        PackageReply::decide(*reply);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch();
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(scratch(), ec);
    });
    // The decoders log every refusal; keep the fuzzer's own output readable.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::perror("package_fuzz: /dev/null");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        unpack(rest);
    } else {
        decide(rest);
    }
    return 0;
}
