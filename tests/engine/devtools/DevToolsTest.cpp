// The timing aid, the debug layer and the scroll-view shade.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/XLog.h"
#include "engine/devtools/DebugHelper.h"
#include "engine/devtools/DebugLayer.h"
#include "engine/devtools/Profiler.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrameCache.h"
#include "support/HeadlessDirector.h"

namespace {

// Profiler reports through XLog, so the tests read its output from a captured sink. The clock is
// left alone because the time stamp at the start of the line is not compared.
class DevToolsProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        XLog::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The sink lambda points at this fixture and must not outlive it. The level goes back to
        // DEBUG because one test raises it.
        XLog::setSink({});
        XLog::level = XLog::DEBUG;
    }
    std::vector<std::string> lines_;
};

TEST_F(DevToolsProfilerTest, LogsTheNameAndTheTimeAndReturnsTheResult) {
    const int sum = Profiler::time(
        "add", [](int a, int b) { return a + b; }, 2, 3);
    EXPECT_EQ(sum, 5);
    ASSERT_EQ(lines_.size(), 1u);
    const std::string& line = lines_[0];
    // The name, ", used:" and the seconds are three tab-separated values.
    const auto at = line.find("\tadd\t, used:\t");
    ASSERT_NE(at, std::string::npos) << line;
    // The number starts directly after the marker, so the marker's length is added to where it was
    // found. The duration differs from run to run, hence the check for a non-negative value
    // instead of an exact one.
    const double seconds = std::stod(line.substr(at + std::string("\tadd\t, used:\t").size()));
    EXPECT_GE(seconds, 0);
}

TEST_F(DevToolsProfilerTest, VoidFunctionsAndTheLogLevel) {
    bool ran = false;
    Profiler::time("work", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(lines_.size(), 1u);

    // The count stays at one after the second timing, which shows that the report is logged at a
    // level below INFO and can be silenced by the threshold.
    XLog::level = XLog::INFO;
    Profiler::time("quiet", [] {});
    EXPECT_EQ(lines_.size(), 1u);
}

class DevToolsSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(support::startHeadlessDirector(64, 48)); }
    void TearDown() override {
        platform::Director::purge();
        // The frame cache is a singleton shared between tests, so a frame registered as white.png
        // would otherwise still be found by a later one.
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    }
};

TEST_F(DevToolsSceneTest, DebugLayerIsOneAndTellsItsEvents) {
    auto layer = DebugLayer::getInstance();
    EXPECT_EQ(DebugLayer::getInstance(), layer);
    auto scene = platform::Scene::create();
    ::testing::internal::CaptureStdout();
    scene->addChild(layer);
    platform::Director::getInstance().runWithScene(scene);
    // Removal has to happen before the capture ends, because the cleanup line is expected in the
    // same captured text as the onEnter line.
    layer->removeFromParent();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("DebugLayer onEnter\n"), std::string::npos) << out;
    EXPECT_NE(out.find("DebugLayer cleanup\n"), std::string::npos) << out;
}

// A stand-in with the one call the shade needs.
struct FakeScrollView : platform::Node {
    platform::Size getViewSize() const { return {40, 30}; }
};

TEST_F(DevToolsSceneTest, ShadeCoversTheVisibleRect) {
    auto& renderer = platform::Director::getInstance().getRenderer();
    auto white = platform::Texture2D::createWhite(renderer.sdl(), 4, 2);
    // The texture is 4 x 2, so the 40 x 30 box expected further down cannot come from the
    // picture's own size; it has to come from getViewSize().
    platform::SpriteFrameCache::getInstance().addSpriteFrame(platform::SpriteFrame::create(white),
                                                             "white.png");
    auto view = std::make_shared<FakeScrollView>();
    EXPECT_EQ(DebugHelper::showScrollViewViewRect(view), nullptr);  // no parent yet

    auto parent = platform::Node::create();
    parent->addChild(view);
    auto shade = DebugHelper::showScrollViewViewRect(view, platform::Color3B{255, 0, 0});
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getParent(), view.get());
    EXPECT_EQ(shade->getOpacity(), 128);
    EXPECT_EQ(shade->getColor(), (platform::Color3B{255, 0, 0}));
    // The bounding box is in the coordinates of the shade's parent, which is the view itself. An
    // origin of (0, 0) therefore means the view's own corner, wherever the view is placed.
    const platform::Rect box = shade->getBoundingBox();
    EXPECT_DOUBLE_EQ(box.origin.x, 0);
    EXPECT_DOUBLE_EQ(box.origin.y, 0);
    EXPECT_DOUBLE_EQ(box.size.width, 40);
    EXPECT_DOUBLE_EQ(box.size.height, 30);

    auto plain = DebugHelper::showScrollViewViewRect(view);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getColor(), (platform::Color3B{255, 255, 255}));
}

}  // namespace
