/*
 * Switches the figure between two poses by choosing which pair of hands is visible. The throwing
 * pose has no timer here: it lasts until reset brings back the resting hands and sets the height.
 * The pose is not stored either; isThrowing reads it back from a node.
 */
#include "level/hud/Snowman.h"

#include "engine/core/Common.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"

Snowman::Ptr Snowman::create() {
    auto man = std::make_shared<Snowman>();
    man->figure_ = ObjectCreator::getObjectByName("shooter_123");
    if (!man->figure_) {
        xlog("Snowman: no \"shooter_123\" in the layout");
    } else {
        const LayoutInfo* info = LayoutInfo::find(*man->figure_);
        // A layout entry without posY falls back to the node's current height, which then serves
        // as the base for later resets.
        man->baseY_ = info && info->posY ? *info->posY : man->figure_->getPositionY();
    }
    man->body_ = ObjectCreator::getObjectByName("snowman1_body");
    man->restLeft_ = ObjectCreator::getObjectByName("snowman1_lefthand");
    man->restRight_ = ObjectCreator::getObjectByName("snowman1_righthand");
    man->throwLeft_ = ObjectCreator::getObjectByName("snowman2_lefthand");
    man->throwRight_ = ObjectCreator::getObjectByName("snowman2_righthand");
    return man;
}

void Snowman::showPose(bool throwing) {
    for (const auto& hand : {restLeft_, restRight_}) {
        if (hand) {
            hand->setVisible(!throwing);
        }
    }
    for (const auto& hand : {throwLeft_, throwRight_}) {
        if (hand) {
            hand->setVisible(throwing);
        }
    }
}

void Snowman::palyRotateAction() {
    showPose(true);
}

void Snowman::reset(double bannerHeight) {
    if (figure_) {
        // Computed from baseY_, not from the current height, so repeated resets do not add up:
        // base 100 and banner 50 give 150 each time.
        figure_->setPositionY(baseY_ + bannerHeight);
    }
    showPose(false);
}

// The left throwing hand answers for both; without it the result is false even in the throwing
// pose.
bool Snowman::isThrowing() const {
    return throwLeft_ ? throwLeft_->isVisible() : false;
}
