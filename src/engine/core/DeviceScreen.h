#pragma once
// The screen's width and height in points. Start-up sets them to the window
// size; every layout and movement computation reads them.

class DeviceScreen {
public:
    // Sizes used when the host has none to give.
    static constexpr double kFallbackWidth = 1024;
    static constexpr double kFallbackHeight = 768;

    static inline double width = kFallbackWidth;
    static inline double height = kFallbackHeight;

    // Takes the host's screen size; an answer of -1 (no size) gives the
    // fallback for that side. Prints both values.
    static void load(double hostWidth, double hostHeight);
    static void setSize(double w, double h);
};
