/*
 * Counts charge towards a full bar, shows it in stages, and spends it either on the skill button
 * or on an end-of-level bonus. Charge is counted as soon as bubbles pop, but the display changes
 * when the energy trail lands; skillbarWillFull_ marks a full count and isfull_ a full display.
 * The bonus runs as a chain: a trail to the air ball, the ball growing, its flight to the score
 * label, then the points. The callbacks hold weak pointers, so one that fires after the bar is
 * gone does nothing. Call reset before charging, as it sets the level that isActive tests.
 */
#include "level/hud/SkillBar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/actions/ActionOperator.h"
#include "engine/actions/ActionUtil.h"
#include "engine/core/Common.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "level/hud/EnegryParticle.h"
#include "level/hud/EnegryParticlePool.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/CompositeActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"

namespace {

constexpr int kParticleZ = 5;  // GAMESCENELAYER_PARTICLE
constexpr double kBonusParticleTime = 0.5;
constexpr double kAirballGrowTime = 1;
constexpr double kAirballFlyTime = 1.5;
constexpr double kDrainInterval = 0.1;
constexpr double kDrainStep = 10;

struct Settings {
    bool loaded = false;
    int fullCount = 0;
    // With this default no ordinary level reaches the start level, so a missing setting leaves the
    // bar idle, just as a full count of 0 does.
    int skillInLevel = INT_MAX;
};

Settings& settings() {
    static Settings s;
    if (!s.loaded) {
        // Marked before reading, so a missing setting is logged once per load and not at each
        // call.
        s.loaded = true;
        auto full = GameSetup::getFullSkillCount();
        auto from = GameSetup::getSkillInLevel();
        if (!full || *full <= 0) {
            xlog(
                "SkillBar: \"FullSkillCount\" is missing or not positive; the skill bar stays "
                "idle");
        } else {
            s.fullCount = *full;
        }
        if (!from) {
            xlog("SkillBar: \"SkillInLevel\" is missing; the skill bar stays idle");
        } else {
            s.skillInLevel = *from;
        }
    }
    return s;
}

double particleFlyTime() {
    auto t = GameSetup::GetDouble("ParticleFlyTime");
    // Zero is accepted as a valid time; the fallback replaces a missing or negative value.
    if (!t || *t < 0) {
        xlog("SkillBar: \"ParticleFlyTime\" is missing or negative; using 0.6 s");
        return SkillBar::kFallbackFlyTime;
    }
    return *t;
}

}  // namespace

int SkillBar::FULL_SKILLCOUNT() {
    return settings().fullCount;
}

int SkillBar::SKILLIN_LEVEL() {
    return settings().skillInLevel;
}

void SkillBar::reloadSettings() {
    // The fresh value has loaded == false, so the next use reads the settings again.
    settings() = Settings();
}

int SkillBar::stageForPercent(double percent) {
    // Written as a negation so that NaN also gives stage 0 and never reaches the integer cast.
    if (!(percent > 0)) {
        return 0;
    }
    const int stage = static_cast<int>(std::floor(percent / kStageWidth));
    // The lower limit makes a small charge visible: 7 percent gives floor(0.35) = 0 and is shown
    // as stage 1. 45 percent gives stage 2 and 100 gives stage 5.
    return std::clamp(stage, 1, kStageCount);
}

double SkillBar::percentForCount(int count, int capacity) {
    if (capacity <= 0) {
        return 0;
    }
    // The cast avoids integer division. 3 of 20 gives 15, while 25 of 20 gives 125 and is cut to
    // 100.
    return std::min(100.0, static_cast<double>(count) / capacity * 100);
}

