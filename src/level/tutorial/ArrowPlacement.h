#pragma once
// Where a tutorial arrow stands beside its target and how it bobs, worked
// out without nodes. The arrow's picture points right (its tip at its right
// edge); it is turned to point at the target from above ("UpToDown"), from
// below ("DownToUp") or from the right ("RightToLeft"), its tip on the
// target's edge, and bobs away from the target by `d` and back, 0.5 s each
// way.

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace ArrowPlacement {

inline constexpr double kMoveTime = 0.5;
// "movedistance" that means: bob by the arrow's own displayed width.
inline constexpr double kOwnWidth = -1;

struct Input {
    platform::Size arrow;        // displayed width and height
    platform::Vec2 arrowAnchor;  // anchor point, fractions
    platform::Vec2 target;       // position in the working layer's space
    platform::Size targetSize;   // displayed width and height
    platform::Vec2 targetAnchor;
    double moveDistance = kOwnWidth;  // design units, or kOwnWidth
    double minScale = 1;
};

struct Result {
    platform::Vec2 start;  // where the arrow is placed and comes back to
    platform::Vec2 away;   // the end of the first move
    double rotation = 0;   // degrees, positive clockwise
};

// The bob distance in points.
double bobDistance(const Input& in);

// Nothing for a direction not in the table.
std::optional<Result> place(const std::string& direction, const Input& in);

}  // namespace ArrowPlacement
