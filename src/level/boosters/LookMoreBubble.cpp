/*
 * Keeps one extra bullet colour in a slot sprite and animates its move towards the next-bullet
 * slot. reset decides at level load whether the preview is in use, and new colours come from the
 * installed drawer through newMoreBubble into morecolor_. A second sprite, jumpBullet_, does the
 * flying, so the slot can already hold the following colour while hidden. hopEnded has to follow a
 * hop to hide the flyer and bring the slot back.
 */
#include "level/boosters/LookMoreBubble.h"

#include <algorithm>

#include "engine/actions/ActionUtil.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/store/DataHelper.h"
#include "level/boosters/ToolBar.h"
#include "level/shooting/Bullets.h"

void LookMoreBubble::lookUpSlot() {
    icon_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(kSlotName));
    // The flyer is made once, from the slot's frame, scale and position, one layer above it. Later
    // calls only look up icon_ again.
    if (icon_ && !jumpBullet_ && icon_->getParent()) {
        jumpBullet_ = platform::Sprite::create();
        if (auto frame = icon_->getSpriteFrame()) {
            jumpBullet_->setSpriteFrame(frame);
        }
        jumpBullet_->setScaleX(icon_->getScaleX());
        jumpBullet_->setScaleY(icon_->getScaleY());
        jumpBullet_->setPosition(icon_->getPosition());
        icon_->getParent()->addChild(jumpBullet_, icon_->getLocalZOrder() + 1);
    }
}

void LookMoreBubble::showSlot(bool on) {
    if (icon_) {
        icon_->setVisible(on);
    }
    if (jumpBullet_) {
        jumpBullet_->stopAllActions();
        jumpBullet_->setVisible(false);
    }
}

void LookMoreBubble::reset(int level) {
    const char* name = ToolBar::BOOSTER_NAME_MORE_BUBBLE;
    isUse_ =
        DataHelper::isChartboosterSelected(name) && DataHelper::isChartboosterEnabled(name, level);
    // An empty colour makes the next setMoreBubbleIcon draw a new one instead of showing the last
    // level's.
    morecolor_.clear();
    lookUpSlot();
    showSlot(isUse_);
    if (!isUse_) {
        return;
    }
    const int stock = DataHelper::getChartboosterCount(name);
    if (stock <= 0) {
        // None left: the booster is deselected, as its level-start button would.
        isUse_ = false;
        DataHelper::setChartboosterSelect(name, false);
        DataHelper::flush();
        showSlot(false);
        return;
    }
    // The charge falls at load, whether or not a shot follows: a stock of 3 is saved as 2.
    DataHelper::setChartboosterCount(name, std::max(stock - 1, 0));
    DataHelper::flush();
}

void LookMoreBubble::setUse(bool on) {
    isUse_ = on;
    if (!icon_) {
        lookUpSlot();
    }
    showSlot(on);
}

void LookMoreBubble::setMoreColor(const std::string& color) {
    morecolor_ = color;
    // The colour is stored even when the booster is off or the slot is missing; only the picture
    // is skipped. An empty colour leaves the old picture in place.
    if (isUse_ && icon_ && !color.empty()) {
        Bullets::showBubblePicture(*icon_, color);
    }
}

void LookMoreBubble::setMoreBubbleIcon() {
    if (!isUse_) {
        return;
    }
    if (morecolor_.empty()) {
        newMoreBubble();
        return;
    }
    setMoreColor(morecolor_);
}

void LookMoreBubble::newMoreBubble() {
    if (isUse_ && draw_) {
        setMoreColor(draw_());
    }
}

void LookMoreBubble::hopToNext(const std::string& nextColor, std::function<void()> done) {
    // With nothing to animate, `done` still runs at once, so the caller's sequence is not left
    // waiting.
    if (!isUse_ || !icon_ || !jumpBullet_ || !prebullet_) {
        newMoreBubble();
        if (done) {
            done();
        }
        return;
    }
    icon_->setVisible(false);
    // The flyer takes the outgoing colour while the hidden slot receives the new one. It must
    // start from the slot again because the last hop moved it away.
    Bullets::showBubblePicture(*jumpBullet_, nextColor);
    newMoreBubble();
    jumpBullet_->stopAllActions();
    jumpBullet_->setPosition(icon_->getPosition());
    jumpBullet_->setVisible(true);
    auto action = ActionUtil::NodeFlyToNodeY(jumpBullet_, prebullet_, kHopSeconds,
                                             DeviceScreen::height * 0.1, done);
    // A null action means no flight began, so `done` is called here; otherwise the flight was
    // given it.
    if (!action && done) {
        done();
    }
}

void LookMoreBubble::hopEnded() {
    if (jumpBullet_) {
        jumpBullet_->setVisible(false);
    }
    if (icon_) {
        icon_->setVisible(isUse_);
    }
}

bool LookMoreBubble::isCanUse() const {
    return icon_ && icon_->isVisible();
}
