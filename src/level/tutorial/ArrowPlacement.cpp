#include "level/tutorial/ArrowPlacement.h"

namespace ArrowPlacement {

double bobDistance(const Input& in) {
    return in.moveDistance == kOwnWidth ? in.arrow.width : in.moveDistance * in.minScale;
}

std::optional<Result> place(const std::string& direction, const Input& in) {
    const double aw = in.arrow.width, ah = in.arrow.height;
    const double ax = in.arrowAnchor.x, ay = in.arrowAnchor.y;
    const double ow = in.targetSize.width, oh = in.targetSize.height;
    // The target's edges and centre lines in the working layer.
    const double left = in.target.x - ow * in.targetAnchor.x;
    const double bottom = in.target.y - oh * in.targetAnchor.y;
    const double centreX = left + ow / 2, centreY = bottom + oh / 2;
    const double top = bottom + oh, right = left + ow;
    // From the arrow's anchor to its tip, and to its middle line across it.
    const double toTip = aw * (1 - ax);
    const double toMiddle = ah * (0.5 - ay);
    const double d = bobDistance(in);
    Result r;
    if (direction == "UpToDown") {
        // Turned clockwise by 90: the tip points down, the arrow's up is +x.
        r.start = {centreX - toMiddle, top + toTip};
        r.away = {r.start.x, r.start.y + d};
        r.rotation = 90;
    } else if (direction == "DownToUp") {
        // Turned back by 90: the tip points up, the arrow's up is -x.
        r.start = {centreX + toMiddle, bottom - toTip};
        r.away = {r.start.x, r.start.y - d};
        r.rotation = -90;
    } else if (direction == "RightToLeft") {
        // Turned by 180: the tip points left, the arrow's up is -y.
        r.start = {right + toTip, centreY + toMiddle};
        r.away = {r.start.x + d, r.start.y};
        r.rotation = -180;
    } else {
        return std::nullopt;
    }
    return r;
}

}  // namespace ArrowPlacement
