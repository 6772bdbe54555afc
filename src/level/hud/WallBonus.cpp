/*
 * Plays a short effect for a bounce and credits its points on landing. playHitWallAction takes a
 * figure from the pool, registers a ticket with the score bar and records the pair in
 * HitWallInGame. The figure then pops, flies and arrives, where the ticket is applied before the
 * figure is detached. The pool's callback leads to onExit, which erases the record. The delayed
 * steps hold weak pointers, so they do nothing once the bonus or the figure is gone.
 */
#include "level/hud/WallBonus.h"

#include <string>

#include "board/BoardHost.h"
#include "engine/actions/ActionUtil.h"
#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/widgets/NodeUtil.h"
#include "platform/CompositeActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"

namespace {

constexpr int kEffectZ = 5;  // GAMESCENELAYER_PARTICLE

struct LayoutScale {
    double x = 1, y = 1;
};

// Layout scale comes first because a reused figure may still carry the scale of a pop that was cut
// short.
LayoutScale layoutScale(const platform::Node& node) {
    const LayoutInfo* info = LayoutInfo::find(node);
    return info ? LayoutScale{info->originalX, info->originalY}
                : LayoutScale{node.getScaleX(), node.getScaleY()};
}

}  // namespace

bool WallBonus::earnsBonus(int reflectCount, std::optional<int> hitWallCount) {
    // An absent count fails the first test, so it is not dereferenced. With a count of 2, bounce 1
    // earns nothing while bounces 2 and 3 both do.
    return hitWallCount && reflectCount >= *hitWallCount;
}

bool WallBonus::earnsBonus(int reflectCount) {
    const auto count = GameSetup::getHitWallCount();
    static bool warned = false;
    if (!count && !warned) {
        warned = true;
        xlog("WallBonus: \"HitWallCount\" is missing; bounces earn no bonus");
    }
    return earnsBonus(reflectCount, count);
}

platform::Sprite::Ptr WallBonus::createActor() {
    auto source =
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(kTemplate));
    // Also null when the element exists but is not a Sprite, since the cast then fails.
    if (!source) {
        xlog(std::string("WallBonus: no sprite \"") + kTemplate + "\" in the layout");
        return nullptr;
    }
    return NodeUtil::cloneCCSprite(*source);
}

WallBonus::Ptr WallBonus::create(const platform::Node::Ptr& layer, const ScoreBar::Ptr& scoreBar,
                                 std::function<int()> state, std::size_t poolSize) {
    auto bonus = std::make_shared<WallBonus>();
    bonus->layer_ = layer;
    bonus->scoreBar_ = scoreBar;
    bonus->state_ = std::move(state);
    // The bonus owns the pool and the pool holds this callback; a shared pointer here would form a
    // cycle that keeps both alive.
    std::weak_ptr<WallBonus> weak = bonus;
    bonus->pool_ = ReturningNodePool<platform::Sprite>::create(
        poolSize, &WallBonus::createActor, [weak](const platform::Sprite::Ptr& actor) {
            if (auto self = weak.lock()) {
                self->onExit(actor);
            }
        });
    return bonus;
}

