/*
 * Works out where shots and bounces go, as points and unit directions. Aiming, the first wall
 * target and each later bounce pass their direction through keepUpward, so they share one minimum
 * angle. The walls are computed afresh on request, and reflection joins the geometry to the gun
 * for a live bullet.
 */
#include "level/shooting/GameUtil.h"

#include <cmath>
#include <numbers>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleMatrix.h"
#include "engine/core/CommonGeometry.h"
#include "engine/core/DeviceScreen.h"
#include "level/shooting/Gun.h"

using platform::Vec2;

namespace GameUtil {
namespace {

constexpr double kMinAngleRadians = kMinShootAngleDegrees * std::numbers::pi / 180;

// The point on the line from `from` in direction `u` (a unit vector) at x.
Vec2 alongTo(Vec2 from, Vec2 u, double x) {
    // Divides by u.x, so callers must rule out a vertical direction first. From (360, 200) at 45
    // degrees to x = 680 the height is 200 + 320 = 520.
    return {x, from.y + (x - from.x) * u.y / u.x};
}

}  // namespace

Walls currentWalls() {
    double cell = 0;
    if (BubbleMatrix* board = BubbleMatrix::getInstance()) {
        cell = board->BubbleSize().width;
    } else {
        cell = BoardGeometry::fromWindow(DeviceScreen::width, DeviceScreen::height).cellWidth();
    }
    return Walls::of(cell, DeviceScreen::width);
}

Vec2 keepUpward(Vec2 d) {
    const double len = d.length();
    if (len == 0) {
        return {0, 1};
    }
    Vec2 u = d * (1 / len);
    if (u.x == 0) {
        return {0, 1};
    }
    // The sine of 10 degrees is about 0.174, so a level (1, 0) becomes about (0.985, 0.174). A
    // downward slant gets the same flat angle on its own side; it is not mirrored upwards.
    if (u.y >= std::sin(kMinAngleRadians)) {
        return u;
    }
    return {std::copysign(std::cos(kMinAngleRadians), u.x), std::sin(kMinAngleRadians)};
}

Vec2 aimDirection(Vec2 start, Vec2 touch) {
    Vec2 d = touch - start;
    if (d.y < 0) {
        // Reversing the whole vector keeps the same line but takes its upper half: (30, -40)
        // becomes (-30, 40), so a touch below right aims up left.
        d = d * -1;
    }
    if (d.y == 0) {
        // Level with the start (or on it): the line runs to the right.
        d = {1, 0};
    }
    return keepUpward(d);
}

Vec2 getCrossPointY(Vec2 base, Vec2 launch, const Walls& walls, double screenHeight) {
    if (launch.x == base.x) {
        return {base.x, screenHeight};
    }
    const Vec2 u = keepUpward(launch - base);
    if (u.x == 0) {
        return {base.x, screenHeight};
    }
    const double x = launch.x < base.x ? walls.left : walls.right;
    return alongTo(base, u, x);
}

Vec2 getReflectionPoint(Vec2 pos, Vec2 previous, Vec2 aimEnd, const Walls& walls,
                        double screenHeight) {
    double targetX = 0;
    Vec2 mirror;
    // Rounding lets a bullet a fraction short of the wall count as touching: with a cell width of
    // 80, x = 40.7 floors to 40 and passes.
    if (std::floor(pos.x) <= walls.cellWidth / 2) {
        targetX = walls.right;
        // Mirrors about the wall at half a cell width: with a cell of 80, a previous x of 360
        // becomes 80 - 360 = -280. From (40, 520) after (360, 200), the line then climbs to y =
        // 1160 at a right wall of x = 680.
        mirror = {walls.cellWidth - previous.x, previous.y};
    } else if (std::ceil(pos.x) >= std::floor(walls.right)) {
        targetX = walls.left;
        mirror = {2 * walls.screenWidth - walls.cellWidth - previous.x, previous.y};
    } else {
        return {pos.x, screenHeight};
    }
    const Vec2 through = aimEnd.y > 0 ? aimEnd : mirror;
    Vec2 target{targetX, pos.y};
    // A vertical line never reaches the other wall, so the target stays level with the bullet and
    // keepUpward tilts it to the minimum angle.
    if (through.x != pos.x) {
        target.y = Common::getCrossPointY(pos.x, pos.y, through.x, through.y, targetX);
    }
    // The same turn-up as at firing, so no bounce can run level or downwards.
    const Vec2 u = keepUpward(target - pos);
    if (u.x == 0) {
        return {pos.x, screenHeight};
    }
    return alongTo(pos, u, targetX);
}

bool canAim(double y, double shootLineY, bool boardLoaded, int state, int shotsLeft) {
    return y >= shootLineY && boardLoaded && state == STATE_GAMING && shotsLeft > 0;
}

bool canTouchMove(Vec2 current, Vec2 last) {
    // The comparison is strict: a move of exactly 5 points does not count.
    return Common::pointDistance(current.x, current.y, last.x, last.y) > kTouchMoveThreshold;
}

bool isCollisionBorder(double y, double top) {
    return y <= 0 || y >= top;
}

bool isCollisionBorder(const Bubble& bullet) {
    return isCollisionBorder(bullet.getPositionY(), DeviceScreen::height);
}

void reflection(Bubble& bullet, Gun& gun, Vec2 aimEnd) {
    const Vec2 target = getReflectionPoint(bullet.getPosition(), bullet.previousPos, aimEnd,
                                           currentWalls(), DeviceScreen::height);
    gun.reflect(bullet, target);
}

}  // namespace GameUtil
