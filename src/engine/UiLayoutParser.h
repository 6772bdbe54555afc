#pragma once
// Factors from the 1080 x 1920 design to the window (DeviceScreen's size).
// Layout positions, sizes and fonts are multiplied by MinScale; backgrounds by
// the larger of XScale and YScale. The factors are 0 until start-up calls
// setDesignResolutionSize; nothing reads them at static initialisation.

class UiLayoutParser {
public:
    static constexpr int kResolutionExactFit = 1;
    static constexpr int kResolutionNoBorder = 2;
    static constexpr int kResolutionShowAll = 3;
    static constexpr int kResolutionFixedHeight = 4;
    static constexpr int kResolutionFixedWidth = 5;

    static inline int ResolutionPolicy = kResolutionNoBorder;
    static inline double DesignResolutionWidth = 0;
    static inline double DesignResolutionHeight = 0;
    static inline double XScale = 0;
    static inline double YScale = 0;
    static inline double MinScale = 0;
    // Design aspect (height / width) over window aspect.
    static inline double RadioScale = 0;

    // Sets every field from the design size, the policy and the window size.
    static void setDesignResolutionSize(double width, double height, int policy);
    static bool isDesignResolutionSet() { return designSet_; }
    // Back to the state before setDesignResolutionSize (tests).
    static void reset();

    static double ScaleX(double x) { return XScale * x; }
    static double ScaleY(double y) { return YScale * y; }

private:
    static inline bool designSet_ = false;
};
