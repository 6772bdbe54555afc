/*
 * Builds map buttons from layout copies and refills them as the map places them on levels. create
 * assembles the parts once; resetButton then sets the level, stars, lock state and friends, so a
 * pooled button carries nothing over from its last level. The highlight, the player's picture and
 * the templates are static and shared, and are moved from button to button. Touch callbacks keep
 * the drag state in the MapScene instance, which also opens the play dialog.
 */
#include "progression/map/LevelButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CommonGeometry.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/sprites/XBatchAnimation.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/NodeUtil.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "progression/map/MapHolders.h"
#include "progression/map/MapScene.h"

namespace {

platform::Node::Ptr copyOf(const std::string& name) {
    return NodeUtil::copyTemplate(name, "LevelButton");
}

void addCopy(platform::Node& parent, const platform::Node::Ptr& copy) {
    if (copy) {
        parent.addChild(copy, copy->getLocalZOrder());
    }
}

}  // namespace

LevelButton::Ptr LevelButton::create(const std::optional<std::string>& name) {
    // The template is kept after the first success. After a failed lookup it stays null, so the
    // next call searches the layouts again.
    if (!template_) {
        template_ = std::dynamic_pointer_cast<Button>(
            ObjectCreator::getObjectByName("LevelButtonContainer"));
        if (!template_) {
            XLog::info("LevelButton: no layout holds the button LevelButtonContainer");
            return nullptr;
        }
        // Out of the layout for good; the copies are what the map shows.
        if (template_->getParent()) {
            template_->removeFromParentAndCleanup(false);
        }
    }
    auto b = std::make_shared<LevelButton>();
    b->button_ = Button::clone(*template_, name);
    b->zorder_ = template_->getLocalZOrder();
    // The cloned button's own icon is hidden; the lit and locked copies added below show the state
    // instead.
    b->button_->getIcon()->setVisible(false);
    b->button_->setSwallow(false);
    b->button_->setTouchPriority(0);
    b->unlockedIcon_ = copyOf("LevelButtonLightIcon");
    b->lockedIcon_ = copyOf("LevelButtonLockIcon");
    b->starContainer_ = copyOf("LevelStarNodeContainer");
    b->levellabel_ = copyOf("LevelButtonLevelLabel");
    b->socialIconContainer_ = copyOf("FriendsIconContainer");
    for (const auto& part : {b->unlockedIcon_, b->lockedIcon_, b->starContainer_, b->levellabel_,
                             b->socialIconContainer_}) {
        addCopy(*b->button_, part);
    }
    // The star group is made even without a container, because setStar uses it unchecked.
    b->starGroup_ = LevelButtonStarGroup::create();
    if (b->starContainer_) {
        b->starGroup_->setParent(*b->starContainer_);
    }
    const MapScreenHooks& screens = MapScene::screenHooks();
    // The hook is optional. Without it the group stays null and updateFriendsOfThisLevel returns
    // at once.
    b->socialIconGroup_ = screens.createFriendsPictures ? screens.createFriendsPictures() : nullptr;
    if (b->socialIconGroup_ && b->socialIconContainer_) {
        b->socialIconGroup_->setParent(*b->socialIconContainer_);
    }
    b->registerTouchEvent();
    return b;
}

std::shared_ptr<LevelButton::Pool> LevelButton::createPool(std::size_t count) {
    return Pool::create(count, [] { return create(); });
}

void LevelButton::resetButton(platform::Node& parent, double x, double y, int level) {
    // A button that already has the right parent is only moved, not detached and added again.
    if (button_->getParent() != &parent) {
        if (button_->getParent()) {
            button_->removeFromParentAndCleanup(false);
        }
        parent.addChild(button_, zorder_);
    }
    button_->setPosition(x, y);
    // The level must be set before the friends are updated, since that step asks for the friends
    // at level_.
    setLevel(level);
    const int stars = DataHelper::getLevelStar(level);
    setStar(stars);
    // A negative star count means locked. A count of 0 is an unlocked level without stars, so its
    // button is lit and can be tapped.
    setUnLock(stars >= 0);
    registerTouchEvent();
    updateFriendsOfThisLevel();
}

void LevelButton::setLevel(int i) {
    level_ = i;
    if (auto* label = StrokeTTFFont::from(levellabel_)) {
        label->setString(std::to_string(i));
    }
}

