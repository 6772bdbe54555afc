// The whole game against a loopback log server: start-up reports the game's
// start, and the saved data is on disk when the game quits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "GameProcess.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "level/GameScene.h"
#include "platform/Director.h"
#include "platform/http/HttpClient.h"
#include "progression/map/MapScene.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "servers/LoopbackHttpServer.h"

namespace fs = std::filesystem;

namespace {

// A data root that is the built one with its settings pointing at `logHost`.
fs::path makeDataRoot(const fs::path& dir, const std::string& logHost) {
    // `dir` must hold no earlier "res" folder, since making a link that already exists throws.
    // Both tests therefore clear it first.
    fs::path root = dir / "res";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(HEXPOP_DATA_ROOT)) {
        // The settings get a real file of their own; a link would send the write below into the
        // built data root.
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

// Runs the real binary as a child process, while the log server listens in this one. The checks
// look at what the child sent and what it left on disk.
TEST(ReportRun, StartUpReportsAndQuitLeavesTheSavedData) {
    testservers::LoopbackHttpServer server;
    ASSERT_TRUE(server.isRunning());
    // Two servers alive at once cannot share a port, so the port keeps the folders of parallel
    // runs apart.
    fs::path dir =
        fs::temp_directory_path() / ("hexpop-reportrun-" + std::to_string(server.port()));
    fs::remove_all(dir);
    fs::path root = makeDataRoot(dir, "127.0.0.1:" + std::to_string(server.port()));
    fs::path writable = dir / "save";

    // The dummy drivers let SDL start without a screen or sound device. The output goes into
    // `dir`, which exists by now because the data root was made inside it.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + HEXPOP_BINARY +
                      " --headless --frames 120 --fixed-step --online --data-root " +
                      root.string() + " --writable-dir " + writable.string() + " > " +
                      (dir / "out.txt").string() + " 2>&1";
    // The call returns once the game has exited, so the files checked below are the ones left
    // after quitting.
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    auto report = server.waitForRequest("/report", std::chrono::seconds(5));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->method, "POST");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. The prefix is 5 characters long, hence the `substr(5)` that follows.
    ASSERT_EQ(report->body.rfind("info=", 0), 0u);
    // With exceptions off, malformed text yields a discarded value, which the object check turns
    // into an ordinary failure that prints the body.
    auto body = nlohmann::json::parse(report->body.substr(5), nullptr, false);
    ASSERT_TRUE(body.is_object()) << report->body;
    EXPECT_NE(report->body.find("GameStarted"), std::string::npos) << report->body;

    EXPECT_TRUE(fs::exists(writable / "GameConfig.json"));
    EXPECT_FALSE(fs::exists(writable / "GameConfig.json.tmp"));
    // Removing the tree deletes the links themselves and leaves the built data they point to
    // alone.
    fs::remove_all(dir);
}

// Here the game runs inside the test process, so the test can seed its saved data, step its frames
// and look into its report cache.
TEST(ReportRun, EnteringTheMapSendsTheCachedReportsAsOneBatch) {
    testservers::LoopbackHttpServer server;
    ASSERT_TRUE(server.isRunning());
    server.setReply("/report", testservers::ServerReply::text("ok"));
    fs::path dir = fs::temp_directory_path() / ("hexpop-mapbatch-" + std::to_string(server.port()));
    fs::remove_all(dir);
    fs::path root = makeDataRoot(dir, "127.0.0.1:" + std::to_string(server.port()));

    DesktopOptions options;
    options.headless = true;
    options.fixedStep = true;
    options.dataRoot = root.string();
    options.writableDir = (dir / "save").string();
    options.online = true;
    // Reports an earlier run left in the saved data.
    fs::create_directories(options.writableDir);
    UserDefault::resetForTesting(options.writableDir);
    DataHelper::setCachedLog(
        nlohmann::json::array({{{"event", "cached-one"}}, {{"event", "cached-two"}}}));
    // The two entries must be on disk before the game starts, as they would be after an earlier
    // run.
    ASSERT_TRUE(DataHelper::flush());
    ASSERT_TRUE(gameprocess::start(options));

    auto& director = platform::Director::getInstance();
    for (int frame = 0; frame < 3; ++frame) {
        director.runFrame(1.0 / 60);  // start-up ends in the start scene
    }
    Helper::enterMapScene();
    std::optional<testservers::RecordedRequest> batch;
    for (int frame = 0; frame < 600 && !batch; ++frame) {
        director.runFrame(1.0 / 60);
        for (const auto& r : server.requests()) {
            // Other reports, such as the one for the game's start, may reach the server too, so
            // the batch is picked out by its quoted type and not by its position.
            if (r.body.find("\"batch\"") != std::string::npos) {
                batch = r;
            }
        }
        if (!batch) {
            // The pause gives the server real time to receive: 600 frames at 2 ms or more are at
            // least 1.2 s.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ASSERT_TRUE(batch);
    auto body = nlohmann::json::parse(batch->body.substr(5), nullptr, false);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body["type"], "batch");
    ASSERT_TRUE(body["content"].is_array());
    // The two seeded entries are the minimum, as reports cached during this run may travel in the
    // same batch.
    EXPECT_GE(body["content"].size(), 2u);
    // Once the server took the batch, what it carried leaves the cache.
    for (int frame = 0; frame < 300 && !UserReport::cachedReports().empty(); ++frame) {
        // The server's reply has to get back to the game before the cache empties, so frames and
        // real time go on for up to 300 rounds.
        director.runFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(UserReport::cachedReports().empty());

    // The game is stopped before its data root and save folder are deleted.
    gameprocess::stop();
    fs::remove_all(dir);
}

}  // namespace
