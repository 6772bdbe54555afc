/*
 * Flashes a signed change of the shot count on a label taken from the layout. Creation records the
 * label's scale, and each show grows from there and restores it when it hides the label.
 */
#include "level/shooting/ChangeBulletCount.h"

#include <cstdlib>

#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "platform/Actions.h"

ChangeBulletCount::Ptr ChangeBulletCount::create() {
    auto label = ObjectCreator::getObjectByName(kElementName);
    if (!StrokeTTFFont::from(label)) {
        XLog::warn(std::string("ChangeBulletCount: no label \"") + kElementName +
                   "\" in the layout");
        return nullptr;
    }
    auto c = std::make_shared<ChangeBulletCount>();
    c->label_ = label;
    c->scaleX_ = label->getScaleX();
    c->scaleY_ = label->getScaleY();
    label->setVisible(false);
    return c;
}

// The sign is flipped for display: -3 gives "+3", 3 gives "-3" and 0 gives "0". Widening to long
// long first lets even the smallest int be negated without overflow.
std::string ChangeBulletCount::textFor(int changeCount) {
    if (changeCount < 0) {
        return "+" + std::to_string(-static_cast<long long>(changeCount));
    }
    return std::to_string(-static_cast<long long>(changeCount));
}

void ChangeBulletCount::show(int changeCount) {
    StrokeTTFFont::from(label_)->setString(textFor(changeCount));
    label_->setVisible(true);
    // Stopping the earlier sequence also drops its final step, which would otherwise hide the new
    // text too soon.
    label_->stopAllActions();
    std::weak_ptr<platform::Node> weak = label_;
    const double sx = scaleX_, sy = scaleY_;
    label_->runAction(platform::Sequence::create(platform::ScaleTo::create(0.3, 2 * sx, 2 * sy),
                                                 platform::DelayTime::create(0.9),
                                                 platform::CallFunc::create([weak, sx, sy] {
                                                     // The weak pointer keeps the callback from
                                                     // prolonging the label's life; if the label is gone,
                                                     // nothing is restored.
                                                     if (auto l = weak.lock()) {
                                                         l->setVisible(false);
                                                         l->setScaleX(sx);
                                                         l->setScaleY(sy);
                                                     }
                                                 })));
}