SkillBar::Ptr SkillBar::create(const platform::Node::Ptr& particleLayer,
                               const ScoreBar::Ptr& scoreBar) {
    settings();
    auto bar = std::make_shared<SkillBar>();
    bar->layer_ = particleLayer;
    bar->scoreBar_ = scoreBar;
    bar->bar_ = ObjectCreator::getObjectByName("SkillBar");
    if (!bar->bar_) {
        xlog("SkillBar: no \"SkillBar\" in the layout");
    } else {
        const LayoutInfo* info = LayoutInfo::find(*bar->bar_);
        // The height without a banner. reset adds the banner to this base, not to the current
        // position, so repeated resets do not push the bar up further.
        bar->barBaseY_ = info && info->posY ? *info->posY : bar->bar_->getPositionY();
    }
    bar->airball_ = ObjectCreator::getObjectByName("airBall");
    if (bar->airball_) {
        const LayoutInfo* info = LayoutInfo::find(*bar->airball_);
        // Remembered because the ball's scale is set to 0 between bonuses; playAirballAnimation
        // grows it back to this value.
        bar->airballScale_ = info ? info->originalX : bar->airball_->getScaleX();
        bar->airballHome_ = bar->airball_->getPosition();
    }
    for (int i = 0; i < kStageCount; ++i) {
        bar->progressSprite_[i] =
            ObjectCreator::getObjectByName("skillbar_" + std::to_string(i + 1));
    }
    bar->fullprogressSprite_ = ObjectCreator::getObjectByName("skillbar_6");
    bar->button_ = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("Skillbutton"));
    if (bar->button_) {
        // The bar owns the button, so a shared pointer in the button's callback would form a cycle
        // and keep both alive.
        std::weak_ptr<SkillBar> weak = bar;
        bar->button_->setClickdownCallback([weak](double, double) {
            if (auto self = weak.lock()) {
                self->preCreateSkillBullet();
            }
        });
    }
    return bar;
}

bool SkillBar::isActive() const {
    return FULL_SKILLCOUNT() > 0 && level_ >= SKILLIN_LEVEL();
}

void SkillBar::reset(int level, double bannerHeight) {
    level_ = level;
    // Stopped before the activity check, so a drain left from the last level ends even when the
    // new level has no skill bar.
    if (drain_ != 0 && bar_) {
        bar_->unschedule(drain_);
    }
    drain_ = 0;
    if (!isActive()) {
        // A full bar of an earlier level must not pay or pause in this one.
        isfull_ = false;
        skillbarWillFull_ = false;
        if (bar_) {
            bar_->setVisible(false);
        }
        if (airball_) {
            airball_->setVisible(false);
        }
        return;
    }
    if (bar_) {
        bar_->setVisible(true);
        bar_->setPositionY(barBaseY_ + bannerHeight);
    }
    currentCount_ = 0;
    currentPercent_ = 0;
    isfull_ = false;
    setPercentage(0);
    if (airball_) {
        // Home is where the layout put it; a flight cut short by the reload
        // must not move it.
        airball_->stopAllActions();
        airball_->setPosition(airballHome_);
        airball_->setVisible(true);
        // Visible but scaled to nothing, so the ball does not show until a bonus makes it grow.
        airball_->setScale(0);
    }
    stopSkillFullaction();
}

void SkillBar::particlebulletshoot(platform::Vec2 pos, const std::optional<std::string>& color,
                                   int count, bool gamecomplete) {
    // Once the count has reached the full mark, further pops are ignored until the charge is spent
    // or reset, even while the last trail is still flying.
    if (isfull_ || !isActive() || skillbarWillFull_) {
        return;
    }
    updateColorAndCount(count, color);
    willFull(color, count);
    // When this charge fills the bar as the level completes, the trail is skipped and the full
    // state shows at once.
    if (skillbarWillFull_ && gamecomplete) {
        resetSkillbarpercent(count, color);
        return;
    }
    flyParticleToBar(pos, color, count);
}

void SkillBar::flyParticleToBar(platform::Vec2 pos, const std::optional<std::string>& color,
                                int count) {
    std::weak_ptr<SkillBar> weak = weak_from_this();
    auto arrive = [weak, count, color] {
        if (auto self = weak.lock()) {
            self->resetSkillbarpercent(count, color);
        }
    };
    auto pool = EnegryParticlePool::instance;
    auto particle = pool ? pool->get() : nullptr;
    if (!particle || !layer_ || !bar_) {
        arrive();  // nothing to fly: the charge still shows
        return;
    }
    particle->setPosition(pos);
    EnegryParticle::setColor(*particle, color);
    layer_->addChild(particle, kParticleZ);
    // A false result is taken as no flight, so the arrival is run here and the charge still shows.
    if (!ActionUtil::NodeFlyToNode(particle, bar_, particleFlyTime(), arrive)) {
        arrive();
    }
}

