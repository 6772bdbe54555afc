/*
 * Builds the frame list that Animate plays, keeping the sum of the delay units in step with the
 * frames.
 */
#include "platform/Animation.h"

#include <cstdio>

#include "platform/LogSink.h"

namespace platform {

Animation::Ptr Animation::create() {
    return std::make_shared<Animation>();
}

Animation::Ptr Animation::create(const std::vector<SpriteFrame::Ptr>& frames, double delayPerUnit,
                                 unsigned loops) {
    auto animation = create();
    // Null frames are left out, so the animation can end up with fewer frames than the list given.
    for (const auto& f : frames) {
        animation->addSpriteFrame(f);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(const SpriteFrame::Ptr& frame, double delayUnits) {
    if (!frame) {
        logFormat("Animation: a missing frame is skipped");
        return;
    }
    // A delay of 0 or less counts as 0: the frame stays in the list but takes up no time.
    const double units = delayUnits > 0 ? delayUnits : 0;
    frames_.push_back({frame, units});
    totalUnits_ += units;
}

void Animation::addSpriteFrameWithTexture(const std::shared_ptr<Texture2D>& texture,
                                          const Rect& rect) {
    addSpriteFrame(SpriteFrame::create(texture, rect, false, Vec2(), rect.size));
}

}  // namespace platform
