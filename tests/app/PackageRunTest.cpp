// The whole game, brought up in this process as the binary does it, against a
// loopback strategy server: entering the map installs a level package whose
// level file the next level load uses, while the settings, the social test
// file and the saved data never come from it; a remembered package directory
// that has vanished is forgotten at start-up; and an editor build hosts the
// map and level screens in the desktop host scene.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DesktopOptions.h"
#include "DialogRunFixture.h"
#include "Startup.h"
#include "engine/core/Globals.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "level/GameScene.h"
#include "level/LevelConfigUtil.h"
#include "online/social/Social.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/crypto/Digest.h"
#include "platform/http/HttpClient.h"
#include "progression/desktop/DesktopScene.h"
#include "progression/map/MapScene.h"
#include "progression/package/AssetManager.h"
#include "servers/LoopbackHttpServer.h"
#include "support/FileTree.h"
#include "support/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testservers::ServerReply;

using support::readFile;

// The whole game as the dialog runs bring it up, but online and from the
// start scene.
class PackageRun : public dialogrun::DialogRun {
protected:
    // A fatal assertion in SetUp makes gtest skip the test body but still run TearDown. `dir`
    // comes from the base fixture, so it is read only after the base set-up has run.
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        DialogRun::SetUp();
        writable = dir / "w";
    }

    // The game lives in process-wide objects, so what one test leaves there would reach the next
    // one. `isEditor` is a plain global that the editor test switches on; left on, later tests
    // would start as an editor build.
    void TearDown() override {
        isEditor = false;
        platform::HttpClient::purge();
        AssetManager::resetForTesting();
        DesktopScene::purge();
        Social::resetForTesting();
        platform::FileUtils::getInstance().setWritablePath("");
        DialogRun::TearDown();
    }

    // The built data root with "StracyServer" pointing at the loopback server.
    fs::path shippedRoot() {
        const fs::path root = dir / "res";
        // A test may start the game more than once. Creating the links a second time would throw
        // because they already exist, so a root that is there is used as it stands.
        if (fs::exists(root)) {
            return root;
        }
        fs::create_directories(root);
        for (const auto& e : fs::directory_iterator(HEXPOP_DATA_ROOT)) {
            // The settings file must not be linked: writing through the link further down would
            // change the built data root itself.
            if (e.path().filename() != "setup.json") {
                fs::create_directory_symlink(e.path(), root / e.path().filename());
            }
        }
        json setup = json::parse(readFile(fs::path(HEXPOP_DATA_ROOT) / "setup.json"));
        setup["StracyServer"] = host();
        setup["LogServer"] = "";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game reads it.
        std::ofstream(root / "setup.json") << setup.dump(2);
        return root;
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(server.port()); }

    // Brings the game up on the shipped root and the writable folder. It can be called again
    // within a test, provided the scenes and the director of the earlier start were purged first.
    void startOnline() {
        DesktopOptions o;
        o.headless = true;
        o.fixedStep = true;
        o.seed = 3;
        o.dataRoot = shippedRoot().string();
        o.writableDir = writable.string();
        o.online = true;
        // Settings, saved data and package state outlive a start, so they are dropped first. The
        // store is pointed at the same folder as before, which lets a value saved there earlier,
        // such as a remembered search path, take part in this start.
        GameSetup::resetForTesting();
        UserDefault::resetForTesting(writable.string() + "/");
        UserReport::resetForTesting();
        LevelConfigUtil::reset();
        AssetManager::resetForTesting();
        ASSERT_TRUE(Startup::start(o));
        frames(5);
    }

    // The divisor is a double on purpose: 5 frames give about 0.083 s, where whole-number division
    // would give 0.
    static void frames(int n) { seconds(n / 60.0); }
    // Frames (and real time, for the server) until `done` holds.
    static bool framesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the clock, so one that already holds returns true without
        // running a frame. The limit is 5 s of real time, however much game time passes.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            frames(1);
            // Frames advance game time much faster than real time, so without the pause the loop
            // would leave the server's thread little chance to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The number of bubbles on the board once `level` has loaded.
    static size_t boardOf(int level) {
        // The scene is fetched after the frames have run, so that the count belongs to the level
        // just entered.
        Helper::enterGameScene(level);
        frames(3);
        return GameScene::getInstance()->bubbles()->getBubblesFromMatrix()->size();
    }

    testservers::LoopbackHttpServer server;
    fs::path writable;
};