// The arguments are unused: the charge was added when the bubbles popped, and arrival just redraws
// from the total. If pops of 3 and 4 are both counted before a trail lands, the first arrival
// already shows 7 of 20, or 35 percent.
void SkillBar::resetSkillbarpercent(int, const std::optional<std::string>&) {
    if (level_ >= SKILLIN_LEVEL()) {
        changePercent();
    }
}

void SkillBar::updateColorAndCount(int count, const std::optional<std::string>&) {
    if (isfull_ || !isActive()) {
        return;
    }
    currentCount_ += count;
}

void SkillBar::willFull(const std::optional<std::string>&, int) {
    // Without the test for a positive full count, a count of 0 would pass as full when the setting
    // is missing.
    if (FULL_SKILLCOUNT() > 0 && currentCount_ >= FULL_SKILLCOUNT()) {
        skillbarWillFull_ = true;
    }
}

void SkillBar::changePercent() {
    double percent = percentForCount(currentCount_, FULL_SKILLCOUNT());
    if (percent >= 100) {
        percent = 100;
        isfull_ = true;
        playSkillFullaction();
    }
    currentPercent_ = percent;
    setPercentage(percent);
}

void SkillBar::setPercentage(double percent) {
    // At most one stage picture is visible at a time; stage 0 hides them all.
    const int stage = stageForPercent(percent);
    for (int i = 0; i < kStageCount; ++i) {
        if (progressSprite_[i]) {
            progressSprite_[i]->setVisible(i + 1 == stage);
        }
    }
}

int SkillBar::shownStage() const {
    for (int i = 0; i < kStageCount; ++i) {
        if (progressSprite_[i] && progressSprite_[i]->isVisible()) {
            return i + 1;
        }
    }
    // Reached for an empty bar, and also when the picture of the current stage is missing from the
    // layout.
    return 0;
}

void SkillBar::playSkillFullaction() {
    if (level_ < SKILLIN_LEVEL()) {
        return;
    }
    if (fullprogressSprite_) {
        fullprogressSprite_->setVisible(true);
        ActionOperator::playActionByName(fullprogressSprite_, "SkillBarFull");
    }
    // Set even without the glow picture, so the flags agree however the bar became full.
    skillbarWillFull_ = true;
}

void SkillBar::stopSkillFullaction() {
    if (fullprogressSprite_) {
        fullprogressSprite_->stopAllActions();
        fullprogressSprite_->setVisible(false);
    }
    // This clears the state as well as the glow, which lets particlebulletshoot accept charge
    // again. Do not call it just to hide the picture.
    isfull_ = false;
    skillbarWillFull_ = false;
}

void SkillBar::preCreateSkillBullet() {
    // Without a canUseSkill hook the button does nothing. level_ is 0 until the first reset, so a
    // click before that is refused too.
    if (!hooks_.canUseSkill || !hooks_.canUseSkill() || level_ < 1) {
        return;
    }
    if (!isfull_) {
        return;
    }
    // The hook runs while the bar still counts as full; the charge is cleared after it, and the
    // event goes out last, when the bar is already empty.
    useSkillColor();
    setPercentage(0);
    currentCount_ = 0;
    currentPercent_ = 0;
    isfull_ = false;
    stopSkillFullaction();
    EventCenter::postEvent(
        TutorialEngine::EVENT_CLICKBUTTON, 0,
        {EventArg(level_), EventArg(std::string("Skillbutton")), EventArg(layer_)});
}

void SkillBar::useSkillColor() {
    if (hooks_.useSkillColor) {
        hooks_.useSkillColor();
    }
}

// Goes through world space because the node and the layer may have different parents. A node
// without a parent is taken to be in world coordinates already.
platform::Vec2 SkillBar::inLayer(const platform::Node& node) const {
    const platform::Vec2 world = node.getParent()
                                     ? node.getParent()->convertToWorldSpace(node.getPosition())
                                     : node.getPosition();
    return layer_ ? layer_->convertToNodeSpace(world) : world;
}

