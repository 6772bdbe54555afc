/*
 * Polls once per update whether the animation has ended, then runs the completion callback and
 * detaches the effect from its parent.
 */
#include "engine/sprites/AnimationEffect.h"

AnimationEffect::Ptr AnimationEffect::create(const std::string& name, bool remove, bool loop) {
    auto effect = std::make_shared<AnimationEffect>();
    effect->remove_ = remove;
    if (!name.empty()) {
        effect->setAnimation(name, loop);
    }
    effect->scheduleUpdate();
    return effect;
}

bool AnimationEffect::setAnimation(const std::string& name, bool loop) {
    return playAnimation(name, loop);
}

void AnimationEffect::update(double) {
    if (!remove_ || !isAnimationDone() || getParent() == nullptr) {
        return;
    }
    // A copy: the callback may set a new one or drop this effect.
    std::function<void()> callback = callback_;
    if (callback) {
        callback();
    }
    // Detaching comes last, so the callback starts while the effect still has its parent.
    removeFromParentAndCleanup(false);
}
