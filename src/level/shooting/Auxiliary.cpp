/*
 * Keeps a fixed set of dot sprites and moves them about instead of making new ones for each touch.
 * create fills the sprites, their base scales and their pulses, three lists that share one index.
 * draw gathers window scale, walls and settings into a spec, lets layoutAuxiliaryDots work out the
 * places and copies them onto the sprites. It leaves scales and pulses alone; the pulsing starts
 * only with runAction.
 */
#include "level/shooting/Auxiliary.h"

#include <algorithm>
#include <utility>

#include "engine/core/CommonGeometry.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/GameSetup.h"
#include "engine/sprites/XBatchNode.h"
#include "platform/CompositeActions.h"
#include "platform/IntervalActions.h"

Auxiliary::Ptr Auxiliary::create() {
    auto line = std::make_shared<Auxiliary>();
    // One texture for all dots, so they draw as one batch.
    auto batch = XBatchNode::create(kDotPicture, AuxiliaryDots::kCount);
    line->node_ = batch;
    // The side follows the window scale but stops shrinking at kMinDotSide: MinScale 1.5 gives 60,
    // while 0.5 would give 20 and is raised to 35.
    const double side = std::max(kMinDotSide, kDotSide * UiLayoutParser::MinScale);
    for (std::size_t i = 0; i < AuxiliaryDots::kCount; ++i) {
        // Dots are created even without a texture, so points_ still gets its kCount entries and
        // the shared index holds.
        auto dot = batch->getTexture() ? platform::Sprite::createWithTexture(batch->getTexture())
                                       : platform::Sprite::create();
        Common::setSpriteSize(*dot, side, side);
        dot->setVisible(false);
        batch->addChild(dot);
        // Read after the sizing, because ScaleTo works with absolute scales and the pulse has to
        // return to exactly this value.
        const double s = dot->getScaleX();
        const double sy = dot->getScaleY();
        // Dot 1 is odd: odd dots shrink first, even ones start small and grow.
        platform::ActionInterval::Ptr pulse;
        if (i % 2 == 0) {
            pulse = platform::Sequence::create(platform::ScaleTo::create(0.5, s / 2, sy / 2),
                                               platform::ScaleTo::create(0.5, s, sy));
        } else {
            pulse = platform::Sequence::create(platform::ScaleTo::create(0.5, s, sy),
                                               platform::ScaleTo::create(0.5, s / 2, sy / 2));
        }
        line->pulses_.push_back(platform::RepeatForever::create(pulse));
        line->baseScale_.push_back({s, sy});
        line->points_.push_back(std::move(dot));
    }
    return line;
}

Auxiliary::Drawn Auxiliary::draw(platform::Vec2 start, platform::Vec2 touch) {
    AuxiliaryLineSpec spec;
    spec.start = start;
    spec.touch = touch;
    spec.spacing = kSpacing * UiLayoutParser::MinScale;
    spec.walls = GameUtil::currentWalls();
    spec.longMode = longlinemode_;
    // Without the setting the short line is as long as the long one.
    spec.shortCount =
        GameSetup::getShortModeAuxCount().value_or(static_cast<int>(AuxiliaryDots::kCount));
    last_ = layoutAuxiliaryDots(spec);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // In range because create makes as many sprites as the layout has dots.
        const AuxiliaryDot& d = last_.dots[i];
        points_[i]->setVisible(d.visible);
        // A hidden dot keeps its old position; it is placed again before it is next seen, as both
        // come from the same layout.
        if (d.visible) {
            points_[i]->setPosition(d.position);
        }
    }
    return {last_.launch, last_.aimEnd};
}

void Auxiliary::setPointColor(const std::optional<platform::Color3B>& color) {
    const platform::Color3B c = color.value_or(platform::Color3B{255, 255, 255});
    for (auto& p : points_) {
        p->setColor(c);
    }
}

void Auxiliary::runAction() {
    for (std::size_t i = 0; i < points_.size(); ++i) {
        auto& p = points_[i];
        // The same action object is run again below, so it is taken off first. Restarting all dots
        // from their starting scales in one pass keeps neighbours in opposite phase, wherever the
        // earlier pulse had got to.
        p->stopAction(pulses_[i]);
        // Even-numbered dots start at half size, so they grow while their
        // neighbours shrink.
        const double f = i % 2 == 0 ? 1 : 0.5;
        p->setScaleX(baseScale_[i].x * f);
        p->setScaleY(baseScale_[i].y * f);
        p->runAction(pulses_[i]);
    }
}
