// The whole game against a loopback log server: start-up reports the game's
// start, and the saved data is on disk when the game quits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "servers/LoopbackHttpServer.h"

namespace fs = std::filesystem;

namespace {

// A data root that is the built one with its settings pointing at `logHost`.
fs::path makeDataRoot(const fs::path& dir, const std::string& logHost) {
    fs::path root = dir / "res";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(HEXPOP_DATA_ROOT)) {
        if (entry.path().filename() != "setup.json") {
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
    }
    std::ifstream in(fs::path(HEXPOP_DATA_ROOT) / "setup.json");
    nlohmann::json setup = nlohmann::json::parse(in);
    setup["LogServer"] = logHost;
    std::ofstream(root / "setup.json") << setup.dump(2);
    return root;
}

TEST(ReportRun, StartUpReportsAndQuitLeavesTheSavedData) {
    testservers::LoopbackHttpServer server;
    ASSERT_TRUE(server.isRunning());
    fs::path dir =
        fs::temp_directory_path() / ("hexpop-reportrun-" + std::to_string(server.port()));
    fs::remove_all(dir);
    fs::path root = makeDataRoot(dir, "127.0.0.1:" + std::to_string(server.port()));
    fs::path writable = dir / "save";

    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + HEXPOP_BINARY +
                      " --headless --frames 120 --fixed-step --online --data-root " +
                      root.string() + " --writable-dir " + writable.string() + " > " +
                      (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    auto report = server.waitForRequest("/report", std::chrono::seconds(5));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->method, "POST");
    ASSERT_EQ(report->body.rfind("info=", 0), 0u);
    auto body = nlohmann::json::parse(report->body.substr(5), nullptr, false);
    ASSERT_TRUE(body.is_object()) << report->body;
    EXPECT_NE(report->body.find("GameStarted"), std::string::npos) << report->body;

    EXPECT_TRUE(fs::exists(writable / "GameConfig.json"));
    EXPECT_FALSE(fs::exists(writable / "GameConfig.json.tmp"));
    fs::remove_all(dir);
}

}  // namespace
