#pragma once
// A sprite that plays frame animations, once or for ever, and tells whether
// the animation it played has ended.

#include <memory>
#include <string>

#include "platform/Animation.h"
#include "platform/Sprite.h"

namespace platform {

class Action;

class AnimatedSprite : public Sprite {
public:
    using Ptr = std::shared_ptr<AnimatedSprite>;
    // The tag of the animation's action on the sprite.
    static constexpr int kAnimationTag = 0x414e494d;

    static Ptr create();

    // Stops the animation playing and plays this one from its first frame.
    // False (logged) when there is no animation of the name in the cache; the
    // sprite then counts as done, so a one-shot effect does not hang.
    bool playAnimation(const std::string& name, bool loop);
    bool playAnimation(const Animation::Ptr& animation, bool loop);
    void stopAnimation();
    // True once an animation was asked for and is no longer playing (it ended,
    // was stopped, or was missing); false before the first play and while one
    // plays, also while paused. A looping animation is never done.
    bool isAnimationDone() const;
    // An animation was asked for (it plays or has played).
    bool isAnimationRequested() const { return requested_; }

private:
    std::weak_ptr<Action> playing_;
    bool requested_ = false;
};

}  // namespace platform