// The lock icon is shown exactly when the lit icon and the star container are not. The number
// stays visible in both states, and a locked button is disabled, which keeps it from opening the
// dialog.
void LevelButton::setUnLock(bool isUnlock) {
    unlocked_ = isUnlock;
    for (const auto& [node, on] :
         {std::pair{unlockedIcon_, isUnlock}, std::pair{lockedIcon_, !isUnlock},
          std::pair{starContainer_, isUnlock}}) {
        if (node) {
            node->setVisible(on);
        }
    }
    if (levellabel_) {
        levellabel_->setVisible(true);
    }
    button_->setEnable(isUnlock);
}

void LevelButton::setStar(int star) {
    starGroup_->setStar(star);
}

// Moves the shared highlight here from whichever button held it. The layout's highlight node is
// not shown itself: it supplies the size and z order, and is detached from the layout once. If the
// animation cannot be made, the player's picture is still placed, and the next call tries the
// animation again.
void LevelButton::hightLight() {
    if (!hightLightTemplate_) {
        hightLightTemplate_ = ObjectCreator::getObjectByName("LevelButtonHightLight");
        if (hightLightTemplate_) {
            hightLightTemplate_->stopAllActions();
            if (hightLightTemplate_->getParent()) {
                hightLightTemplate_->removeFromParentAndCleanup(false);
            }
        }
    }
    if (!hightLightAni_) {
        hightLightAni_ = create_animation("10004", "10004.json", true, true);
    }
    if (hightLightAni_) {
        if (hightLightAni_->getParent()) {
            hightLightAni_->removeFromParentAndCleanup(false);
        }
        if (hightLightTemplate_) {
            // The node's scale is multiplied in, because setSpriteSize is given the final size: a
            // width of 100 at scale 1.5 asks for 150.
            const platform::Size want(
                hightLightTemplate_->getContentSize().width * hightLightTemplate_->getScaleX(),
                hightLightTemplate_->getContentSize().height * hightLightTemplate_->getScaleY());
            Common::setSpriteSize(*hightLightAni_, want.width, want.height);
        }
        // Children are placed in the button's own coordinates, so half its content size is the
        // centre.
        const platform::Size& s = button_->getContentSize();
        hightLightAni_->setPosition(s.width / 2, s.height / 2);
        button_->addChild(hightLightAni_,
                          hightLightTemplate_ ? hightLightTemplate_->getLocalZOrder() : -1);
        hightLightAni_->setVisible(true);
    }
    updateSelfSocialIcon();
}

void LevelButton::darkLight(LevelHolder& holder) {
    if (!holder.isHasHighLight) {
        return;
    }
    holder.isHasHighLight = false;
    // Both nodes are shared, so another button may have taken them already. They are removed only
    // while they are still children of this one; otherwise darkening the old button would strip
    // the new one.
    for (const platform::Node::Ptr& n :
         {platform::Node::Ptr(hightLightAni_),
          selfSocialIcon_ ? selfSocialIcon_->pictureNode() : platform::Node::Ptr()}) {
        if (n && n->getParent() == button_.get()) {
            n->removeFromParentAndCleanup(false);
        }
    }
}

// The picture is made on first use and takes its position and z order from the layout's
// PlayerSelfIcon. If either is missing, the pointer is reset so that a later call starts over
// instead of using a half-made picture.
void LevelButton::updateSelfSocialIcon() {
    if (!selfSocialIcon_) {
        auto place = ObjectCreator::getObjectByName("PlayerSelfIcon");
        const MapScreenHooks& screens = MapScene::screenHooks();
        selfSocialIcon_ = screens.createPlayerPicture ? screens.createPlayerPicture() : nullptr;
        if (!place || !selfSocialIcon_ || !selfSocialIcon_->pictureNode()) {
            XLog::info("LevelButton: no player's picture (PlayerSelfIcon or the picture kind)");
            selfSocialIcon_.reset();
            return;
        }
        selfSocialIcon_->pictureNode()->setPosition(place->getPosition());
        selfSocialIcon_->pictureNode()->setLocalZOrder(place->getLocalZOrder());
    }
    const platform::Node::Ptr node = selfSocialIcon_->pictureNode();
    if (node->getParent()) {
        node->removeFromParentAndCleanup(false);
    }
    // Asked again at each placement, so a picture that arrived since the last one is shown.
    showSelfPicture();
    button_->addChild(node, node->getLocalZOrder());
}

