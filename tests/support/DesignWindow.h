#pragma once
// The window size the layout code reads, set by a test against the 1080 x
// 1920 design and put back, with the design forgotten, when the guard goes.

#include "engine/core/DeviceScreen.h"
#include "engine/layout/UiLayoutParser.h"

namespace support {

class DesignWindow {
public:
    DesignWindow() : savedW_(DeviceScreen::width), savedH_(DeviceScreen::height) {}
    ~DesignWindow() {
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }
    DesignWindow(const DesignWindow&) = delete;
    DesignWindow& operator=(const DesignWindow&) = delete;

    // A w x h window, the design stretched to fit it exactly.
    static void set(double w, double h) {
        DeviceScreen::setSize(w, h);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
    }

private:
    double savedW_, savedH_;
};

}  // namespace support
