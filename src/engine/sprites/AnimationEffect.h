#pragma once
// A one-shot animated sprite: plays a named animation and, when it is done
// and the removal flag is set, calls its completion callback and leaves its
// parent (without cleanup, so it can be played again).

#include <functional>
#include <memory>
#include <string>

#include "platform/AnimatedSprite.h"

class AnimationEffect : public platform::AnimatedSprite {
public:
    using Ptr = std::shared_ptr<AnimationEffect>;

    // Starts the named animation when a name is given (looping when `loop`),
    // and switches the per-frame check on.
    static Ptr create(const std::string& name = {}, bool remove = true, bool loop = false);

    // Starts the named animation, once unless `loop`.
    bool setAnimation(const std::string& name, bool loop = false);
    // Called (with whatever it captured) when the effect ends and is removed.
    void setCompleteCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void setRemoveOnDone(bool remove) { remove_ = remove; }
    bool isRemoveOnDone() const { return remove_; }

    void update(double dt) override;
    // Only an effect that removes itself when the animation it was given
    // ends has work to do.
    bool updateWanted() const override {
        return remove_ && getParent() != nullptr && isAnimationRequested();
    }

private:
    bool remove_ = true;
    std::function<void()> callback_;
};
