/*
 * Runs a single Animate at a time as an ordinary action of the sprite, and remembers it only by a
 * weak pointer, so the sprite does not keep a finished animation alive.
 */
#include "platform/AnimatedSprite.h"

#include <cstdio>

#include "platform/Animate.h"
#include "platform/AnimationCache.h"
#include "platform/CompositeActions.h"

namespace platform {

AnimatedSprite::Ptr AnimatedSprite::create() {
    return std::make_shared<AnimatedSprite>();
}

bool AnimatedSprite::playAnimation(const std::string& name, bool loop) {
    return playAnimation(AnimationCache::getInstance().getAnimation(name), loop);
}

bool AnimatedSprite::playAnimation(const Animation::Ptr& animation, bool loop) {
    stopAnimation();
    requested_ = true;
    auto animate = Animate::create(animation);
    if (!animate) {
        return false;
    }
    Action::Ptr action = animate;
    if (loop) {
        action = RepeatForever::create(animate);
    }
    // The tag goes on the outer action, since for a loop that is the one the sprite runs.
    action->setTag(kAnimationTag);
    playing_ = runAction(action);
    return true;
}

void AnimatedSprite::stopAnimation() {
    if (Action::Ptr playing = playing_.lock()) {
        stopAction(playing);
    }
    playing_.reset();
}

bool AnimatedSprite::isAnimationDone() const {
    if (!requested_) {
        return false;
    }
    Action::Ptr playing = playing_.lock();
    // Both tests count: the action may be gone, or still held elsewhere but already stopped.
    return !playing || !playing->isRunning();
}

}  // namespace platform
