// What the board and its bullets ask of the level scene (BoardHost).

#include <iostream>

#include "board/DifferentSizeBubble.h"
#include "board/GiftBubble.h"
#include "board/InfectBubble.h"
#include "engine/actions/ActionOperator.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "level/GameScene.h"
#include "level/dialogs/CancelInfectDialog.h"
#include "level/shooting/GameUtil.h"

// Most of these calls pass the board's requests on to the part of the scene that does the work,
// such as the bullet queue, the shot count or the bars. The state given to the board is filtered,
// so a lost level shows only after the offers are over. Widgets the layout may lack are checked
// first, and their absence gives a neutral value or no effect. Positions are converted where the
// board and the receiver use different spaces.
int GameScene::state() const {
    // The board skips scoring and marking in the over state, which it reads
    // as "the level is lost". An open offer (no shots left, not yet declined)
    // is not a lost level: the last shot's removal still scores.
    if (state_ == STATE_OVER && !isnotBuyBullet_) {
        return STATE_GAMING;
    }
    return state_;
}

std::optional<std::string> GameScene::lastCreateBulletColor() const {
    return queue_->lastCreateBulletColor();
}

int GameScene::sameBulletCount() const {
    return queue_->sameBulletCount();
}

void GameScene::setSameBulletData(const std::string& color) {
    queue_->setSameBulletData(color);
}

platform::Vec2 GameScene::bulletBagPosition() const {
    auto bag = ObjectCreator::getObjectByName("BulletBag");
    return bag ? positionInLayoutRoot(*bag) : platform::Vec2(0, 0);
}

platform::Node* GameScene::goalBar() {
    return snowbar_ ? snowbar_->node().get() : nullptr;
}

platform::Node::Ptr GameScene::goalBarSnow() {
    return snowbar_ ? snowbar_->icon() : nullptr;
}

platform::Vec2 GameScene::goalBarSnowScale() const {
    return snowbar_ ? platform::Vec2(snowbar_->snowOriScaleX, snowbar_->snowOriScaleY)
                    : platform::Vec2(1, 1);
}

// The flag is cleared before the board check, so a shot counts as finished even when there is no
// board to update.
void GameScene::shootComplete() {
    isShooting_ = false;
    if (!bubbles_) {
        return;
    }
    InfectBubble::getInstance().decreaseBubbleNum(*bubbles_);
    DifferentSizeBubble::changeBubbleColor(*bubbles_);
    GiftBubble::showNewBubble(*bubbles_);
}

// Only records the infection. gameOver later reads the flag to choose the offer, and the dialog
// already holds the bubble.
void GameScene::honeyInfected(Bubble& honey) {
    isHoneyColorInfected_ = true;
    CancelInfectDialog::setInfectBubble(&honey);
}

// Passes the end point of the current aim along with the gun.
void GameScene::reflection(Bubble& bullet) {
    GameUtil::reflection(bullet, *gun_, platform::Vec2(auxiliaryEndX_, auxiliaryEndY_));
}

void GameScene::changeShootCount(int delta) {
    // The sign is flipped because ShotCount takes a decrease: a delta of 3 becomes -3 and adds
    // three shots. The alert is rechecked afterwards so that it sees the new count.
    shotCount_->decreaseShootCount(-delta);
    bulletalert_->recheckShots(shotCount_->shootCount());
}

void GameScene::changeScore(int score) {
    scorebar_->changeScore(score);
}

void GameScene::setToAddScore(int score) {
    scorebar_->setToAddScore(score);
}

void GameScene::changeScorebyToAddScore() {
    scorebar_->changeScorebyToAddScore();
}

void GameScene::particlebulletshoot(platform::Vec2 centre, const std::optional<std::string>& color,
                                    int count, bool completed) {
    // The board gives the centre on the layout root; the trails fly on the layer.
    const platform::Vec2 p = convertToNodeSpace(scene_->convertToWorldSpace(centre));
    skillbar_->particlebulletshoot(p, color, count, completed);
}

// The label is refreshed even when the bar has no icon to animate.
void GameScene::onHoneyArrived() {
    if (snowbar_) {
        if (snowbar_->icon()) {
            ActionOperator::playActionByName(snowbar_->icon(), "ScaleShow");
        }
        snowbar_->updateCountlabel();
    }
}

void GameScene::onTaskArrived() {
    if (auto icon = ObjectCreator::getObjectByName("BigTaskIcon")) {
        ActionOperator::playActionByName(icon, "ScaleShow");
    }
    if (snowbar_) {
        snowbar_->updateBigTaskLabel();
    }
}

void GameScene::playEffect(const std::string& file) {
    Helper::playEffect(file);
}

// With times = 3 the sound plays now, after 0.1 and after 0.2. Zero or one still plays it once.
void GameScene::playRemoveSound(int times) {
    const std::string effect = Resource::SOUND_REMOVE.front();
    Helper::playEffect(effect, false, 0);
    for (int i = 1; i < times; ++i) {
        // The name is captured by value, since these callbacks run after the function has
        // returned.
        scheduleOnce([effect](double) { Helper::playEffect(effect, false, 0); }, 0.1 * i);
    }
}

void GameScene::playNamedAction(platform::Node& node, const std::string& name, double delay) {
    // The node must be owned by a shared_ptr, as shared_from_this needs an owner.
    ActionOperator::playActionByName(node.shared_from_this(), name, delay);
}

platform::Node::Ptr GameScene::niceSprite() {
    return ObjectCreator::getObjectByName("NiceSprite");
}

platform::Node::Ptr GameScene::comboSprite() {
    return ObjectCreator::getObjectByName("ComboSprite");
}

// Stores the angle only; nothing is turned here.
void GameScene::setShooterAngle(double angle) {
    if (snowman_) {
        snowman_->rotateAngle = angle;
    }
}

void GameScene::resetShooter() {
    if (snowman_) {
        snowman_->reset(bannerHeight());
    }
}
