// The world map's layout and scrolling: sub-maps, level and animation
// holders made once from the layout's placeholders, and the buttons and
// animations placed while their holders are on screen.

#include <cmath>

#include "engine/core/Common.h"
#include "engine/core/CommonGeometry.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/store/DataHelper.h"
#include "platform/Director.h"
#include "progression/map/GetAnimation.h"
#include "progression/map/MapLayout.h"
#include "progression/map/MapScene.h"

namespace {

// A missing setting makes the loops that run up to this count do nothing. A stored 0 is returned
// without a log line, because the test is for a missing value, not for zero.
int settingCount(const char* key) {
    auto n = GameSetup::GetInt(key);
    if (!n) {
        xlog(std::string("MapScene: the setting ") + key + " is missing; taken as 0");
    }
    return n.value_or(0);
}

// The layout element "<prefix><i>", or null. A loop over a count logs the
// first one missing only (`logged` is the loop's), not a line for each.
platform::Node::Ptr placeholder(const std::string& prefix, int i, bool& logged) {
    auto node = ObjectCreator::getObjectByName(prefix + std::to_string(i));
    if (!node && !logged) {
        logged = true;
        xlog("MapScene: no layout holds " + prefix + std::to_string(i) +
             " (later ones missing are not logged)");
    }
    return node;
}

// Includes the node's own scale: content 200 high at a vertical scale of 0.5 counts as 100.
double shownHeight(const platform::Node& n) {
    return n.getContentSize().height * n.getScaleY();
}

}  // namespace

// Moves each sub-map picture into the map's layer and converts its size and place by `scale`.
// Meant to run once per layout: positions are scaled in place and entries are appended, so with a
// scale of 1.5 a y of 100 becomes 150, and running again on the same node would give 225 and a
// second entry.
void MapScene::setSubMapPosition() {
    if (!map) {
        return;
    }
    const double width = platform::Director::getInstance().getWinSize().width;
    bool logged = false;
    for (int i = 1, n = settingCount("WorldSubMapCount"); i <= n; ++i) {
        auto sprite = placeholder("ditu_", i, logged);
        if (!sprite) {
            continue;
        }
        SubMap sub;
        sub.sprite = sprite;
        // Rounds up, so the picture is never shorter than its scaled height: 750.5 becomes 751.
        sub.height = std::ceil(shownHeight(*sprite) * scale);
        const int z = sprite->getLocalZOrder();
        // A sprite that already sits in the map's layer stays there. Any other is detached first,
        // while the local pointer keeps it alive, and is added with the z-order it had, so the
        // stacking from the layout survives the move.
        if (sprite->getParent() != map->layer().get()) {
            if (sprite->getParent()) {
                sprite->removeFromParentAndCleanup(false);
            }
            map->layer()->addChild(sprite, z);
        }
        Common::setSpriteSize(*sprite, width, sub.height);
        sub.oriX = sprite->getPositionX() * scale;
        sub.oriY = sprite->getPositionY() * scale;
        sprite->setPosition(sub.oriX, sub.oriY);
        mapContainer.push_back(sub);
    }
}

// Turns the placeholders into plain records of place and size; no button or animation is made
// here. A missing placeholder is skipped without renumbering, so a holder's key is still its
// number in the layout: without "LevelButton_2" the keys run 1, 3, 4.
void MapScene::initMap() {
    setSubMapPosition();
    bool levelLogged = false;
    for (int i = 1, n = settingCount("LevelCount"); i <= n; ++i) {
        auto place = placeholder("LevelButton_", i, levelLogged);
        if (!place) {
            continue;
        }
        LevelHolder h;
        h.oriX = place->getPositionX() * scale;
        h.oriY = place->getPositionY() * scale;
        h.height = place->getContentSize().height * scale;
        h.level = i;
        holderContainer[i] = h;
        // The holder has copied all it needs, so the placeholder leaves the tree and does not show
        // beside the pooled button that takes its place.
        place->removeFromParent();
    }
    bool animationLogged = false;
    for (int j = 1, n = settingCount("MapAnimationCount"); j <= n; ++j) {
        auto place = placeholder("mapAnimation_", j, animationLogged);
        if (!place) {
            continue;
        }
        AnimationHolder h;
        h.zorder = place->getLocalZOrder();
        h.oriX = place->getPositionX() * scale;
        h.oriY = place->getPositionY() * scale;
        h.width = place->getContentSize().width * scale;
        h.height = place->getContentSize().height * scale;
        h.count = j;
        animationHolderContainer[j] = h;
        if (place->getParent()) {
            place->removeFromParentAndCleanup(false);
        }
    }
}

// `offsetY` is the content offset with its sign turned: content at y -300 means an offset of 300.
// This does not move the content; it only matches the buttons and animations to that offset, so it
// has to follow each change of the scroll position.
void MapScene::showMapByOffset(double offsetY) {
    currentOffset = offsetY;
    for (auto& [level, holder] : holderContainer) {
        setButtonVisible(holder, offsetY);
    }
    for (auto& [count, holder] : animationHolderContainer) {
        setAnimationVisible(holder, offsetY);
    }
}

