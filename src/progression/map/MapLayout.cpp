/*
 * Pure arithmetic for the map's width, visibility and scrolling, working on plain numbers without
 * any state.
 */
#include "progression/map/MapLayout.h"

#include <algorithm>

namespace MapLayout {

double widthScale(double screenWidth, double minScale) {
    if (minScale <= 0) {
        return 1;
    }
    // A screen 720 wide with a minScale of 0.5 gives 720 / 540, about 1.33.
    return screenWidth / (1080 * minScale);
}

bool isOnScreen(double oriY, double height, double offsetY, double screenHeight) {
    // With oriY 1000, height 100 and offset 960 the top is at 90 and the bottom at -10, so the top
    // alone makes it visible.
    const double top = oriY - offsetY + height / 2;
    const double bottom = oriY - offsetY - height / 2;
    auto inside = [screenHeight](double y) { return y >= 0 && y <= screenHeight; };
    return inside(top) || inside(bottom);
}

double clampContentOffset(double offsetY, double screenHeight, double mapHeight) {
    if (offsetY > 0) {
        return -0.1;
    }
    // For a screen of 800 and a map of 2000 the limit is -1200, so -1300 becomes -1199.9.
    if (offsetY < screenHeight - mapHeight) {
        return screenHeight - mapHeight + 0.1;
    }
    return offsetY;
}

double focusOffset(double oriY, double screenHeight, double mapHeight) {
    // The floor of 0 keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const double most = std::max(0.0, mapHeight - screenHeight);
    return std::clamp(oriY - screenHeight / 2, 0.0, most);
}

}  // namespace MapLayout
