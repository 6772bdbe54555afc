// The prize wheel's arithmetic: which sector an angle falls in, the steps of
// a spin and the sector a spin stops at.

#include <gtest/gtest.h>

#include <cmath>

#include "progression/award/RotateAwardPad.h"

namespace {

TEST(DailyAwardWheelTest, SectorsCoverTheCircleInReverseOrder) {
    const struct {
        double angle;
        int sector;
    } cases[] = {{0, 10},  {35.9, 10}, {36, 9},   {180, 5}, {323.9, 2},
                 {324, 1}, {359.9, 1}, {360, 10}, {-1, 1},  {721, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(RotateAwardPad::sectorForAngle(c.angle), c.sector);
    }
}

TEST(DailyAwardWheelTest, ASpinTurnsTheFixedPartPlusTheRandomPart) {
    for (double t : {720.0, 1000.0, 1799.0}) {
        SCOPED_TRACE(t);
        double total = 0;
        for (const auto& [angle, seconds] : RotateAwardPad::getPadAction(t)) {
            total += angle;
            EXPECT_GE(seconds, 0);
        }
        EXPECT_DOUBLE_EQ(total, RotateAwardPad::kFixedTurn + t);
    }
}

TEST(DailyAwardWheelTest, TheStopSectorFollowsTheAccumulatedAngle) {
    RotateAwardPad wheel;
    // 1095 + 765 = 1860 = 5 turns + 60 degrees; 60 - 18 = 42 lies in sector 9.
    EXPECT_EQ(wheel.getPartByTotalAngle(765), 9);
    EXPECT_DOUBLE_EQ(wheel.totalAngle(), 60);
    // 60 + 1095 + 720 = 1875 -> 75; 75 - 18 = 57 lies in sector 9 too.
    EXPECT_EQ(wheel.getPartByTotalAngle(720), 9);
    EXPECT_DOUBLE_EQ(wheel.totalAngle(), 75);
    // 75 + 1095 + 1350 = 2520 -> 0; 2520 - 18 = 2502 -> 342 lies in sector 1.
    EXPECT_EQ(wheel.getPartByTotalAngle(1350), 1);
    EXPECT_DOUBLE_EQ(wheel.totalAngle(), 0);
}

TEST(DailyAwardWheelTest, WithoutItsLayoutThereIsNoWheel) {
    EXPECT_EQ(RotateAwardPad::create(), nullptr);
}

}  // namespace