void SkillBar::playAddScoreAction() {
    // A bar whose last trail has not landed also earns the bonus: with a full count of 20 and 20
    // counted, isfull_ may still be false while skillbarWillFull_ is true.
    if (!(isfull_ || (isActive() && skillbarWillFull_))) {
        return;
    }
    std::weak_ptr<SkillBar> weak = weak_from_this();
    auto arrive = [weak] {
        if (auto self = weak.lock()) {
            // skillbarWillFull_ is left set here; stopSkillFullaction clears it within
            // playAirballAnimation.
            self->isfull_ = false;
            self->playAirballAnimation();
        }
    };
    auto pool = EnegryParticlePool::instance;
    auto particle = pool ? pool->get() : nullptr;
    if (airball_) {
        airball_->setVisible(true);
    }
    // If any part of the trail is missing, the chain goes straight to its next step so the bonus
    // is not lost.
    if (!particle || !layer_ || !bar_ || !airball_) {
        arrive();
        return;
    }
    particle->setPosition(inLayer(*bar_));
    EnegryParticle::setColor(*particle, color_);
    layer_->addChild(particle, kParticleZ);
    if (!ActionUtil::NodeFlyToNode(particle, airball_, kBonusParticleTime, arrive)) {
        arrive();
    }
}

void SkillBar::playAirballAnimation() {
    if (level_ < SKILLIN_LEVEL()) {
        return;
    }
    stopSkillFullaction();
    if (airball_) {
        std::weak_ptr<SkillBar> weak = weak_from_this();
        airball_->stopAllActions();
        airball_->setScale(0);
        // The flight starts when the growth ends. With the trail's 0.5 s, the 1 s of growth and
        // the 1.5 s flight, the points arrive about 3 s after playAddScoreAction.
        airball_->runAction(
            platform::Sequence::create(platform::ScaleTo::create(kAirballGrowTime, airballScale_),
                                       platform::CallFunc::create([weak] {
                                           if (auto self = weak.lock()) {
                                               self->AirballFly();
                                           }
                                       })));
    } else {
        AirballFly();
    }
    // Runs alongside the ball's growth: a full bar takes ten steps of 0.1 s, about the same 1 s.
    startDrain();
}

void SkillBar::startDrain() {
    if (!bar_) {
        currentPercent_ = 0;
        setPercentage(0);
        return;
    }
    // An earlier drain is removed first, so drain_ names the one running drain; 0 means none.
    if (drain_ != 0) {
        bar_->unschedule(drain_);
    }
    std::weak_ptr<SkillBar> weak = weak_from_this();
    drain_ = bar_->schedule(
        [weak](double) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // From 100 the bar steps through 90, 80 and so on, showing stages 4, 4, 3, 3, 2, 2, 1,
            // 1, 1 and then none. A charge that is no multiple of 10 passes below zero, as 5 to
            // -5, and is set to 0 before it is shown.
            self->currentPercent_ -= kDrainStep;
            if (self->currentPercent_ <= 0) {
                self->currentPercent_ = 0;
                self->bar_->unschedule(self->drain_);
                self->drain_ = 0;
            }
            self->setPercentage(self->currentPercent_);
        },
        kDrainInterval);
}

void SkillBar::AirballFly() {
    std::weak_ptr<SkillBar> weak = weak_from_this();
    auto arrive = [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (self->airball_) {
            // The flight moved the ball itself, so it is put back home, hidden and shrunk, ready
            // for the next bonus.
            self->airball_->setPosition(self->airballHome_);
            self->airball_->setVisible(false);
            self->airball_->setScale(0);
        }
        if (self->scoreBar_) {
            // Added directly, without a ticket, so getScore counts these 200 points from this
            // moment and not during the flight.
            self->scoreBar_->changeScore(kEndBonus);
            self->scoreBar_->playScoreShow();
        }
    };
    auto target = scoreBar_ ? scoreBar_->getScoreLabel() : nullptr;
    // Without a ball, a label or a flight, the bonus is paid immediately.
    if (!airball_ || !target ||
        !ActionUtil::NodeFlyToNode(airball_, target, kAirballFlyTime, arrive)) {
        arrive();
    }
}
