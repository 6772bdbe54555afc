#pragma once
// The rules of the world map's layout and scrolling, apart from any node:
// the width factor, the on-screen test of a holder, the clamp of the scroll
// offset and the offset that centres a level. Offsets are the distance in
// points by which the map is scrolled up from its bottom (0 shows the bottom).

namespace MapLayout {

// Lengths of the map's layout are multiplied by this so the map fills the
// screen's width: screen width / (1080 x MinScale). 1 without a layout scale.
double widthScale(double screenWidth, double minScale);

// A holder of centre height `oriY` and height `height` is on screen when its
// top or its bottom lies between 0 and the screen height (both included).
bool isOnScreen(double oriY, double height, double offsetY, double screenHeight);

// The scroll view's content offset y (0 at the bottom, negative when
// scrolled up) kept 0.1 point inside its range [screenHeight - mapHeight, 0].
double clampContentOffset(double offsetY, double screenHeight, double mapHeight);

// The scroll offset that puts `oriY` in the middle of the screen, between 0
// and mapHeight - screenHeight (0 when the map is shorter than the screen).
double focusOffset(double oriY, double screenHeight, double mapHeight);

}  // namespace MapLayout
