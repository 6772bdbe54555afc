/*
 * Assembles a star bar from copies of layout nodes: a clone of the given node carries, for each
 * star place found, a container with a full and an empty picture, and a stopped particle burst.
 * setCompleteStar() then switches the pictures and can be called repeatedly, as it clears the
 * earlier result first. The container template is shared between bars through a static that
 * outlives them, until resetTemplate() lets it go.
 */
#include "level/hud/LevelStarBar.h"

#include <string>

#include "engine/actions/ActionOperator.h"
#include "engine/core/XLog.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/NodeUtil.h"
#include "platform/Sprite.h"

namespace {

constexpr const char* kContainer = "LevelStarContainer";
constexpr const char* kFull = "LevelStarFull";
constexpr const char* kEmpty = "LevelStarEmpty";
constexpr const char* kParticle = "completeStarExplosion.plist";
constexpr double kFillDelay = 1;

// The template once taken out of its layout parent: the named registry holds
// it weakly only, so it is kept here.
platform::Node::Ptr& heldTemplate() {
    static platform::Node::Ptr node;
    return node;
}

// The name is looked up on each call, so a container from a newly loaded layout replaces the held
// one. When the lookup fails, the result is null and the held node stays as it was.
platform::Node::Ptr starTemplate() {
    auto container = ObjectCreator::getObjectByName(kContainer);
    if (container && container->getParent()) {
        container->removeFromParentAndCleanup(false);
    }
    if (container) {
        heldTemplate() = container;
    }
    return container;
}

// A copy of the named picture shown at `size`; null when it is no sprite.
platform::Node::Ptr pictureCopy(const char* name, const platform::Size& size) {
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(name));
    if (!sprite) {
        XLog::warn(std::string("LevelStarBar: no sprite \"") + name + "\"");
        return nullptr;
    }
    auto copy = NodeUtil::cloneCCSprite(*sprite);
    const platform::Size own = copy->getContentSize();
    // An empty picture would divide by zero and keeps its own scale. Otherwise a 50 x 50 picture
    // for a 75 x 100 place gets the scales 1.5 and 2.
    if (own.width > 0 && own.height > 0) {
        copy->setScaleX(size.width / own.width);
        copy->setScaleY(size.height / own.height);
        // Scale steps of "FillStar" multiply the layout scale: make it the new size.
        LayoutInfo& info = LayoutInfo::of(*copy);
        info.originalX = copy->getScaleX();
        info.originalY = copy->getScaleY();
    }
    return copy;
}

}  // namespace

LevelStarBar::Ptr LevelStarBar::create(const platform::Node::Ptr& node,
                                       const platform::Node::Ptr& parent,
                                       const std::vector<std::string>& starname) {
    if (!node) {
        XLog::warn("LevelStarBar: no node to copy");
        return nullptr;
    }
    auto container = starTemplate();
    if (!container) {
        XLog::warn(std::string("LevelStarBar: no \"") + kContainer + "\" in the layouts");
        return nullptr;
    }
    auto bar = std::make_shared<LevelStarBar>();
    bar->node_ = NodeUtil::cloneCCNode(*node);
    for (const std::string& name : starname) {
        auto place = ObjectCreator::getObjectByName(name);
        if (!place) {
            XLog::warn("LevelStarBar: no star place \"" + name + "\"");
            // A missing place leaves no gap in stars_: of three names with the second missing, the
            // third becomes star 2 for setCompleteStar() and the lookups.
            continue;
        }
        const platform::Size size = place->getContentSize();
        Star star;
        star.star = NodeUtil::cloneCCNode(*container);
        star.star->setPosition(place->getPosition());
        star.star->setContentSize(size);
        star.newstarfull = pictureCopy(kFull, size);
        star.newstarempty = pictureCopy(kEmpty, size);
        for (const auto& picture : {star.newstarfull, star.newstarempty}) {
            if (picture) {
                // The container stands on its placeholder's anchor; its pictures
                // fill it from its centre.
                picture->setPosition(size.width / 2, size.height / 2);
                star.star->addChild(picture, picture->getLocalZOrder());
            }
        }
        bar->node_->addChild(star.star, place->getLocalZOrder());
        star.particle = XParticleSystemQuad::create(kParticle);
        // The burst must stay silent until a star is filled; setCompleteStar() starts it with
        // resetSystem(). It hangs on the bar, one z-order above the container, so it is drawn over
        // the star.
        star.particle->stopSystem();
        star.particle->setPosition(place->getPosition());
        bar->node_->addChild(star.particle, place->getLocalZOrder() + 1);
        bar->stars_.push_back(std::move(star));
    }
    // Without a parent the finished bar is returned unattached.
    if (parent) {
        parent->addChild(bar->node_, node->getLocalZOrder());
    }
    return bar;
}

// Each star is first put back to empty, which also stops a "FillStar" still running from an
// earlier call. With three stars and a count of 2, the first two pass the test 1 > 2 and 2 > 2,
// and the third stops at 3 > 2. A count of 0 or less leaves the whole bar empty, and one above the
// number of stars fills it.
void LevelStarBar::setCompleteStar(int count, bool playanimate) {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        Star& star = stars_[i];
        if (star.newstarfull) {
            star.newstarfull->stopAllActions();
            star.newstarfull->setVisible(false);
        }
        if (star.newstarempty) {
            star.newstarempty->setVisible(true);
        }
        if (static_cast<int>(i) + 1 > count || !star.newstarfull) {
            continue;
        }
        if (!playanimate) {
            star.newstarfull->setVisible(true);
            continue;
        }
        // The full picture is still hidden here, and showing it is left to "FillStar". The filled
        // stars share one delay, so they start together, and each burst follows the end of its own
        // animation. The weak pointer keeps the callback from holding on to the particle.
        std::weak_ptr<XParticleSystemQuad> burst = star.particle;
        ActionOperator::playActionByName(star.newstarfull, "FillStar", kFillDelay, [burst] {
            if (auto p = burst.lock()) {
                p->resetSystem();
            }
        });
    }
}

// Stars are numbered from 1 here, so filledStar(1) is stars_[0]; 0 and numbers past the end give
// null, as does a star whose picture was not found.
platform::Node::Ptr LevelStarBar::filledStar(std::size_t i) const {
    return i >= 1 && i <= stars_.size() ? stars_[i - 1].newstarfull : nullptr;
}

platform::Node::Ptr LevelStarBar::emptyStar(std::size_t i) const {
    return i >= 1 && i <= stars_.size() ? stars_[i - 1].newstarempty : nullptr;
}

XParticleSystemQuad::Ptr LevelStarBar::starParticle(std::size_t i) const {
    return i >= 1 && i <= stars_.size() ? stars_[i - 1].particle : nullptr;
}

// Bars already made keep their own clones and are not affected. The next create() depends on the
// container being found by name again.
void LevelStarBar::resetTemplate() {
    heldTemplate().reset();
}
