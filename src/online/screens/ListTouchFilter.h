#pragma once
// Keeps a drag on a scrolled list from pressing the buttons that lie on it:
// a press that begins outside the list's visible band gives no click, and
// neither does one that moves more than a threshold away from where it
// began, or out of the band. The distance is measured from each press's own
// touch-down point, so a tap with a small wobble still counts as a tap.
// Only heights count: the list scrolls vertically.

#include <memory>

#include "engine/widgets/Button.h"

class ListTouchFilter {
public:
    // `threshold` in points.
    explicit ListTouchFilter(double threshold);

    // The visible band, in window heights.
    void setBand(double bottom, double height);
    double bandBottom() const { return shared_->bottom; }
    double bandHeight() const { return shared_->height; }

    bool inBand(double y) const;
    // A press that began at `downY` and is now at `y` is a drag.
    bool isDrag(double downY, double y) const;

    // Takes over the button's press and move callbacks.
    void attach(const Button::Ptr& button) const;

private:
    struct Shared {
        double bottom = 0, height = 0, threshold = 0;
    };
    std::shared_ptr<Shared> shared_;
};
