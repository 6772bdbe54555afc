#pragma once
// A headless director running one scene, a design resolution for a window
// of a given size, a temporary directory at the front of the search paths
// and captured log lines: the set-up of the node, flight, particle and
// animation tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/CapturedLog.h"
#include "support/DesignWindow.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

class NodeSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(64, 64));
        setWindow(1080, 1920);
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        support::captureLog(logs);
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
    }

    void TearDown() override {
        support::releaseLog(logs);
        scene.reset();
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
    }

    static void setWindow(double w, double h) { support::DesignWindow::set(w, h); }

    // Runs whole frames of 1/60 s.
    static void frames(int n) { support::runFrames(n); }

    // A sprite frame of a plain w x h texture.
    static void addFrame(const std::string& name, int w, int h) {
        support::addWhiteFrame(name, w, h);
    }

    // A w x h white PNG picture in the fixture directory.
    void writePng(const std::string& name, int w, int h) {
        EXPECT_TRUE(
            support::savePng(support::newSurface(w, h, support::kWhite).get(), dir.file(name)));
    }

    bool logged(const std::string& part) const { return support::anyLineHas(logs, part); }

    TempDir dir;
    std::vector<std::string> logs;
    platform::Scene::Ptr scene;

private:
    support::DesignWindow window_;
};