// Hidden without a stored social id and while the picture has not arrived:
// the frame stays.
void LevelButton::showSelfPicture() {
    const MapSocialHooks& social = MapScene::socialHooks();
    const auto sid = social.playerSocialId ? social.playerSocialId() : std::nullopt;
    selfSocialIcon_->setPicture(sid && social.socialIconTexture ? social.socialIconTexture(*sid)
                                                                : nullptr);
}

void LevelButton::updateFriendsOfThisLevel() {
    if (!socialIconGroup_) {
        return;
    }
    const MapScreenHooks& screens = MapScene::screenHooks();
    nlohmann::json friends =
        screens.friendsAtLevel ? screens.friendsAtLevel(level_) : nlohmann::json::array();
    // Anything but an array becomes an empty one: the sort needs random access, which JSON object
    // iterators do not give.
    if (!friends.is_array()) {
        friends = nlohmann::json::array();
    }
    // A friend without a numeric score counts as 0. Scores of 50, none and 80 are listed as 80,
    // 50, none; the stable sort leaves friends with equal scores in the order received.
    auto score = [](const nlohmann::json& f) {
        const auto it = f.find("score");
        return it != f.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    std::stable_sort(friends.begin(), friends.end(),
                     [&score](const auto& a, const auto& b) { return score(a) > score(b); });
    // Called for an empty list too, so the friends of the level this button showed before are
    // replaced.
    socialIconGroup_->setFriends(friends);
}

void LevelButton::clickDown(double, double y) {
    if (auto map = MapScene::getInstance()) {
        // The touch-down point is kept in the map, not in the button, and cancelMove measures from
        // it.
        map->lastMousePositionY = y;
        map->changeY = 0;
    }
}

// The drag is the finger's distance from the touch-down point, not a sum of
// the offsets of every move: a steady finger that sends many small moves must
// keep its tap, and nothing of one touch carries into the next.
void LevelButton::cancelMove(double, double y) {
    auto map = MapScene::getInstance();
    if (!map) {
        return;
    }
    map->changeY = y - map->lastMousePositionY;
    // The limit scales with the layout. With a MinScale of 0.5 it is 15: a touch that began at y =
    // 200 is still a tap at 215 and is cancelled at 216. Movement in either direction counts.
    if (std::fabs(map->changeY) > 30 * UiLayoutParser::MinScale) {
        button_->cancel();
        map->changeY = 0;
    }
}

// The callbacks hold weak references, since this object owns the button that stores them and a
// strong reference would form a cycle that never frees either.
void LevelButton::registerTouchEvent() {
    std::weak_ptr<LevelButton> self = weak_from_this();
    if (self.expired()) {
        return;  // during create: wired again when placed
    }
    button_->setClickdownCallback([self](double x, double y) {
        if (auto s = self.lock()) {
            s->clickDown(x, y);
        }
    });
    button_->setClickmoveCallback([self](double x, double y) {
        if (auto s = self.lock()) {
            s->cancelMove(x, y);
        }
    });
    button_->setClickupCallback([self](double x, double y) {
        auto s = self.lock();
        auto map = MapScene::getInstance();
        if (s && map && map->isTouchScreenEnabled()) {
            // The level is read when the tap ends, not when the callback is set, so a reused
            // button opens the level it shows now.
            map->showPlayDialog(s->level_, x, y);
        }
    });
}

platform::AnimatedSprite::Ptr LevelButton::create_animation(const std::string& animationName,
                                                            const std::string& animatioFileName,
                                                            bool loop, bool autorun) {
    // The file has to be loaded before the lookup by name, which also supplies the width and
    // height used below.
    XBatchAnimationLoader::load(animatioFileName);
    auto info = XBatchAnimationLoader::getAnimationInfoByName(animationName);
    if (!info) {
        XLog::info("LevelButton: " + animatioFileName + " gives no animation " + animationName);
        return nullptr;
    }
    auto sprite = platform::AnimatedSprite::create();
    if (autorun) {
        sprite->playAnimation(animationName, loop);
    }
    Common::setSpriteSize(*sprite, info->width, info->height);
    return sprite;
}

// Clears just the shared nodes. Existing buttons keep their own copies, and the next create or
// highlight fetches its template from the layouts again.
void LevelButton::purge() {
    hightLightAni_.reset();
    selfSocialIcon_.reset();
    hightLightTemplate_.reset();
    template_.reset();
}
