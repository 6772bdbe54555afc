#pragma once
// Shared set-up of the layout tests: a headless director, a temporary
// directory at the front of the search paths for fixture layouts and
// pictures, a window size with the start-up design resolution, a sprite
// frame "box.png" of 100 x 50, empty registries and captured log lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutFactory.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"
#include "support/CapturedLog.h"
#include "support/DesignWindow.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

class LayoutFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(64, 64));
        setWindow(1080, 1920);
        ObjectCreator::clear();
        ObjectCreator::setActionStarter({});
        LayoutFactory::resetToDefaults();
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        support::captureLog(logs);
        addFrame("box.png", 100, 50);
    }

    void TearDown() override {
        support::releaseLog(logs);
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        ObjectCreator::clear();
        ObjectCreator::setActionStarter({});
        LayoutFactory::resetToDefaults();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
    }

    static void setWindow(double w, double h) { support::DesignWindow::set(w, h); }

    static void addFrame(const std::string& name, int w, int h) {
        support::addWhiteFrame(name, w, h);
    }

    // A w x h white PNG picture in the fixture directory.
    void writePng(const std::string& name, int w, int h) {
        EXPECT_TRUE(
            support::savePng(support::newSurface(w, h, support::kWhite).get(), dir.file(name)));
    }

    // A root layer record holding `children`.
    static json rootWith(json children, json id = 1) {
        return {{"type", "Layer"},
                {"id", id},
                {"isRootLayer", true},
                {"name", "root"},
                {"children", children}};
    }

    platform::Node::Ptr parseJson(const std::string& file, const json& layout) {
        dir.write(file, layout.dump());
        return UiLayoutParser::parse(file);
    }

    bool logged(const std::string& part) const { return support::anyLineHas(logs, part); }

    static LayoutInfo& info(const platform::Node::Ptr& node) { return LayoutInfo::of(*node); }

    TempDir dir;
    std::vector<std::string> logs;

private:
    support::DesignWindow window_;
};