// The bubble count tells which level file was loaded: after the install, level 1 must have as many
// bubbles as the shipped level 5.
TEST_F(PackageRun, EnteringTheMapInstallsAPackageThatTheNextLevelLoadUses) {
    // The package's level 1 is the shipped level 5; it also tries to bring
    // settings, the social test file and saved data of its own.
    const std::string level5 = readFile(fs::path(HEXPOP_DATA_ROOT) / "data/level_5.mp");
    const json setup = {{"StracyServer", "elsewhere:1"}, {"LevelCount", 1}};
    // The settings and the social test file are packed both at the top and under "data/", so a
    // lookup in either place would find them and fail the checks at the end.
    const std::string zip = support::ZipBuilder()
                                .file("data/level_1.mp", level5)
                                .file("setup.json", setup.dump())
                                .file("data/setup.json", setup.dump())
                                .file("socialtest.json", R"({"NetworkConnect": true})")
                                .file("data/socialtest.json", R"({"NetworkConnect": true})")
                                .file("GameConfig.json", "not the saved data")
                                .bytes();
    // The digest is taken from the very bytes served below, and its hex form is also the name of
    // the install folder. The address carries a query, while the reply is registered under the
    // bare path.
    server.setReply("/getlevelstracy", ServerReply::json(json{
                                           {"IsAvailable", true},
                                           {"Md5", platform::crypto::md5Hex(zip)},
                                           {"Url", server.url("/pkg/levels.zip?v=2")},
                                           {"Compressed", true},
                                           {"Stracy",
                                            "spring"}}.dump()));
    server.setReply("/pkg/levels.zip", ServerReply::file(zip));
    server.setReply("/levelupdatecomplete", ServerReply::text("ok"));
    startOnline();
    // The balance is read back instead of being taken as 77, because the player may start with
    // coins.
    DataHelper::changeCoin(77);
    const int coins = DataHelper::getCoin();

    // Both boards are counted before the map is entered, while the shipped files are still in use.
    const size_t shipped1 = boardOf(1);
    const size_t shipped5 = boardOf(5);
    // With equal counts the later check on level 1 would pass whichever file was loaded.
    ASSERT_NE(shipped1, shipped5);

    Helper::enterMapScene();
    ASSERT_TRUE(framesUntil([&] {
        // A zero wait only looks and returns at once, so frames keep running between looks; the
        // game shares this thread and would stand still during a blocking wait.
        return server.waitForRequest("/levelupdatecomplete", std::chrono::milliseconds(0))
            .has_value();
    }));
    const json done =
        json::parse(server.waitForRequest("/levelupdatecomplete")->form.at("request"));
    EXPECT_EQ(done["stracy"], "spring");
    const std::string pkg = writable.string() + "/" + platform::crypto::md5Hex(zip) + "/";
    EXPECT_EQ(DataHelper::getSearchPath(), pkg);

    EXPECT_EQ(boardOf(1), shipped5);

    // Only data came from the package.
    GameSetup::resetForTesting();
    // After the reset the settings are read anew with the package in place; values cached before
    // the install would prove nothing.
    EXPECT_EQ(GameSetup::GetString("StracyServer"), host());
    EXPECT_NE(GameSetup::GetInt("LevelCount"), 1);
    Social::resetForTesting();
    // The default comes back when no social test file is found. Had the package's file been read,
    // the answer would be its `true`.
    EXPECT_EQ(Social::testSetting("NetworkConnect", "absent"), "absent");
    // Flushing before the reset puts the values on disk, so the coins and the package path below
    // are read from the file and not from memory.
    DataHelper::flush();
    UserDefault::resetForTesting(writable.string() + "/");
    EXPECT_EQ(DataHelper::getCoin(), coins);
    EXPECT_EQ(DataHelper::getSearchPath(), pkg);
}

