/*
 * Spins the wheel as one action sequence and works out the stopping sector by arithmetic before
 * the animation starts, not by reading the node's rotation. A click calls rotate, which locks
 * input, picks a random turn, queues the steps and ends with a call to blink; blink's last step
 * unlocks input. The accumulated angle carries over from spin to spin, because each turn is
 * relative to where the wheel last stopped.
 */
#include "progression/award/RotateAwardPad.h"

#include <cmath>
#include <string>

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/Button.h"
#include "platform/CompositeActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"
#include "platform/Random.h"

namespace {

constexpr double kBlinkWait = 0.3;
constexpr int kBlinks = 3;
// The blink brightens the sector by its colour: the renderer has no shaders.
constexpr platform::Color3B kLit{255, 255, 160};
constexpr platform::Color3B kUnlit{255, 255, 255};

// fmod keeps the sign of its argument, so -18 comes back as -18 and is lifted to 342.
double wrap360(double a) {
    const double r = std::fmod(a, 360.0);
    return r < 0 ? r + 360.0 : r;
}

}  // namespace

RotateAwardPad::Ptr RotateAwardPad::create() {
    auto pad = std::make_shared<RotateAwardPad>();
    pad->node_ = ObjectCreator::getObjectByName("awardRotateNode");
    if (!pad->node_) {
        xlog("RotateAwardPad: the layout has no awardRotateNode");
        return nullptr;
    }
    pad->init();
    return pad;
}

void RotateAwardPad::init() {
    startButton_ = ObjectCreator::getObjectByName("startGetAward");
    awardPad_ = ObjectCreator::getObjectByName("awardPad");
    for (int i = 1; i <= kSectors; ++i) {
        // A missing sector is stored as null, so that sector i stays at index i - 1.
        parts_.push_back(ObjectCreator::getObjectByName("award_" + std::to_string(i)));
    }
    if (auto button = std::dynamic_pointer_cast<Button>(startButton_)) {
        // The callback holds a weak reference: the pad keeps the button, and a strong one back
        // would keep both alive.
        std::weak_ptr<RotateAwardPad> self = weak_from_this();
        button->setClickupCallback([self](double, double) {
            if (auto s = self.lock()) {
                s->rotate();
            }
        });
    }
    totalAngle_ = 0;
    canTouch_ = true;
}

// The fixed steps must add up to kFixedTurn: nine of 120, then 30 and -15, make 1095. The random
// step takes 0.1 s per 60 degrees, so 720 degrees last 1.2 s.
std::vector<std::pair<double, double>> RotateAwardPad::getPadAction(double t) {
    return {{120, 0.5}, {120, 0.3}, {120, 0.1}, {t, t / 60 * 0.1}, {120, 0.1},
            {120, 0.3}, {120, 0.5}, {120, 0.7}, {120, 0.9},        {120, 1.2},
            {30, 0.6},  {0, 0.2},   {-15, 0.8}};
}

int RotateAwardPad::sectorForAngle(double angle) {
    const int index = static_cast<int>(std::floor(wrap360(angle) / kSectorAngle));
    return kSectors - index;
}

// The sector is looked up half a sector back from the stop, while the stored angle keeps the full
// turn. From 0 with t = 720 the turn is 1815: 1797 wraps to 357, index 9, sector 1, and 15 is
// stored.
int RotateAwardPad::getPartByTotalAngle(double t) {
    const double angle = totalAngle_ + kFixedTurn + t - kSectorAngle / 2;
    totalAngle_ = wrap360(totalAngle_ + kFixedTurn + t);
    return sectorForAngle(angle);
}

void RotateAwardPad::rotate() {
    if (!canTouch_ || !awardPad_) {
        return;
    }
    canTouch_ = false;
    // The remainder is 0 to 1079, so t runs from 720 to 1799 degrees.
    const double t = 720 + platform::randomInt(1, 9999999) % 1080;
    std::vector<platform::FiniteTimeAction::Ptr> steps;
    for (const auto& [angle, seconds] : getPadAction(t)) {
        if (angle == 0) {
            steps.push_back(platform::DelayTime::create(seconds));
        } else {
            steps.push_back(platform::RotateBy::create(seconds, angle));
        }
    }
    const int sector = getPartByTotalAngle(t);
    std::weak_ptr<RotateAwardPad> self = weak_from_this();
    steps.push_back(platform::CallFunc::create([self, sector] {
        if (auto s = self.lock()) {
            s->blink(sector);
        }
    }));
    awardPad_->runAction(platform::Sequence::create(std::move(steps)));
}

void RotateAwardPad::blink(int sector) {
    platform::Node::Ptr part = parts_[static_cast<std::size_t>(sector - 1)];
    std::weak_ptr<RotateAwardPad> self = weak_from_this();
    auto done = platform::CallFunc::create([self] {
        if (auto s = self.lock()) {
            s->makeCanTouch();
        }
    });
    // Without a node to blink, the unlocking step runs on the wheel itself; otherwise the pad
    // would stay locked.
    if (!part) {
        awardPad_->runAction(done);
        return;
    }
    std::weak_ptr<platform::Node> weakPart = part;
    auto paint = [weakPart](platform::Color3B c) {
        return platform::CallFunc::create([weakPart, c] {
            if (auto p = weakPart.lock()) {
                p->setColor(c);
            }
        });
    };
    std::vector<platform::FiniteTimeAction::Ptr> steps;
    for (int i = 0; i < kBlinks; ++i) {
        steps.push_back(platform::DelayTime::create(kBlinkWait));
        steps.push_back(paint(kLit));
        steps.push_back(platform::DelayTime::create(kBlinkWait));
        steps.push_back(paint(kUnlit));
    }
    // Comes last, so a new spin cannot start while the sector still blinks.
    steps.push_back(done);
    part->runAction(platform::Sequence::create(std::move(steps)));
}
