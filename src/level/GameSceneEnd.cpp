// The two ends of a level: completion (the automatic firing of the shots
// left, the bonuses, saving and the complete dialog) and failure (the offers
// and the lost level).

#include <algorithm>
#include <cmath>

#include "board/BubbleConfig.h"
#include "board/BulletColors.h"
#include "board/InfectBubble.h"
#include "engine/actions/ActionOperator.h"
#include "engine/actions/ActionUtil.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/services/HelperSound.h"
#include "engine/services/UserReport.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "level/AutoShootPlan.h"
#include "level/GameScene.h"
#include "level/LevelLives.h"
#include "level/LevelRecord.h"
#include "level/LevelSeams.h"
#include "platform/Actions.h"

namespace {

// Winning saves at once, then queues the remaining shots as one timed action sequence on the
// scene, and that sequence ends in the complete dialog, which saves again with the final score.
// Losing first tries an offer, and only when none opens does it take a life, reveal the goal
// bubbles left and clear the board after a delay. Both paths call stopAllActions before running
// their own sequence, so the scene carries one ending at a time. Their callbacks hold the scene
// weakly and do nothing once it is gone.
constexpr double kPi = 3.14159265358979323846;

// shared_from_this yields the base node pointer, hence the downcast. The scene must already be
// owned by a shared_ptr when this runs.
std::weak_ptr<GameScene> weakOf(GameScene& s) {
    return std::static_pointer_cast<GameScene>(s.shared_from_this());
}

}  // namespace

// --- completion ---

void GameScene::levelComplete() {
    // A second call for the same win would queue the automatic shots again.
    if (state_ == STATE_COMPLETE) {
        return;
    }
    // Taken before the automatic shots are fired, so the record and the report show the shots left
    // at the moment of winning.
    recordshootcount_ = shotCount_->shootCount();
    stopBulletAlert();
    auxiliary_->node()->setVisible(false);
    state_ = STATE_COMPLETE;
    // Saved at once: nothing after this point can lose the win.
    saveWin(scorebar_->getStar(), scorebar_->getScore());
    shootRemainBubble();
}

// With n = 2 the sequence is shot, interval, shot, interval, the closing pauses, then the dialog.
// With n = 0 only the pauses and the dialog remain, and the no-shots bonus animation plays
// alongside them.
void GameScene::shootRemainBubble() {
    const int n = shotCount_->shootCount();
    // Every automatic shot is a plain colour.
    BulletColors::setAllColor(BubbleConfig::getInstance().getNormalBubble());
    autoShootAngle_ = AutoShootPlan::angles(n);
    autoShootIndex_ = 0;
    const bool skillFull = skillbar_->isFull() || skillbar_->skillbarWillFull();
    std::weak_ptr<GameScene> self = weakOf(*this);
    std::vector<platform::FiniteTimeAction::Ptr> steps;
    for (int i = 0; i < n; ++i) {
        steps.push_back(platform::CallFunc::create([self] {
            if (auto s = self.lock()) {
                s->autoShoot();
            }
        }));
        steps.push_back(platform::DelayTime::create(AutoShootPlan::kShotInterval));
    }
    for (double pause : AutoShootPlan::pausesAfterShots(n, skillFull)) {
        steps.push_back(platform::DelayTime::create(pause));
    }
    steps.push_back(platform::CallFunc::create([self] {
        if (auto s = self.lock()) {
            s->showCompleteDialog();
        }
    }));
    skillbar_->playAddScoreAction();
    isAutoShoot_ = true;
    // Must come before runAction, or it would stop the new sequence as well.
    stopAllActions();
    runAction(platform::Sequence::create(std::move(steps)));
    if (n == 0) {
        playclutchShootAnimation();
    }
}

