#pragma once
// What the whole-game tests share: a fresh working directory per test, and
// the replay file of touches that plays a level's shots.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace replayscript {

struct Shot {
    double x, y;  // window points, y down, on a 540 x 960 window
};

// An empty "<tmp>/hexpop-<kind>-<pid>-<test name>" with a "w" folder inside.
inline std::filesystem::path freshRunDir(const std::string& kind) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() /
                         ("hexpop-" + kind + "-" + std::to_string(::getpid()) + "-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "w");
    return dir;
}

// One touch per shot, 2 s apart from 3 s on (after the go banner).
inline void writeReplay(const std::filesystem::path& file, const std::vector<Shot>& shots) {
    nlohmann::json list = nlohmann::json::array();
    double t = 3.0;
    for (const Shot& s : shots) {
        list.push_back({{"t", t}, {"phase", "began"}, {"x", s.x}, {"y", s.y}});
        list.push_back({{"t", t + 0.05}, {"phase", "ended"}, {"x", s.x}, {"y", s.y}});
        t += 2.0;
    }
    std::ofstream(file) << list.dump();
}

}  // namespace replayscript
