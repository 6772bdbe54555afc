/*
 * Puts the queue's colours on the launcher's sprites and plays the hop after a shot. The queue is
 * always changed first and the sprites are painted from it, so the colours live in one place. A
 * shot runs prepareBullet, then the flight's end calls jumpBulletComplete, which leads to
 * jumpBullet2Complete, directly or after the preview's own hop. Missing sprites are tolerated: the
 * hop is then skipped and the remaining bullets are shown at once.
 */
#include "level/shooting/Bullets.h"

#include "board/BubbleAtlas.h"
#include "engine/actions/ActionUtil.h"
#include "engine/core/DeviceScreen.h"
#include "platform/Director.h"

Bullets::Bullets(BulletQueue& queue, BulletsHost& host, platform::Sprite::Ptr curBullet,
                 platform::Sprite::Ptr preBullet, platform::Node::Ptr restPose,
                 platform::Node::Ptr hopPose)
    : queue_(queue),
      host_(host),
      bullet1_(std::move(curBullet)),
      prebullet_(std::move(preBullet)),
      restPose_(std::move(restPose)),
      hopPose_(std::move(hopPose)) {}

void Bullets::showBubblePicture(platform::Sprite& sprite, const std::string& color) {
    // The displayed size has to be read before the texture and rectangle change, since the new
    // scale is worked out from it.
    const platform::Size content = sprite.getContentSize();
    const double shownW = content.width * sprite.getScaleX();
    const double shownH = content.height * sprite.getScaleY();
    auto rect = BubbleAtlas::getRectWithFileName(color);
    // A colour without a picture in the atlas leaves the sprite as it was.
    if (!rect) {
        return;
    }
    if (platform::Director::hasInstance()) {
        if (auto texture = platform::Director::getInstance().getTextureCache().addImage(
                BubbleAtlas::kTexture)) {
            sprite.setTexture(texture);
        }
    }
    sprite.setTextureRect(rect->frame, false, rect->untrimmed);
    // An empty sprite had no size to keep: it shows the picture as it is.
    if (shownW > 0 && rect->untrimmed.width > 0) {
        // A sprite 80 wide at scale 0.5 shows 40; a picture 100 wide untrimmed then gets scale 0.4
        // and still shows 40.
        sprite.setScaleX(shownW / rect->untrimmed.width);
    }
    if (shownH > 0 && rect->untrimmed.height > 0) {
        sprite.setScaleY(shownH / rect->untrimmed.height);
    }
}

// The returned colour can differ from the one passed in, so a caller that keeps the colour must
// keep the returned one.
std::string Bullets::setBulletColor(platform::Sprite& bullet, const std::string& color) {
    std::string c = queue_.ensureBulletColor(color);
    showBubblePicture(bullet, c);
    return c;
}

std::string Bullets::setBulletColorByColorlist(platform::Sprite& bullet) {
    std::string c = queue_.genBullet();
    showBubblePicture(bullet, c);
    return c;
}

void Bullets::refresh() {
    if (bullet1_) {
        showBubblePicture(*bullet1_, queue_.loaded());
    }
    if (prebullet_) {
        showBubblePicture(*prebullet_, queue_.next());
    }
}

void Bullets::makeJumpBullet() {
    // The copy is made once and reused by later hops; without a next bullet there is nothing to
    // copy.
    if (jumpBullet_ || !prebullet_) {
        return;
    }
    jumpBullet_ = prebullet_->getTexture()
                      ? platform::Sprite::createWithTexture(prebullet_->getTexture(),
                                                            prebullet_->getTextureRect())
                      : platform::Sprite::create();
    jumpBullet_->setAnchorPoint(prebullet_->getAnchorPoint());
    // The copied scale gives the hopping sprite the next bullet's displayed size, which
    // showBubblePicture then preserves at each colour change.
    jumpBullet_->setScaleX(prebullet_->getScaleX());
    jumpBullet_->setScaleY(prebullet_->getScaleY());
    jumpBullet_->setPosition(prebullet_->getPosition());
    jumpBullet_->setVisible(false);
    if (platform::Node* parent = prebullet_->getParent()) {
        parent->addChild(jumpBullet_, prebullet_->getLocalZOrder());
    }
}

void Bullets::setPose(bool hopping) {
    if (restPose_) {
        restPose_->setVisible(!hopping);
    }
    if (hopPose_) {
        hopPose_->setVisible(hopping);
    }
}

void Bullets::setCharacter(double angle) {
    host_.setShooterAngle(angle);
    queue_.deal();
    refresh();
    makeJumpBullet();
    // While a fired bullet is in flight the loaded one is not revealed here.
    if (bullet1_ && !host_.isShooting()) {
        bullet1_->setVisible(true);
    }
    if (prebullet_) {
        prebullet_->setVisible(true);
    }
    if (jumpBullet_) {
        jumpBullet_->setVisible(false);
    }
    if (queue_.previewInUse()) {
        queue_.preview()->setMoreBubbleIcon();
    }
}

void Bullets::prepareBullet() {
    host_.resetShooter();
    // After this call loaded() is the colour that was next, so the launcher sprite and the hopping
    // copy both take that colour below.
    queue_.advance();
    makeJumpBullet();
    if (bullet1_) {
        showBubblePicture(*bullet1_, queue_.loaded());
    }
    if (jumpBullet_) {
        showBubblePicture(*jumpBullet_, queue_.loaded());
    }
    if (host_.isAutoShoot() || !bullet1_ || !prebullet_ || !jumpBullet_) {
        if (bullet1_) {
            bullet1_->setVisible(true);
        }
        if (prebullet_) {
            prebullet_->setVisible(true);
        }
        if (jumpBullet_) {
            jumpBullet_->setVisible(false);
        }
    } else {
        // Both resting bullets are hidden during the hop, so only the moving copy is seen; the
        // launcher sprite already has its new colour when it reappears.
        bullet1_->setVisible(false);
        prebullet_->setVisible(false);
        setPose(true);
        // A hop still running is stopped and the copy put back at the next slot, or the new flight
        // would start from wherever the old one had got to.
        jumpBullet_->stopAllActions();
        jumpBullet_->setPosition(prebullet_->getPosition());
        jumpBullet_->setVisible(true);
        auto done =
            ActionUtil::NodeFlyToNodeY(jumpBullet_, bullet1_, kHopSeconds, DeviceScreen::height / 4,
                                       [this] { jumpBulletComplete(); });
        if (!done) {
            // No flight possible (a bullet without a parent): finish the hop at once.
            jumpBulletComplete();
        }
    }
    // Painted last, while the sprite is hidden if a hop is running; it reappears in
    // jumpBullet2Complete.
    if (prebullet_) {
        showBubblePicture(*prebullet_, queue_.next());
    }
}

void Bullets::jumpBulletComplete() {
    if (bullet1_) {
        bullet1_->setVisible(true);
    }
    if (jumpBullet_) {
        jumpBullet_->setVisible(false);
    }
    setPose(false);
    // With the preview in use the next slot stays hidden until the third bullet has hopped into
    // it; otherwise the second stage ends immediately.
    if (queue_.previewInUse()) {
        queue_.preview()->hopToNext(queue_.next(), [this] { jumpBullet2Complete(); });
    } else {
        jumpBullet2Complete();
    }
}

void Bullets::jumpBullet2Complete() {
    if (prebullet_) {
        prebullet_->setVisible(true);
    }
    if (queue_.previewInUse()) {
        queue_.preview()->hopEnded();
    }
}

void Bullets::revalidateNext() {
    queue_.revalidateNext();
    if (prebullet_) {
        showBubblePicture(*prebullet_, queue_.next());
    }
}
