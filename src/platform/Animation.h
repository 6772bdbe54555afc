#pragma once
// A frame animation: sprite frames shown one after another, each for its
// delay units times the delay per unit, played `loops` times. Played on a
// sprite by the Animate action; registered by name in the AnimationCache.

#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/SpriteFrame.h"
#include "platform/Texture.h"

namespace platform {

struct AnimationFrame {
    SpriteFrame::Ptr spriteFrame;
    double delayUnits = 1;
};

class Animation {
public:
    using Ptr = std::shared_ptr<Animation>;

    static Ptr create();
    // Each frame one unit long.
    static Ptr create(const std::vector<SpriteFrame::Ptr>& frames, double delayPerUnit,
                      unsigned loops = 1);

    // Null frames are skipped (logged); negative delay units count as 0.
    void addSpriteFrame(const SpriteFrame::Ptr& frame, double delayUnits = 1);
    // A rectangle of a texture (pixels, y down), untrimmed.
    void addSpriteFrameWithTexture(const std::shared_ptr<Texture2D>& texture, const Rect& rect);
    const std::vector<AnimationFrame>& getFrames() const { return frames_; }

    // Seconds one unit lasts; read when an Animate is made of the animation.
    void setDelayPerUnit(double seconds) { delayPerUnit_ = seconds > 0 ? seconds : 0; }
    double getDelayPerUnit() const { return delayPerUnit_; }
    // Plays; 0 counts as 1.
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // The sprite shows its frame from before the animation again once the
    // animation stops (at its end or earlier).
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    double getTotalDelayUnits() const { return totalUnits_; }
    // Seconds of one play.
    double getDuration() const { return totalUnits_ * delayPerUnit_; }
    Ptr clone() const { return std::make_shared<Animation>(*this); }

private:
    std::vector<AnimationFrame> frames_;
    double delayPerUnit_ = 0;
    double totalUnits_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace platform
