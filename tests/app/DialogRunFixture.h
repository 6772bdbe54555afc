#pragma once
// The whole game brought up in this process on a headless 540 x 960 window
// (start-up as the binary does it, with --level, --replay and --offline),
// so the level dialogs can be driven by touches at their buttons, read back
// and photographed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Composition.h"
#include "DesktopOptions.h"
#include "ReplayScript.h"
#include "Startup.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/ShieldLayer.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/GameScene.h"
#include "level/LevelConfigUtil.h"
#include "level/dialogs/DialogSeams.h"
#include "level/hud/LevelStarBar.h"
#include "online/screens/RankDialog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "support/CapturedLog.h"
#include "support/GoldenImage.h"

namespace dialogrun {

namespace fs = std::filesystem;

using replayscript::Shot;

class DialogRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = replayscript::freshRunDir("dialogrun");
        support::captureLog(logs);
    }

    void TearDown() override {
        quitGame();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        UserReport::resetForTesting();
        support::releaseLog(logs);
        if (!HasFailure()) {
            fs::remove_all(dir);
        }
    }

    // Everything the run built goes; the saved data stays on disk, so a
    // start-up after this is the player coming back.
    static void quitGame() {
        Composition::unwire();
        NoLifeDialog::purge();
        NotEnoughMoneyDialog::purge();
        RankDialog::purge();
        GameScene::purge();
        MapScene::purge();
        LoadingScene::purge();
        StartScene::purge();
        ShieldLayer::purge();
        LevelStarBar::resetTemplate();
        platform::Director::purge();
        platform::FileUtils::getInstance().resetSearchPaths();
    }

    // A data root that is the built one with level 1 given `shots` shots and,
    // when `dropFromMap` names any, the map's layout without those records
    // and everything under them (a broken layout).
    fs::path rootWithShots(int shots, const std::vector<std::string>& dropFromMap = {}) {
        const fs::path root = dir / "res";
        const fs::path built = HEXPOP_DATA_ROOT;
        const std::string map = "WorldScene.json";
        fs::create_directories(root / "data");
        fs::create_directories(root / "scene");
        for (const auto& e : fs::directory_iterator(built)) {
            if (e.path().filename() != "data" && e.path().filename() != "scene") {
                fs::create_directory_symlink(e.path(), root / e.path().filename());
            }
        }
        linkAllBut(built / "data", root / "data", "levelconfig.json");
        linkAllBut(built / "scene", root / "scene", dropFromMap.empty() ? "" : map);
        nlohmann::json config;
        std::ifstream(built / "data" / "levelconfig.json") >> config;
        config[0]["bc"] = shots;
        std::ofstream(root / "data" / "levelconfig.json") << config.dump();
        if (!dropFromMap.empty()) {
            nlohmann::json layout;
            std::ifstream(built / "scene" / map) >> layout;
            std::ofstream(root / "scene" / map) << withoutRecords(layout, dropFromMap).dump();
        }
        return root;
    }

    static void linkAllBut(const fs::path& from, const fs::path& to, const std::string& skipped) {
        for (const auto& e : fs::directory_iterator(from)) {
            if (e.path().filename() != skipped) {
                fs::create_symlink(e.path(), to / e.path().filename());
            }
        }
    }

    // The layout without the records named and their descendants.
    static nlohmann::json withoutRecords(nlohmann::json layout,
                                         const std::vector<std::string>& names) {
        std::set<long long> gone;
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& r : layout["children"]) {
                const long long id = r.value("id", -1LL);
                const bool named =
                    std::find(names.begin(), names.end(), r.value("name", "")) != names.end();
                if (!gone.count(id) && (named || gone.count(r.value("parent", -1LL)))) {
                    gone.insert(id);
                    grew = true;
                }
            }
        }
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& r : layout["children"]) {
            if (!gone.count(r.value("id", -1LL))) {
                kept.push_back(r);
            }
        }
        layout["children"] = kept;
        return layout;
    }

    // A headless, fixed-step run on `root` with its saved data in the run's folder.
    DesktopOptions runOptions(const fs::path& root) const {
        DesktopOptions o;
        o.headless = true;
        o.fixedStep = true;
        o.seed = 7;
        o.dataRoot = root.string();
        o.writableDir = (dir / "w").string();
        return o;
    }

    // A headless, repeatable, offline run on the test's saved data.
    DesktopOptions options(const fs::path& root = HEXPOP_DATA_ROOT) const {
        DesktopOptions o = runOptions(root);
        o.online = false;
        return o;
    }

    // Starts the game in level 1 with one touch per shot, 2 s apart from 3 s on,
    // on a window of `width` x `height` points.
    void start(const std::vector<Shot>& shots, const fs::path& root = HEXPOP_DATA_ROOT,
               int width = 540, int height = 960) {
        replayscript::writeReplay(dir / "replay.json", shots);
        DesktopOptions o = options(root);
        o.width = width;
        o.height = height;
        o.level = 1;
        o.replay = (dir / "replay.json").string();
        startWith(o);
    }

    void startWith(const DesktopOptions& o) {
        GameSetup::resetForTesting();
        UserDefault::resetForTesting(o.writableDir + "/");
        UserReport::resetForTesting();
        // Read each run's level settings afresh.
        LevelConfigUtil::reset();
        ASSERT_TRUE(Startup::start(o));
    }

    static void seconds(double s) {
        const int n = static_cast<int>(s * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            platform::Director::getInstance().runFrame(1.0 / 60);
        }
    }

    // Frames until `done` holds, at most `limit` seconds; false on time-out.
    static bool runUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) {
                return true;
            }
            platform::Director::getInstance().runFrame(1.0 / 60);
        }
        return done();
    }

    static GameScene& scene() { return *GameScene::getInstance(); }

    static bool onScreen(const platform::Node::Ptr& node) {
        if (!node) {
            return false;
        }
        for (const platform::Node* n = node.get(); n; n = n->getParent()) {
            if (!n->isVisible()) {
                return false;
            }
        }
        return node->isRunning();
    }

    // A tap on the middle of the named button, as the mouse gives it.
    static void tap(const std::string& name) {
        auto node = ObjectCreator::getObjectByName(name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(onScreen(node)) << name << " is not on screen";
        touchAt(node->getParent()->convertToWorldSpace(node->getPosition()));
    }

    // A touch and its release, a frame apart, at a window point (y up).
    static void touchAt(const platform::Vec2& p) {
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, p);
        seconds(1.0 / 60);
        touches.dispatch(platform::TouchPhase::Ended, p);
        seconds(1.0 / 60);
    }

    // Frames until the named node is on screen, then until its dialog has
    // grown or slid into place; false on time-out.
    static bool waitFor(const std::string& name, double limit = 10) {
        if (!runUntil([&] { return onScreen(ObjectCreator::getObjectByName(name)); }, limit)) {
            return false;
        }
        seconds(0.7);
        return true;
    }

    static std::string text(const std::string& name) {
        auto* label = StrokeTTFFont::from(ObjectCreator::getObjectByName(name));
        return label ? label->getString() : "(no label " + name + ")";
    }

    // The reports of one event cached while offline, in order.
    static std::vector<nlohmann::json> reports(const std::string& event) {
        std::vector<nlohmann::json> out;
        for (const auto& r : DataHelper::getCachedLog()) {
            if (r.is_object() && r.value("event", "") == event) {
                out.push_back(r);
            }
        }
        return out;
    }

    // The last frame against <folder>/<name>.png in the source tree.
    ::testing::AssertionResult matchesGolden(const std::string& name,
                                             const std::string& folder = "tests/level/golden") {
        seconds(1.0 / 60);
        const std::string shot = (dir / (name + ".png")).string();
        if (!platform::Director::getInstance().getRenderer().saveScreenshot(shot)) {
            return ::testing::AssertionFailure() << "no screenshot " << shot;
        }
        return golden::matchesGolden(
            shot, std::string(HEXPOP_SOURCE_DIR) + "/" + folder + "/" + name + ".png");
    }

    bool logged(const std::string& part) const { return support::anyLineHas(logs, part); }

    fs::path dir;
    std::vector<std::string> logs;
};

// One shot into the middle of level 1's board: it does not reach the goal.
inline const std::vector<Shot> kMissingShot = {{300, 240}};
// Two shots that win level 1.
inline const std::vector<Shot> kWinningShots = {{40, 290}, {300, 240}};

}  // namespace dialogrun
