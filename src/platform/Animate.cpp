/*
 * Plays an animation by turning progress t into a loop number and a frame index. The constructor
 * works out where each frame starts as a share of one play, and update looks the current share up
 * in that table. The sprite is touched only when the frame or the loop has changed since the last
 * update.
 */
#include "platform/Animate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/LogSink.h"
#include "platform/Sprite.h"

namespace platform {

std::shared_ptr<Animate> Animate::create(Animation::Ptr animation) {
    if (!animation) {
        logFormat("Animate: no animation to play");
        return nullptr;
    }
    return std::make_shared<Animate>(std::move(animation));
}

// The base class reads the parameter before it is moved from, and loops_ reads animation_, so
// animation_ must stay declared ahead of loops_. A loop count of 0 plays once.
Animate::Animate(Animation::Ptr animation)
    : ActionInterval(animation->getDuration() * std::max(1u, animation->getLoops())),
      animation_(std::move(animation)),
      loops_(std::max(1u, animation_->getLoops())) {
    const double total = animation_->getTotalDelayUnits();
    double units = 0;
    for (const auto& f : animation_->getFrames()) {
        // Delay units of 1, 2 and 1 give starts of 0, 0.25 and 0.75.
        splits_.push_back(total > 0 ? units / total : 0);
        units += f.delayUnits;
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ =
        sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
    shownLoop_ = -1;
    if (!splits_.empty()) {
        shownLoop_ = 0;
        show(0);
    }
}

void Animate::stop() {
    if (sprite_ != nullptr && original_) {
        sprite_->setSpriteFrame(original_);
    }
    sprite_ = nullptr;
    original_.reset();
    ActionInterval::stop();
}

void Animate::show(int index) {
    shown_ = index;
    if (sprite_ != nullptr) {
        sprite_->setSpriteFrame(animation_->getFrames()[static_cast<size_t>(index)].spriteFrame);
    }
}

void Animate::update(double t) {
    if (splits_.empty() || !isRunning()) {
        return;
    }
    const int last = static_cast<int>(splits_.size()) - 1;
    // The end is handled apart because the floor below would turn t = 1 into one loop too many, at
    // its first frame.
    if (t >= 1) {
        if (shown_ != last || shownLoop_ != static_cast<long>(loops_) - 1) {
            shownLoop_ = static_cast<long>(loops_) - 1;
            show(last);
        }
        return;
    }
    // With starts 0, 0.25 and 0.75 and two loops, t = 0.7 gives at = 1.4: loop 1, part 0.4. The
    // first start beyond 0.4 is number 2, so frame 1 shows.
    const double at = std::max(t, 0.0) * loops_;
    const auto loop = static_cast<long>(std::floor(at));
    const double part = at - static_cast<double>(loop);
    // The last frame whose start has been reached; the slack keeps summed
    // frame steps (0.1 + 0.1 + 0.1) from showing a frame one step late.
    const auto it = std::upper_bound(splits_.begin(), splits_.end(), part + 1e-9);
    const int index = std::max(0, static_cast<int>(it - splits_.begin()) - 1);
    if (index != shown_ || loop != shownLoop_) {
        shownLoop_ = loop;
        show(index);
    }
}

Action::Ptr Animate::reverse() const {
    auto reversed = Animation::create();
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        reversed->addSpriteFrame(it->spriteFrame, it->delayUnits);
    }
    reversed->setDelayPerUnit(animation_->getDelayPerUnit());
    reversed->setLoops(animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(std::move(reversed));
}

}  // namespace platform
