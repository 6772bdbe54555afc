#pragma once
// The geometry of aiming and of a bullet's bounce off the side walls, as
// plain functions of points, so the level scene, the gun and the aiming line
// share one set of rules.
//
// A bullet touches the left wall when its centre is at x = w / 2 and the
// right wall at x = W - w / 2 (w one board cell's width, W the screen width).
// Every fired direction and every bounce keeps an upward component of at
// least sin(kMinShootAngle): a level shot would otherwise bounce between the
// walls for ever.

#include <optional>

#include "platform/Geometry.h"

class Bubble;
class Gun;

namespace GameUtil {

// The smallest angle above the horizontal that a shot or a bounce may take.
inline constexpr double kMinShootAngleDegrees = 10;
// Touch moves of this many points or less do not redraw the aiming line.
inline constexpr double kTouchMoveThreshold = 5;

struct Walls {
    double left = 0;   // centre of a bullet touching the left wall
    double right = 0;  // centre of a bullet touching the right wall
    double screenWidth = 0;
    double cellWidth = 0;

    static Walls of(double cellWidth, double screenWidth) {
        return {cellWidth / 2, screenWidth - cellWidth / 2, screenWidth, cellWidth};
    }
};

// The walls for the current window and board (the board's cell width, or the
// one a board of this window would have).
Walls currentWalls();

// The unit direction of `d`, turned up to at least kMinShootAngle above the
// horizontal on its own side; a zero or straight-down vector points straight up.
platform::Vec2 keepUpward(platform::Vec2 d);

// The unit direction of the aiming line from `start` towards `touch`: the
// side of greater height; a line level with the start runs to the right.
// Kept upward as above.
platform::Vec2 aimDirection(platform::Vec2 start, platform::Vec2 touch);

// Where a shot from `base` ("basepoint") through the launch point meets a
// side wall: the left wall when the launch point lies left of the base, else
// the right one; straight above the base, the top of the screen.
platform::Vec2 getCrossPointY(platform::Vec2 base, platform::Vec2 launch, const Walls& walls,
                              double screenHeight);

// The next wall target of a bullet at `pos` that flew its last segment from
// `previous`: the opposite wall, at the height of the line through `pos` and
// the aim end (when its y is above 0) or else the mirror image of `previous`
// in the wall it touches. A bullet at neither wall keeps rising straight up.
platform::Vec2 getReflectionPoint(platform::Vec2 pos, platform::Vec2 previous,
                                  platform::Vec2 aimEnd, const Walls& walls, double screenHeight);

// Whether a touch at height y may aim and fire: at or above the launcher
// line, the board loaded, the level in play (STATE_GAMING) and a shot left.
bool canAim(double y, double shootLineY, bool boardLoaded, int state, int shotsLeft);

// Whether a touch moved far enough from the last drawn point to redraw.
bool canTouchMove(platform::Vec2 current, platform::Vec2 last);

// A bullet at height y has left the field (y at or below 0, or at or above top).
bool isCollisionBorder(double y, double top);
bool isCollisionBorder(const Bubble& bullet);

// The bounce of a bullet that reached its wall target: the next segment
// through the gun, which counts the bounce.
void reflection(Bubble& bullet, Gun& gun, platform::Vec2 aimEnd);

}  // namespace GameUtil