TEST_F(PackageRun, AtStartUpARememberedPackageGoesFirstUnlessItsDirectoryIsGone) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "present" : "gone");
        const std::string pkg = writable.string() + "/0123456789abcdef0123456789abcdef/";
        // The second pass also removes the directory that the first one made, leaving a remembered
        // path with nothing behind it.
        fs::remove_all(pkg);
        if (present) {
            fs::create_directories(pkg);
        }
        // The store must point at this run's folder before the path is set, or the path would be
        // saved elsewhere and the start would not see it.
        UserDefault::resetForTesting(writable.string() + "/");
        platform::FileUtils::getInstance().setWritablePath(writable.string());
        DataHelper::setSearchPath(pkg);
        logs.clear();
        startOnline();
        const auto& paths = platform::FileUtils::getInstance().getSearchPaths();
        ASSERT_FALSE(paths.empty());
        if (present) {
            // The first entry is the package's "music" subfolder, not the package directory
            // itself.
            EXPECT_EQ(paths.front(), pkg + "music");
            EXPECT_EQ(DataHelper::getSearchPath(), pkg);
        } else {
            EXPECT_EQ(std::count(paths.begin(), paths.end(), pkg), 0);
            EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
            // Reading the store again shows that the path was forgotten on disk too, not just in
            // memory.
            UserDefault::resetForTesting(writable.string() + "/");
            EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
        }
        // TearDown runs once, after both passes, so the scenes and the director of this pass are
        // dropped here for the next start to build afresh.
        LoadingScene::purge();
        StartScene::purge();
        platform::Director::purge();
    }
}

TEST_F(PackageRun, AnEditorBuildHostsTheMapAndTheLevelInTheDesktopScene) {
    startOnline();
    EXPECT_EQ(DesktopScene::SceneInstance, nullptr);  // the player build never makes it
    // The switch comes after start-up, so the start scene came up as in a player build and the
    // host scene first appears on entering the map.
    isEditor = true;
    auto& director = platform::Director::getInstance();

    Helper::enterMapScene();
    frames(3);
    ASSERT_NE(DesktopScene::SceneInstance, nullptr);
    EXPECT_EQ(director.getRunningScene(), DesktopScene::SceneInstance);
    EXPECT_EQ(DesktopScene::current(), MapScene::getInstance());
    EXPECT_TRUE(MapScene::getInstance()->isRunning());
    EXPECT_EQ(Helper::RunningInstance(), MapScene::getScene());
    // Kept to show that swapping screens in the host does not shift them: the level, and the map
    // on its return, must stand at the same place.
    const platform::Vec2 place = MapScene::getInstance()->getPosition();

    Helper::enterGameScene(1);
    frames(3);
    EXPECT_EQ(director.getRunningScene(), DesktopScene::SceneInstance);
    EXPECT_EQ(DesktopScene::current(), GameScene::getInstance());
    EXPECT_EQ(GameScene::getInstance()->getPosition(), place);
    EXPECT_GT(GameScene::getInstance()->bubbles()->getBubblesFromMatrix()->size(), 0u);
    EXPECT_FALSE(MapScene::getInstance()->isRunning());
    // One child means the level replaced the map in the host; the map object still exists but no
    // longer runs.
    EXPECT_EQ(DesktopScene::instance->getChildrenCount(), 1u);

    Helper::enterMapScene();
    frames(3);
    EXPECT_EQ(DesktopScene::current(), MapScene::getInstance());
    EXPECT_TRUE(MapScene::getInstance()->isRunning());
    EXPECT_EQ(MapScene::getInstance()->getPosition(), place);
}

}  // namespace
