/*
 * Puts a scene, a bubble configuration and settings in place before each test and takes them down
 * afterwards. The host and the fixture share one scene and one layer, so nodes a bullet adds
 * through the host end up in the running scene. Tests steer the host through its public fields,
 * which its getters return, and read its counters to see which callbacks were made. Derived
 * fixtures change the window or the settings by overriding two virtual methods that SetUp calls.
 */
#pragma once
// Shared set-up of the aiming, gun, bullet and swap tests: a headless
// director, a window of the test's size against the 1080 x 1920 design, the
// shipped bubble configuration, settings written to a temporary file, and a
// recording board host whose game layer runs in a scene.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleConfig.h"
#include "board/BubbleKind.h"
#include "board/BulletPool.h"
#include "engine/services/GameSetup.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "support/DesignWindow.h"
#include "support/HeadlessDirector.h"
#include "support/TempDir.h"

namespace aimtest {

// Reads the configuration from the source tree. If the file cannot be opened the text stays empty
// and parse throws, so the test fails at once instead of running on defaults.
inline nlohmann::json shippedBubbleConfig() {
    std::ifstream in(std::string(HEXPOP_SOURCE_DIR) + "/res/data/bubbleconfig.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Records what the bullets' flight asks of the level scene; `onReflection`
// plays the scene's bounce.
class RecordingHost : public BoardHost {
public:
    int stateValue = STATE_GAMING;
    double auxEnd = -1;
    std::optional<std::string> lastColor;
    int sameCount = 0;
    platform::Node::Ptr layer;
    platform::Node::Ptr scene;
    int prepared = 0;
    int completed = 0;
    int checks = 0;
    int reflections = 0;
    std::function<void(Bubble&)> onReflection;

    int state() const override { return stateValue; }
    bool isnotBuyBullet() const override { return false; }
    bool isAutoShoot() const override { return false; }
    double auxiliaryEndY() const override { return auxEnd; }
    void setAuxiliaryEndY(double y) override { auxEnd = y; }
    std::optional<std::string> lastCreateBulletColor() const override { return lastColor; }
    int sameBulletCount() const override { return sameCount; }
    void setSameBulletData(const std::string& c) override {
        // The comparison needs the previous colour, so `lastColor` is replaced only afterwards.
        // The calls red, red, blue leave the count at 1, 2, 1.
        sameCount = (lastColor && *lastColor == c) ? sameCount + 1 : 1;
        lastColor = c;
    }
    platform::Node* gameLayer() override { return layer.get(); }
    platform::Node* effectLayer() override { return scene.get(); }
    double headLineY() const override { return 1800; }
    double bottomLineY() const override { return 300; }
    double dropLineY() const override { return 0; }
    double autoShootTopLineY() const override { return 1500; }
    void prepareBullet() override { ++prepared; }
    void shootComplete() override { ++completed; }
    void checkBulletCount() override { ++checks; }
    void playBubbleRemoveAnimation() override {}
    // By default a bounce ends the flight. A test that sets `onReflection` takes this over and has
    // to end or redirect the bullet itself.
    void reflection(Bubble& b) override {
        ++reflections;
        if (onReflection) {
            onReflection(b);
        } else {
            b.endFlight();
        }
    }
    void changeScore(int) override {}
    void setToAddScore(int) override {}
    void changeScorebyToAddScore() override {}
    void particlebulletshoot(platform::Vec2, const std::optional<std::string>&, int,
                             bool) override {}
};

class LevelFixture : public ::testing::Test {
protected:
    // The window of the test; the design scale follows it.
    virtual platform::Size window() const { return {1080, 1920}; }
    // The settings file's content.
    virtual nlohmann::json settings() const {
        return {{"ShortModeAuxCount", 12}, {"HitWallCount", 2}};
    }

    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(108, 192));
        // The virtual methods are called here and not in a constructor, where an override in a
        // derived fixture would not be reached.
        const platform::Size w = window();
        support::DesignWindow::set(w.width, w.height);
        const nlohmann::json config = shippedBubbleConfig();
        // The lambda holds its own copy of the configuration, because the source outlives this
        // method. The instance is reset after the source is set, so the next one is built from it.
        BubbleConfig::setSource([config] { return std::optional<nlohmann::json>(config); });
        BubbleConfig::resetInstance();
        BubbleKinds::reset();
        writeSettings(settings());
        scene = platform::Scene::create();
        layer = platform::Node::create();
        scene->addChild(layer);
        platform::Director::getInstance().runWithScene(scene);
        host.layer = layer;
        host.scene = scene;
    }

    void TearDown() override {
        // The pooled bullets and the node pointers go before the director is purged. The host
        // holds second references to the scene and the layer, so resetting only the fixture's own
        // would keep them alive.
        BulletPool::clear();
        host.layer.reset();
        host.scene.reset();
        layer.reset();
        scene.reset();
        platform::Director::purge();
        BubbleConfig::setSource({});
        BubbleConfig::resetInstance();
        BubbleKinds::reset();
        GameSetup::resetForTesting();
    }

    // Can also be called in the middle of a test: it writes the file anew and resets GameSetup to
    // it.
    void writeSettings(const nlohmann::json& s) {
        GameSetup::resetForTesting(dir.write("setup.json", s.dump()));
    }

    // Adding 0.5 rounds to the nearest frame: 0.31 s is 18.6 frames and runs 19, where the bare
    // cast would cut it to 18.
    static void runFor(double seconds) { support::runFrames(static_cast<int>(seconds * 60 + 0.5)); }

    TempDir dir;
    support::DesignWindow design;
    RecordingHost host;
    platform::Scene::Ptr scene;
    platform::Node::Ptr layer;
};

}  // namespace aimtest