// Fires one planned shot per call. The index moves on after the shot, and a call beyond the last
// angle does nothing.
void GameScene::autoShoot() {
    if (autoShootIndex_ >= autoShootAngle_.size()) {
        return;
    }
    const double a = autoShootAngle_[autoShootIndex_];
    setCharacter(a);
    // The launch point, 50 points from the loaded bullet along the angle.
    platform::Vec2 p(0, 0);
    if (const auto& b = bullets_->bullet1()) {
        p = positionInLayoutRoot(*b);
    }
    const double d = AutoShootPlan::kLaunchOffset;
    // Angles are in degrees, with 90 straight up. The offset d is horizontal and the height
    // follows from the tangent: 45 gives (+d, +d), and 135 mirrors it to (-d, +d). Exactly 90 has
    // its own branch because the tangent has no finite value there.
    if (a < 90) {
        auxiliaryX_ = p.x + d;
        auxiliaryY_ = p.y + d * std::tan(a * kPi / 180);
    } else if (a == 90) {
        auxiliaryX_ = p.x;
        auxiliaryY_ = p.y + d;
    } else {
        auxiliaryX_ = p.x - d;
        auxiliaryY_ = p.y + d * std::tan((180 - a) * kPi / 180);
    }
    changeScore(AutoShootPlan::kShotScore);
    snowman_->palyRotateAction();
    const platform::Vec2 base = basePoint();
    shoot(base.x, base.y);
    ++autoShootIndex_;
}

// The bonus for winning without a shot left. It is added when the flying node reaches the score
// label, or immediately when the layout has no such node.
void GameScene::playclutchShootAnimation() {
    if (!clutchShooter_) {
        changeScore(AutoShootPlan::kNoShotsBonus);
        return;
    }
    // The resting scale is kept so that arrive can put the node back as it was, ready for another
    // level.
    const double sx = clutchShooter_->getScaleX(), sy = clutchShooter_->getScaleY();
    clutchShooter_->setVisible(true);
    std::weak_ptr<GameScene> self = weakOf(*this);
    auto arrive = [self, sx, sy] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        s->clutchShooter_->setVisible(false);
        s->clutchShooter_->setScaleX(sx);
        s->clutchShooter_->setScaleY(sy);
        s->clutchShooter_->setPosition(s->clutchHome_);
        s->changeScore(AutoShootPlan::kNoShotsBonus);
        s->scorebar_->playScoreShow();
    };
    auto fly = platform::CallFunc::create([self, arrive] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        const platform::Node::Ptr& label = s->scorebar_->getScoreLabel();
        // Without a label, or when the flight cannot start, arrive is called directly so that the
        // bonus is still paid and the node still hidden.
        if (!label || !ActionUtil::NodeFlyToNode(s->clutchShooter_, label, 1.0, arrive)) {
            arrive();
        }
    });
    clutchShooter_->stopAllActions();
    clutchShooter_->runAction(platform::Sequence::create(
        platform::ScaleTo::create(0.2, sx * 1.5, sy * 1.5), platform::DelayTime::create(0.2),
        platform::ScaleTo::create(0.2, sx, sy), fly));
}

// Saving, the level record and the report do not depend on the dialog, so they happen even when
// the layout lacks it.
void GameScene::showCompleteDialog() {
    Helper::pauseBackgroundMusic();
    Helper::playEffect(Resource::SOUND_WIN);
    playAD();
    // What still flies to the bar counts now, so the saved score is the one shown.
    scorebar_->settleToAddScore();
    const int star = scorebar_->getStar();
    const long long score = scorebar_->getScore();
    saveWin(star, score);
    auxiliary_->node()->setVisible(false);
    // The dialog gets the coins for the whole score, while saveWin pays only the part not yet
    // paid.
    const long long coins = ScoreRules::coinsForScore(score);
    if (completedialog_) {
        completedialog_->show(this, star, score, coins, level_);
    }
    DataHelper::flush();
    LevelRecord::append({level_, bubblecount_, recordshootcount_, star, score});
    UserReport::levelComplete(level_, static_cast<int>(score), star, recordshootcount_);
}

