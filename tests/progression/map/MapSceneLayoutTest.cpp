// The map's placement and scrolling rules as tables: the width factor, the
// on-screen test of a holder, the clamp of the scroll offset and the focus.

#include <gtest/gtest.h>

#include "progression/map/MapLayout.h"

namespace {

TEST(MapLayoutRules, TheWidthFactorFillsTheScreensWidth) {
    struct Case {
        double width, minScale, want;
    } cases[] = {
        {540, 0.5, 1.0},         {1080, 1.0, 1.0}, {1440, 1.0, 1440.0 / 1080},
        {720, 0.5, 720.0 / 540}, {540, 0.0, 1.0},  // no layout scale yet
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(MapLayout::widthScale(c.width, c.minScale), c.want) << c.width;
    }
}

TEST(MapLayoutRules, AHolderIsOnScreenWhenItsTopOrBottomIs) {
    struct Case {
        const char* what;
        double oriY, height, offsetY;
        bool on;
    } cases[] = {
        {"middle of the screen", 480, 100, 0, true},
        {"bottom edge inside", 990, 60, 0, true},  // bottom at 960
        {"just above the screen", 1011, 100, 0, false},
        {"top edge at 0", -50, 100, 0, true},
        {"just below the screen", -51, 100, 0, false},
        {"scrolled into view", 2000, 100, 1500, true},
        {"scrolled out of view", 400, 100, 1500, false},
        // Taller than the screen: the middle alone does not count.
        {"top and bottom outside", 480, 2000, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapLayout::isOnScreen(c.oriY, c.height, c.offsetY, 960), c.on) << c.what;
    }
}

TEST(MapLayoutRules, AScrollBeyondEitherEndIsPulledBackInside) {
    const double screen = 960, map = 4800;
    struct Case {
        double offset, want;
    } cases[] = {
        {0, 0}, {5, -0.1}, {-100, -100}, {-3840, -3840}, {-3841, -3839.9}, {-99999, -3839.9},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MapLayout::clampContentOffset(c.offset, screen, map), c.want) << c.offset;
    }
}

TEST(MapLayoutRules, FocusCentresTheLevelWithinTheMap) {
    struct Case {
        const char* what;
        double oriY, mapHeight, want;
    } cases[] = {
        {"first level near the bottom", 150, 4800, 0},
        {"a middle level", 2000, 4800, 1520},
        {"last level near the top", 4650, 4800, 3840},
        {"map shorter than the screen", 300, 800, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MapLayout::focusOffset(c.oriY, 960, c.mapHeight), c.want) << c.what;
    }
}

}  // namespace
