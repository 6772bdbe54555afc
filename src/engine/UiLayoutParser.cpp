#include "engine/UiLayoutParser.h"

#include <algorithm>

#include "engine/DeviceScreen.h"

void UiLayoutParser::setDesignResolutionSize(double width, double height, int policy) {
    ResolutionPolicy = policy;
    DesignResolutionWidth = width;
    DesignResolutionHeight = height;

    const double winW = DeviceScreen::width;
    const double winH = DeviceScreen::height;
    XScale = winW / width;
    YScale = winH / height;
    switch (policy) {
        case kResolutionNoBorder:
            XScale = YScale = std::max(XScale, YScale);
            break;
        case kResolutionShowAll:
            XScale = YScale = std::min(XScale, YScale);
            break;
        case kResolutionFixedHeight:
            XScale = YScale;
            break;
        case kResolutionFixedWidth:
            YScale = XScale;
            break;
        default:  // exact fit and unknown codes keep both
            break;
    }

    // Layouts scale uniformly by the width factor, unless the window is wider
    // in proportion than the design: then the height limits them.
    MinScale = XScale;
    RadioScale = (height / width) / (winH / winW);
    if (RadioScale > 1) {
        MinScale = MinScale / RadioScale;
    }
    designSet_ = true;
}

void UiLayoutParser::reset() {
    ResolutionPolicy = kResolutionNoBorder;
    DesignResolutionWidth = DesignResolutionHeight = 0;
    XScale = YScale = MinScale = RadioScale = 0;
    designSet_ = false;
}
