/*
 * Keeps the screen size in static fields: load swaps a side of exactly -1 for its fallback, while
 * setSize stores what it gets.
 */
#include "engine/core/DeviceScreen.h"

#include <cstdio>

#include "platform/LogSink.h"

void DeviceScreen::load(double hostWidth, double hostHeight) {
    // Sides are judged separately: load(-1, 600) gives 1024 x 600.
    width = hostWidth == -1 ? kFallbackWidth : hostWidth;
    height = hostHeight == -1 ? kFallbackHeight : hostHeight;
    char line[64];
    std::snprintf(line, sizeof line, "DeviceScreen.width:%g", width);
    platform::logLine(line);
    std::snprintf(line, sizeof line, "DeviceScreen.height:%g", height);
    platform::logLine(line);
}

void DeviceScreen::setSize(double w, double h) {
    width = w;
    height = h;
}
