// Touches, the aiming line, firing, the bullets at the launcher and the shot
// count of the level scene.

#include "engine/core/DeviceScreen.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "level/GameScene.h"
#include "level/shooting/GameUtil.h"
#include "level/tutorial/TutorialEngine.h"

// --- touches ---

platform::Vec2 GameScene::basePoint() const {
    // The layout is asked for "basepoint" on each call; when it has none, the aim starts from (0,
    // 0) instead of failing.
    auto base = ObjectCreator::getObjectByName("basepoint");
    return base ? positionInLayoutRoot(*base) : platform::Vec2(0, 0);
}

// A touch is accepted at or above the shoot line, with the bubbles loaded, the state STATE_GAMING
// and a shot left. Moving and ending repeat the same tests, so an aim that began well is still
// dropped when one of them fails later.
bool GameScene::onTouchBegan(double x, double y) {
    if (y < getShootLinePositionY() || !bubbles_->isLoadComplete() || state_ != STATE_GAMING ||
        !shotCount_->hasShots()) {
        return false;
    }
    if (bullets_->bullet1()) {
        // While isShooting_ is set, the loaded bullet stays hidden although aiming goes on.
        bullets_->bullet1()->setVisible(!isShooting_);
    }
    if (bullets_->prebullet()) {
        bullets_->prebullet()->setVisible(true);
    }
    showAuxiliaryLine(x, y);
    return true;
}

void GameScene::onTouchMove(double x, double y) {
    if (y < getShootLinePositionY() || !bubbles_->isLoadComplete() || state_ != STATE_GAMING ||
        !shotCount_->hasShots()) {
        // Dragging below the shoot line hides the aim without firing; coming back above it can
        // show the aim again within the same touch.
        hideAuxiliaryLine(x, y);
        return;
    }
    // The last touch point is stored in game layer space, so the new one is converted before the
    // two are compared.
    const platform::Vec2 p = convertToGameLayerSpace(x, y);
    if (GameUtil::canTouchMove(p, {lastTouchPointX_, lastTouchPointY_})) {
        showAuxiliaryLine(x, y);
    }
}

void GameScene::onTouchEnd(double x, double y) {
    if (y < getShootLinePositionY() || !bubbles_->isLoadComplete() || state_ != STATE_GAMING ||
        !shotCount_->hasShots()) {
        hideAuxiliaryLine(x, y);
        return;
    }
    // Hiding changes the visibility and the last touch point only; the launch point of the last
    // drawn line stays for shoot below.
    hideAuxiliaryLine(x, y);
    snowman_->palyRotateAction();
    const platform::Vec2 base = basePoint();
    shoot(base.x, base.y);
    if (bullets_->bullet1()) {
        bullets_->bullet1()->setVisible(false);
    }
    bulletalert_->checkShots(shotCount_->shootCount());
    EventCenter::postEvent(TutorialEngine::EVENT_SHOOTEND, 0.00001,
                           {level_, platform::Node::Ptr(shared_from_this())});
}

void GameScene::showAuxiliaryLine(double x, double y) {
    const platform::Vec2 p = convertToGameLayerSpace(x, y);
    lastTouchPointX_ = p.x;
    lastTouchPointY_ = p.y;
    // The dots take the loaded bullet's tint; white for any special.
    auxiliary_->setPointColor(Bubble::BubbleRGBColor(queue_->loaded()));
    auxiliary_->node()->setVisible(true);
    const platform::Vec2 base = basePoint();
    const platform::Vec2 touch = scene_->convertToNodeSpace(convertToWorldSpace(p));
    const Auxiliary::Drawn drawn = auxiliary_->draw(base, touch);
    auxiliaryX_ = drawn.launch.x;
    auxiliaryY_ = drawn.launch.y;
    // The aim's end is kept only when a shot could start now, so aiming during a shot leaves the
    // previous end untouched.
    if (canShoot()) {
        auxiliaryEndX_ = drawn.aimEnd.x;
        auxiliaryEndY_ = drawn.aimEnd.y;
    }
}

void GameScene::hideAuxiliaryLine(double x, double y) {
    const platform::Vec2 p = convertToGameLayerSpace(x, y);
    lastTouchPointX_ = p.x;
    lastTouchPointY_ = p.y;
    auxiliary_->node()->setVisible(false);
}

// In STATE_COMPLETE neither a shot under way nor an absent bullet holds back the next one; in
// other states both do.
bool GameScene::canShoot() const {
    if (state_ == STATE_COMPLETE) {
        return true;
    }
    return !isShooting_ && bullets_ && bullets_->bullet1() != nullptr;
}

void GameScene::shoot(double shootPointX, double shootPointY) {
    if (!canShoot()) {
        return;
    }
    // Set before the gun fires, so a second call returns early until the flag is cleared, except
    // in STATE_COMPLETE.
    isShooting_ = true;
    // The launch point comes from the last showAuxiliaryLine, so a line must have been drawn
    // first.
    const platform::Vec2 launch(auxiliaryX_, auxiliaryY_);
    const platform::Vec2 target =
        GameUtil::getCrossPointY(platform::Vec2(shootPointX, shootPointY), launch,
                                 GameUtil::currentWalls(), DeviceScreen::height);
    gun_->shoot(queue_->loaded(), launch, target);
    shotCount_->shoot();
}

// --- bullets and shots ---

void GameScene::resetColorList() {
    queue_->resetColorList(config_ ? config_->bulletcolor : std::nullopt);
}

void GameScene::setCharacter(double angle) {
    bullets_->setCharacter(angle);
}

void GameScene::prepareBullet() {
    bullets_->prepareBullet();
}

// A level already lost or won is left alone, so gameOver is not called for it from here. Otherwise
// an infection ends the level even with shots left.
void GameScene::checkBulletCount() {
    if (state_ == STATE_OVER || state_ == STATE_COMPLETE) {
        return;
    }
    if (!shotCount_->hasShots() || isHoneyColorInfected_) {
        gameOver();
        return;
    }
    bullets_->revalidateNext();
}

void GameScene::decreaseShootCount(int count) {
    shotCount_->decreaseShootCount(count);
}

void GameScene::setShootCount(int count) {
    shotCount_->setShootCount(count);
}

void GameScene::stopBulletAlert() {
    bulletalert_->stopBulletAlert();
}