// Acts only when the holder's state changes: on screen without a button takes one from the pool,
// off screen with a button gives it back, and the other two cases leave the button alone. That
// makes it cheap to call for each holder on every scroll step.
void MapScene::setButtonVisible(LevelHolder& holder, double offsetY) {
    // Worked out again on each call, so a holder that scrolls in after `hightlightlevel` has
    // changed gets the right mark.
    holder.isHasHighLight = holder.level == hightlightlevel;
    const double screen = map ? map->screenHeight() : 0;
    const bool on = MapLayout::isOnScreen(holder.oriY, holder.height, offsetY, screen);
    if (on && !holder.button && map) {
        auto button = getButtonFromPool();
        if (!button) {
            // With no button to be had the holder stays empty, and the next call tries again.
            return;
        }
        holder.button = button;
        button->button()->setVisible(true);
        button->resetButton(*map->layer(), holder.oriX, holder.oriY, holder.level);
        if (holder.isHasHighLight) {
            button->hightLight();
        }
    } else if (!on && holder.button) {
        // The holder lets go of the button before the pool gets it, so the two never share one.
        // The local pointer keeps it alive until it has left the layer.
        auto button = std::move(holder.button);
        holder.button.reset();
        button->button()->setVisible(false);
        button->darkLight(holder);
        putButtonToPool(button);
        button->button()->removeFromParentAndCleanup(false);
    }
}

// Follows the same rule as the level buttons. The holder's number selects the animation and the
// holder supplies size, place and z-order, since a pooled sprite may come from another place on
// the map.
void MapScene::setAnimationVisible(AnimationHolder& holder, double offsetY) {
    const double screen = map ? map->screenHeight() : 0;
    const bool on = MapLayout::isOnScreen(holder.oriY, holder.height, offsetY, screen);
    if (on && !holder.animation && map) {
        const std::string name =
            GetAnimation::getMapAnimation("mapAnimation_" + std::to_string(holder.count));
        auto sprite = getMapAnimation();
        if (!sprite) {
            return;
        }
        sprite->playAnimation(name, true);
        Common::setSpriteSize(*sprite, holder.width, holder.height);
        sprite->setPosition(holder.oriX, holder.oriY);
        map->layer()->addChild(sprite, holder.zorder);
        holder.animation = sprite;
    } else if (!on && holder.animation) {
        auto sprite = std::move(holder.animation);
        holder.animation.reset();
        // Cleanup stops it; the pool keeps it alive for the next place.
        sprite->removeFromParentAndCleanup(true);
        putMapAnimation(sprite);
    }
}

// Scrolls to the holder of `hightlightlevel`, so that field must be up to date first, as
// updateLevelButton leaves it. Without a map or a holder for that level the scroll position stays
// as it is.
void MapScene::focusMap() {
    auto it = holderContainer.find(hightlightlevel);
    if (!map || it == holderContainer.end()) {
        return;
    }
    const double offset =
        MapLayout::focusOffset(it->second.oriY, map->screenHeight(), map->mapHeight());
    map->tableView()->setContentOffset(platform::Vec2(0, -offset));
    // The holders are brought in line with the same offset at once, so the buttons around the
    // focused level appear without waiting for a drag.
    showMapByOffset(offset);
}

// Reads the stored stars again for each level; a negative count means locked, while 0 is unlocked
// without stars. The holders are visited in ascending order, so the last unlocked one wins: stars
// 3, 1, 0, -1 for levels 1 to 4 leave `hightlightlevel` at 3. With no level unlocked it keeps its
// old value.
void MapScene::updateLevelButton() {
    for (auto& [level, holder] : holderContainer) {
        const int stars = DataHelper::getLevelStar(level);
        const bool unlocked = stars >= 0;
        if (holder.button) {
            holder.button->setStar(stars);
            holder.button->setUnLock(unlocked);
        }
        if (unlocked) {
            hightlightlevel = level;
        }
    }
}

void MapScene::hightLightButton() {
    auto it = holderContainer.find(hightlightlevel);
    if (it == holderContainer.end() || !it->second.button) {
        // A level that is off screen has no button to mark; setButtonVisible highlights it when it
        // scrolls in.
        return;
    }
    // The mark leaves the holder that had it, so a later scroll drops the
    // highlight from the right button only.
    for (auto& [level, holder] : holderContainer) {
        holder.isHasHighLight = false;
    }
    it->second.button->hightLight();
    it->second.isHasHighLight = true;
}

// Null when the pool has not been made; setButtonVisible accepts that and leaves the holder empty.
LevelButton::Ptr MapScene::getButtonFromPool() {
    return buttonPool ? buttonPool->get() : nullptr;
}

void MapScene::putButtonToPool(const LevelButton::Ptr& button) {
    if (buttonPool && button) {
        buttonPool->put(button);
    }
}

platform::AnimatedSprite::Ptr MapScene::getMapAnimation() {
    return animationPool ? animationPool->get() : nullptr;
}

void MapScene::putMapAnimation(const platform::AnimatedSprite::Ptr& animation) {
    if (animationPool && animation) {
        animationPool->put(animation);
    }
}

// Brings a button in line with the stored state of `level`. A locked level's negative count is
// shown as 0 stars.
void MapScene::resetLevelButtonState(LevelButton& button, int level) {
    const int stars = DataHelper::getLevelStar(level);
    button.setUnLock(stars >= 0);
    button.setStar(stars >= 0 ? stars : 0);
}