void GameScene::saveWin(int star, long long score) {
    // The coins first, the stars last: the stars' write flushes the store,
    // so that one write holds all of the win. Coins already paid for the same
    // win are not paid again.
    const long long coins = ScoreRules::coinsForScore(score);
    // If the first save of a win paid 30 coins and the final score is worth 45, the second save
    // adds 15. An equal or lower amount adds nothing.
    if (coins > winCoins_) {
        DataHelper::changeCoin(static_cast<int>(coins - winCoins_));
        winCoins_ = coins;
    }
    saveLevelScore(level_, star, score);
    openNextLevel();
}

void GameScene::saveLevelScore(int level, int star, long long score) {
    // Without a player id the score is still stored locally; only the upload part below is
    // skipped.
    const std::optional<std::string> id = LevelSeams::getPlayerFacebookId();
    // The best score is set before the stars, whose write flushes both.
    const int best = DataHelper::getLevelScore(level);
    DataHelper::setLevelScore(level, static_cast<int>(std::max<long long>(best, score)));
    DataHelper::setLevelStar(level, std::max(DataHelper::getLevelStar(level), star));
    const auto& hooks = LevelSeams::hooks();
    if (id && hooks.makeUpdateScoreSting) {
        const std::string key = hooks.makeUpdateScoreSting(level, *id);
        // A new best clears the uploaded mark and requests an upload. A score that is no better
        // does so only while its key is still unmarked.
        if (best < score || !DataHelper::getMaskScoreIsUpdate(key)) {
            DataHelper::setMaskScoreIsUpdate(key, false);
            if (hooks.putUpdateScore) {
                hooks.putUpdateScore();
            }
        }
    }
}

// A next level that already has stars is left alone, and the stored current level with it, so
// replaying an old level does not move the player back.
void GameScene::openNextLevel() {
    const int next = level_ + 1;
    if (DataHelper::getLevelStar(next) <= 0) {
        UserDefault::setKeyValue(DataHelper::kCurrentLevelKey, next);
        DataHelper::setLevelStar(next, 0);
    }
}

// Capped at the level count: on level 40 of 40 this returns 40. With no count available it is
// simply the following level.
int GameScene::getNextLevel() const {
    const int count = GameSetup::getLevelCount().value_or(level_ + 1);
    return std::min(level_ + 1, count);
}

// --- failure ---

void GameScene::gameOver(Bubble* infectHoney) {
    state_ = STATE_OVER;
    if (!shotCount_->hasShots() && buyBulletDialog_) {
        buyBulletDialog_->show(this);
        return;
    }
    // The cancel-infection offer; its decline shows the infected bubble.
    if (isHoneyColorInfected_ && cancelInfectDialog_) {
        cancelInfectDialog_->show(this);
        return;
    }
    notBuyBullet(infectHoney);
}

// The point where the level is really lost. Setting isnotBuyBullet_ makes state() report the over
// state to the board.
void GameScene::notBuyBullet(Bubble* infectHoney) {
    stopBulletAlert();
    LevelLives::changeLife(-1);
    isnotBuyBullet_ = true;
    auxiliary_->node()->setVisible(false);
    state_ = STATE_OVER;
    if (infectHoney) {
        bubbles_->showInfectHoney(*infectHoney);
    } else {
        bubbles_->showRemainHoney();
    }
    // Reported before the delayed clearing below, so the count covers the bubbles still on the
    // board.
    UserReport::levelFailed(level_, static_cast<int>(bubbles_->getBubblesFromMatrix()->size()));
    std::weak_ptr<GameScene> self = weakOf(*this);
    stopAllActions();
    runAction(platform::Sequence::create(
        platform::DelayTime::create(kLoseClearDelay), platform::CallFunc::create([self] {
            auto s = self.lock();
            if (!s) {
                return;
            }
            s->bubbles_->removeRemainBubbles();
            s->bubbles_->playBubbleRemoveAnimation(false);
            EventCenter::postEvent(SHOW_OVERDIALOG, kOverDialogDelay);
        })));
    // Runs at once, not after the delay: the sequence above has only been started here.
    InfectBubble::getInstance().removeAllBubbleClock();
}

void GameScene::showOverDialog() {
    Helper::pauseBackgroundMusic();
    if (overdialog_) {
        overdialog_->show(level_);
    }
    playAD();
}
