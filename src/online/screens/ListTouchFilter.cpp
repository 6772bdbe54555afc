/*
 * Cancels button presses that start outside a vertical band, leave it or move too far. Copies of a
 * filter share one Shared, so a later setBand also reaches the buttons attached before it.
 */
#include "online/screens/ListTouchFilter.h"

#include <cmath>

ListTouchFilter::ListTouchFilter(double threshold) : shared_(std::make_shared<Shared>()) {
    shared_->threshold = threshold;
}

void ListTouchFilter::setBand(double bottom, double height) {
    shared_->bottom = bottom;
    shared_->height = height;
}

bool ListTouchFilter::inBand(double y) const {
    return y >= shared_->bottom && y <= shared_->bottom + shared_->height;
}

bool ListTouchFilter::isDrag(double downY, double y) const {
    return std::fabs(y - downY) > shared_->threshold;
}

void ListTouchFilter::attach(const Button::Ptr& button) const {
    // The button keeps these callbacks, so a strong pointer in them would keep the button alive
    // for good.
    std::weak_ptr<Button> weak = button;
    // One value per attached button, shared by its two callbacks: touch-down writes it and each
    // move measures from it.
    auto downY = std::make_shared<double>(0);
    const ListTouchFilter filter = *this;
    button->setClickdownCallback([weak, downY, filter](double, double y) {
        *downY = y;
        if (!filter.inBand(y)) {
            if (auto b = weak.lock()) {
                b->cancel();
            }
        }
    });
    button->setClickmoveCallback([weak, downY, filter](double, double y) {
        if (filter.isDrag(*downY, y) || !filter.inBand(y)) {
            if (auto b = weak.lock()) {
                b->cancel();
            }
        }
    });
}
