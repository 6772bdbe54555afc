#pragma once
// The host's screen: the size of the display the game runs on, in pixels,
// as the engine layer reads it when it loads (before the window decides the
// sizes that the layouts use).

namespace platform {

// The width and height of the first display in pixels; -1 for a side the
// host cannot tell (no video, a headless run).
struct HostScreenSize {
    double width = -1;
    double height = -1;
};
HostScreenSize hostScreenSize();

}  // namespace platform
