/*
 * Checks how a window size and the 1080 x 1920 design become scale factors, and which screen size
 * applies when the host gives none. Each case sets the device size first and the design resolution
 * second, since the factors come from both. Screen size and factors are static and shared by the
 * whole process, so the tests restore the one and reset the other.
 */
#include <gtest/gtest.h>

#include "engine/core/DeviceScreen.h"
#include "engine/layout/UiLayoutParser.h"

namespace {

// Resetting before the test matters as much as after it: a test that expects unset factors must
// not depend on what ran earlier.
class DesignResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedW_ = DeviceScreen::width;
        savedH_ = DeviceScreen::height;
        UiLayoutParser::reset();
    }
    void TearDown() override {
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

private:
    double savedW_ = 0, savedH_ = 0;
};

TEST_F(DesignResolutionTest, WindowsUnderEveryPolicy) {
    struct Case {
        double winW, winH;
        int policy;
        double x, y, min, radio;
    };
    // 1.778 / 1.333 = 1.333, above 1 because the window is wider than the design; the tall
    // 1080x2340 window gives 1.778 / 2.167 = 0.82.
    const double k4_3 = (1920.0 / 1080) / (2048.0 / 1536);  // design aspect over a 4:3 window
    const Case cases[] = {
        // Start-up's exact fit: MinScale is the smaller of the two factors.
        {1080, 1920, 1, 1, 1, 1, 1},
        {720, 1280, 1, 720.0 / 1080, 720.0 / 1080, 720.0 / 1080, 1},
        {1080, 2340, 1, 1, 2340.0 / 1920, 1, (1920.0 / 1080) / (2340.0 / 1080)},
        {1536, 2048, 1, 1536.0 / 1080, 2048.0 / 1920, 2048.0 / 1920, k4_3},
        // The other policies on the 4:3 window.
        {1536, 2048, 2, 1536.0 / 1080, 1536.0 / 1080, 1536.0 / 1080 / k4_3, k4_3},
        {1536, 2048, 3, 2048.0 / 1920, 2048.0 / 1920, 2048.0 / 1920 / k4_3, k4_3},
        {1536, 2048, 4, 2048.0 / 1920, 2048.0 / 1920, 2048.0 / 1920 / k4_3, k4_3},
        {1536, 2048, 5, 1536.0 / 1080, 1536.0 / 1080, 2048.0 / 1920, k4_3},
        {1536, 2048, 9, 1536.0 / 1080, 2048.0 / 1920, 2048.0 / 1920, k4_3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.winW << "x" << c.winH << " policy " << c.policy);
        // Nothing resets the parser between cases, so each call must replace every factor the
        // previous case left.
        DeviceScreen::setSize(c.winW, c.winH);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, c.policy);
        EXPECT_EQ(UiLayoutParser::ResolutionPolicy, c.policy);
        EXPECT_EQ(UiLayoutParser::DesignResolutionWidth, 1080);
        EXPECT_EQ(UiLayoutParser::DesignResolutionHeight, 1920);
        EXPECT_DOUBLE_EQ(UiLayoutParser::XScale, c.x);
        EXPECT_DOUBLE_EQ(UiLayoutParser::YScale, c.y);
        EXPECT_DOUBLE_EQ(UiLayoutParser::MinScale, c.min);
        EXPECT_DOUBLE_EQ(UiLayoutParser::RadioScale, c.radio);
        EXPECT_DOUBLE_EQ(UiLayoutParser::ScaleX(10), 10 * c.x);
        EXPECT_DOUBLE_EQ(UiLayoutParser::ScaleY(10), 10 * c.y);
    }
}

TEST_F(DesignResolutionTest, FactorsAreUnsetUntilTheStartUpCall) {
    EXPECT_FALSE(UiLayoutParser::isDesignResolutionSet());
    EXPECT_EQ(UiLayoutParser::ResolutionPolicy, UiLayoutParser::kResolutionNoBorder);
    // Zero, not one, marks a factor that has not been worked out yet.
    EXPECT_EQ(UiLayoutParser::MinScale, 0);
    DeviceScreen::setSize(540, 960);
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
    EXPECT_TRUE(UiLayoutParser::isDesignResolutionSet());
    EXPECT_DOUBLE_EQ(UiLayoutParser::MinScale, 0.5);
}

TEST(DeviceScreenTest, HostWithoutASizeGivesTheFallback) {
    const double w = DeviceScreen::width, h = DeviceScreen::height;
    // A negative side counts as not given, and each side falls back by itself: 800 with -1 becomes
    // 800 x 768.
    DeviceScreen::load(-1, -1);
    EXPECT_EQ(DeviceScreen::width, 1024);
    EXPECT_EQ(DeviceScreen::height, 768);
    DeviceScreen::load(800, -1);
    EXPECT_EQ(DeviceScreen::width, 800);
    EXPECT_EQ(DeviceScreen::height, 768);
    DeviceScreen::setSize(w, h);
}

}  // namespace
