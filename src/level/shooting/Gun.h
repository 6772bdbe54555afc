#pragma once
// The launcher: fires a bullet of a colour from the launch point towards its
// wall target and starts each bounce's next segment, counting the bounces.
// From the bounce "HitWallCount" on, every bounce of a flight asks for the
// wall-hit bonus.
//
// The level scene makes one gun with its board host (the bullets' flight
// asks it each frame, and its game layer holds the bullets) and the bonus to
// play; the bullets' colours are the BulletQueue's.

#include <functional>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "platform/Geometry.h"

class Gun {
public:
    // Called with the bullet's position (in the game layer) at a bonus bounce.
    using HitWallAction = std::function<void(double x, double y)>;

    Gun(BoardHost& host, HitWallAction playHitWallAction);

    // Takes a bullet of `color` from the pool, puts it at `launch` on the
    // game layer (z-order 1) with no bounces and starts its flight to
    // `target` at BUBBLE_SPEED. Null (logged) when the host has no game layer.
    Bubble::Ptr shoot(const std::string& color, platform::Vec2 launch, platform::Vec2 target);
    // One more bounce: the next segment towards `target`; the bonus when the
    // count has reached "HitWallCount".
    void reflect(Bubble& bullet, platform::Vec2 target);

    // Points per second of a flight: BUBBLE_SPEED, or the speed for the
    // current window when start-up has not set it.
    static double speed();

private:
    BoardHost& host_;
    HitWallAction playHitWallAction_;
};
