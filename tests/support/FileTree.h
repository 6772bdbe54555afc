#pragma once
// Reading back what a test left on disk: a whole file, and every path below a
// directory (to show that nothing appeared where it must not).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace support {

// The whole file, or empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every path below `dir`, relative to it; empty when `dir` does not exist.
inline std::set<std::string> treeOf(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        names.insert(fs::relative(it->path(), dir).string());
    }
    return names;
}

}  // namespace support
