/*
 * Gives widget tests a running scene to put buttons in, touches to send them and counters for what
 * comes back. A test adds a button, ties it to a Calls record with count, sends touches through
 * the director and compares the numbers. The registries and the director are shared by the whole
 * process, so they are emptied around each test.
 */
#pragma once
// Shared set-up of the widget tests: a headless 540 x 960 director (MinScale
// 0.5 against the 1080 x 1920 design) running an empty scene, a white sprite
// frame "btn.png" of 100 x 50, empty registries, captured log lines, and
// helpers that feed touches and count callbacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ButtonHelper.h"
#include "engine/widgets/ShieldLayer.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/CapturedLog.h"
#include "support/DesignWindow.h"
#include "support/HeadlessDirector.h"

class ButtonFixture : public ::testing::Test {
protected:
    using Phase = platform::TouchPhase;

    void SetUp() override {
        // If this fails, SetUp stops here and the test body is skipped, but TearDown still runs,
        // with scene still null.
        ASSERT_TRUE(support::startHeadlessDirector(540, 960));
        support::DesignWindow::set(540, 960);
        ObjectCreator::clear();
        ButtonHelper::clear();
        platform::FileUtils::getInstance().addSearchPath(HEXPOP_DATA_ROOT, true);
        support::captureLog(logs);
        addFrame("btn.png", 100, 50);
        scene = platform::Scene::create();
        director().runWithScene(scene);
    }

    void TearDown() override {
        // SetUp handed logs to the capture, so it is released before the fixture and its vector go
        // away.
        support::releaseLog(logs);
        ShieldLayer::purge();
        ButtonHelper::clear();
        ObjectCreator::clear();
        scene.reset();
        platform::FileUtils::getInstance().removeSearchPath(HEXPOP_DATA_ROOT);
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        // Comes last, after the scene and the sprite frames made under this director have been let
        // go.
        platform::Director::purge();
    }

    static platform::Director& director() { return platform::Director::getInstance(); }

    static void addFrame(const std::string& name, int w, int h) {
        support::addWhiteFrame(name, w, h);
    }

    // A 100 x 50 button centred at (x, y) of `parent` (the scene by default),
    // counting its callbacks.
    Button::Ptr addButton(double x, double y, platform::Node* parent = nullptr, int z = 0,
                          const std::string& text = "") {
        auto button = Button::create(text, "btn.png");
        button->setPosition(x, y);
        (parent ? parent : scene.get())->addChild(button, z);
        return button;
    }

    // x and y hold the position of the latest down or up callback; a move adds to its counter and
    // leaves them alone.
    struct Calls {
        int down = 0, up = 0, move = 0;
        double x = 0, y = 0;
    };
    // The callbacks keep a reference to calls, so the record must live as long as the button can
    // still be touched.
    static void count(Button& button, Calls& calls) {
        button.setClickdownCallback([&calls](double x, double y) {
            ++calls.down;
            calls.x = x;
            calls.y = y;
        });
        button.setClickupCallback([&calls](double x, double y) {
            ++calls.up;
            calls.x = x;
            calls.y = y;
        });
        button.setClickmoveCallback([&calls](double, double) { ++calls.move; });
    }

    static void touch(Phase phase, double x, double y) { director().injectTouch(phase, x, y); }
    // Both touches go in with no frame between them. A test that needs time to pass during the
    // press sends them itself and calls frames in between.
    static void tap(double x, double y) {
        touch(Phase::Began, x, y);
        touch(Phase::Ended, x, y);
    }
    static void frames(int n) { support::runFrames(n); }

    platform::Scene::Ptr scene;
    std::vector<std::string> logs;

private:
    support::DesignWindow window_;
};
