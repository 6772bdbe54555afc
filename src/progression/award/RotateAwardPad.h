#pragma once
// A prize wheel of ten sectors: its start button spins it by a random
// amount, then the sector under the pointer blinks three times. No screen
// opens it and its result grants nothing.

#include <memory>
#include <utility>
#include <vector>

#include "platform/Node.h"

class RotateAwardPad : public std::enable_shared_from_this<RotateAwardPad> {
public:
    using Ptr = std::shared_ptr<RotateAwardPad>;
    static constexpr int kSectors = 10;
    static constexpr double kSectorAngle = 36;
    // The fixed part of a spin's turn, added to the random part.
    static constexpr double kFixedTurn = 1095;

    // From the layout element "awardRotateNode"; null (logged) without it.
    static Ptr create();

    // A turn of (angle, seconds) steps for a random part of `t` degrees.
    static std::vector<std::pair<double, double>> getPadAction(double t);
    // The sector (1 to 10) whose range holds `angle` (taken modulo 360):
    // sector i covers (10 - i) x 36 to (10 - i) x 36 + 36 degrees.
    static int sectorForAngle(double angle);
    // The sector a spin with random part `t` stops at; advances the
    // accumulated angle.
    int getPartByTotalAngle(double t);

    void rotate();
    void makeCanTouch() { canTouch_ = true; }
    bool canTouch() const { return canTouch_; }
    double totalAngle() const { return totalAngle_; }

private:
    void init();
    void blink(int sector);

    platform::Node::Ptr node_, startButton_, awardPad_;
    std::vector<platform::Node::Ptr> parts_;
    double totalAngle_ = 0;
    bool canTouch_ = true;
};
