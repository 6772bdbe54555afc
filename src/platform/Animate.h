#pragma once
// Shows the frames of an animation on a sprite target (other nodes are left
// alone). The first frame shows as soon as the action starts; frame i shows
// from the time its predecessors' delays add up to; the last one stays at the
// end. The length is the animation's duration times its loops, taken when the
// action is made.

#include <memory>
#include <vector>

#include "platform/Action.h"
#include "platform/Animation.h"
#include "platform/SpriteFrame.h"

namespace platform {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null (logged) without an animation.
    static std::shared_ptr<Animate> create(Animation::Ptr animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(animation_); }
    bool changesOnlyItsTarget() const override { return true; }
    // The frames in reverse order.
    Action::Ptr reverse() const override;
    const Animation::Ptr& getAnimation() const { return animation_; }
    // The frame shown last (-1 before the first).
    int getCurrentFrameIndex() const { return shown_; }

    explicit Animate(Animation::Ptr animation);

private:
    void show(int index);

    Animation::Ptr animation_;
    unsigned loops_;
    std::vector<double> splits_;  // where each frame starts, as a part of one play
    Sprite* sprite_ = nullptr;
    SpriteFrame::Ptr original_;
    int shown_ = -1;
    long shownLoop_ = -1;
};

}  // namespace platform
