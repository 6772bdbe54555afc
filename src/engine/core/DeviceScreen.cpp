#include "engine/core/DeviceScreen.h"

#include <cstdio>

void DeviceScreen::load(double hostWidth, double hostHeight) {
    width = hostWidth == -1 ? kFallbackWidth : hostWidth;
    height = hostHeight == -1 ? kFallbackHeight : hostHeight;
    std::printf("DeviceScreen.width:%g\nDeviceScreen.height:%g\n", width, height);
    std::fflush(stdout);
}

void DeviceScreen::setSize(double w, double h) {
    width = w;
    height = h;
}