void WallBonus::playHitWallAction(double posX, double posY) {
    if (!state_ || state_() != STATE_GAMING) {
        return;  // the automatic shots at the end of a level earn nothing
    }
    auto actor = pool_->get();
    if (!actor || !layer_) {
        return;
    }
    // Keep the figure inside the window: shifted in by 0.75 of its width.
    const LayoutScale scale = layoutScale(*actor);
    // A width of 80 at scale 0.5 gives a margin of 30: in a window 640 wide, a bounce at 0 is
    // moved to 30 and one at 640 to 610.
    const double h = actor->getContentSize().width * kEdgeShare * scale.x;
    const double screenW = DeviceScreen::width;
    if (posX - h < 0) {
        posX = h;
    }
    if (screenW - posX < h) {
        posX = screenW - h;
    }
    layer_->addChild(actor, kEffectZ);
    actor->setPosition(posX, posY);
    actor->setScaleX(scale.x);
    actor->setScaleY(scale.y);
    actor->setVisible(true);
    // Registered before the animation starts, so the points count as on their way during the whole
    // effect. Without a score bar the ticket is a dummy 0, and the later uses are skipped by the
    // same null check.
    const ScoreBar::Ticket ticket = scoreBar_ ? scoreBar_->setToAddScore(kBonus) : 0;
    HitWallInGame.push_back({actor, ticket});

    std::weak_ptr<WallBonus> weak = weak_from_this();
    // A strong pointer captured in the figure's own action would tie its lifetime to that action.
    std::weak_ptr<platform::Sprite> weakActor = actor;
    // Growing, holding and shrinking take kStepTime each, so the flight begins 0.6 s after the
    // bounce.
    actor->runAction(platform::Sequence::create(
        platform::ScaleTo::create(kStepTime, scale.x * kPopScale, scale.y * kPopScale),
        platform::DelayTime::create(kStepTime),
        platform::ScaleTo::create(kStepTime, scale.x, scale.y),
        platform::CallFunc::create([weak, weakActor, ticket] {
            auto self = weak.lock();
            auto a = weakActor.lock();
            if (self && a) {
                self->flyToScore(a, ticket);
            }
        })));
}

void WallBonus::flyToScore(const platform::Sprite::Ptr& actor, ScoreBar::Ticket ticket) {
    std::weak_ptr<WallBonus> weak = weak_from_this();
    std::weak_ptr<platform::Sprite> weakActor = actor;
    // Handed to the flight as its end callback, or called directly when there is no label or
    // NodeFlyToNode reports false; either way the ticket goes through arrive.
    auto done = [weak, weakActor, ticket] {
        auto self = weak.lock();
        auto a = weakActor.lock();
        if (self && a) {
            self->arrive(a, ticket);
        }
    };
    auto label = scoreBar_ ? scoreBar_->getScoreLabel() : nullptr;
    if (!label || !ActionUtil::NodeFlyToNode(actor, label, kFlyTime, done)) {
        done();  // nowhere to fly: score at once
    }
}

void WallBonus::arrive(const platform::Sprite::Ptr& actor, ScoreBar::Ticket ticket) {
    // Scored before it leaves, so its exit finds nothing left to drop.
    if (scoreBar_) {
        scoreBar_->changeScorebyToAddScore(ticket);
    }
    // The caller's locked pointer keeps the figure alive through this removal.
    actor->removeFromParentAndCleanup(true);
    if (scoreBar_) {
        scoreBar_->playScoreShow();
    }
}

void WallBonus::onExit(const platform::Sprite::Ptr& actor) {
    for (auto it = HitWallInGame.begin(); it != HitWallInGame.end(); ++it) {
        if (it->actor.lock() == actor) {
            // A flight cut short (level reset) takes its score with it.
            if (scoreBar_) {
                scoreBar_->dropToAddScore(it->ticket);
            }
            HitWallInGame.erase(it);
            // Leaving at once matters: the erase has invalidated the iterator that the loop would
            // advance.
            return;
        }
    }
}

void WallBonus::resetAllHitWallActor() {
    // Must come before the loop: exits caused by the recall erase their records through onExit,
    // which would break an iteration over the same deque.
    pool_->recallAll();
    // Effects not in a running tree leave no exit: forget them too.
    for (const Flight& flight : HitWallInGame) {
        if (scoreBar_) {
            scoreBar_->dropToAddScore(flight.ticket);
        }
    }
    HitWallInGame.clear();
}

platform::Sprite::Ptr WallBonus::inFlight(std::size_t i) const {
    // Null means either an index past the end or a figure already destroyed, so it does not by
    // itself mark the end of the list.
    return i < HitWallInGame.size() ? HitWallInGame[i].actor.lock() : nullptr;
}
