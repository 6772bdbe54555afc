// The board's effects: the removal particles of ice and support bubbles, the
// frame animations of the bomb, lightning and skill bullets, and the copy of
// the layout's removal explosion.

#include <algorithm>
#include <cstdio>

#include "board/BubbleMatrix.h"
#include "board/BubbleRemoveParticle.h"
#include "engine/core/GameConst.h"
#include "engine/services/GameSetup.h"
#include "engine/sprites/XBatchAnimation.h"
#include "platform/ParticleExplosion.h"

using platform::Vec2;

namespace {

// Flushes after every line, so the text does not sit in stdout's buffer.
void logLine(const std::string& text) {
    std::printf("BubbleMatrix: %s\n", text.c_str());
    std::fflush(stdout);
}

constexpr const char* kBigIceFile = "particle_bigIce.plist";
constexpr const char* kMiddleIceFile = "particle_middleIce.plist";
constexpr const char* kSupportFile = "particle_support.plist";

}  // namespace

void BubbleMatrix::loadEffectAnimations() {
    // Loading a file a second time hands back the first load.
    for (const char* file : {"10001.json", "10003.json", "10005.json", "10006.json"}) {
        XBatchAnimationLoader::load(file);
    }
}

// Hands on logOnce's constant false, so playEffectAnimation can return this call directly as its
// own "nothing was played".
bool BubbleMatrix::reportMissingAnimation(const std::string& name) {
    return logOnce("no animation \"" + name + "\"; the effect is skipped");
}

// The text itself is the key: the same line is printed once per board, while a line naming another
// animation is printed too. The result is false whether or not anything was printed.
bool BubbleMatrix::logOnce(const std::string& line) {
    if (std::find(loggedOnce_.begin(), loggedOnce_.end(), line) == loggedOnce_.end()) {
        loggedOnce_.push_back(line);
        logLine(line);
    }
    return false;
}

// --- removal particles ---

void BubbleMatrix::createRemoveParticlePool() {
    // Gives each of the three pools the same set-up, five systems from one particle file, so a
    // later return works alike whichever pool a system belongs to.
    auto fill = [this](ParticlePool& p, const char* file) {
        // The callback is handed to the particle systems, so it holds the board weakly: a strong
        // pointer would let the board's own pools keep it alive. weak_from_this() needs a board
        // already owned by a shared_ptr; called from the constructor it would give an empty
        // pointer and no system would be handed back.
        std::weak_ptr<platform::Node> self = weak_from_this();
        auto giveBack = [self](XParticleSystemQuad& system) {
            if (auto s = self.lock()) {
                static_cast<BubbleMatrix*>(s.get())->putRemoveParticleToPool(system);
            }
        };
        // Points into the board's own ParticlePool, which must stay at this address as long as the
        // factory can run. Each creation overwrites the flag, so it tells how the latest one went.
        bool* loaded = &p.loaded;
        p.pool.fill(5, true, [file, giveBack, loaded] {
            bool ok = false;
            auto system = BubbleRemoveParticle::create(file, giveBack, &ok);
            *loaded = ok;
            return system;
        });
    };
    fill(bigIce_, kBigIceFile);
    fill(middleIce_, kMiddleIceFile);
    fill(support_, kSupportFile);
}

// Returns null when the pool's file did not load, and logs that once per pool, so callers must
// test the pointer before placing it.
XParticleSystemQuad::Ptr BubbleMatrix::takeParticle(ParticlePool& p, const char* what) {
    if (!p.loaded) {
        // An empty system would never finish; show nothing instead.
        if (!p.missingReported) {
            p.missingReported = true;
            logLine(std::string("no particles \"") + what + "\"; the removal shows none");
        }
        return nullptr;
    }
    return p.pool.take();
}

XParticleSystemQuad::Ptr BubbleMatrix::getBigIceParticleFromPool() {
    return takeParticle(bigIce_, kBigIceFile);
}

XParticleSystemQuad::Ptr BubbleMatrix::getMiddleIceParticleFromPool() {
    return takeParticle(middleIce_, kMiddleIceFile);
}

XParticleSystemQuad::Ptr BubbleMatrix::getSupportParticleFromPool() {
    return takeParticle(support_, kSupportFile);
}

// A system does not say which pool it came from, so it is offered to each in turn until give()
// accepts it. Emission stops first, whichever pool takes it.
void BubbleMatrix::putRemoveParticleToPool(XParticleSystemQuad& p) {
    p.stopSystem();
    for (ParticlePool* pool : {&bigIce_, &middleIce_, &support_}) {
        if (pool->pool.give(&p)) {
            return;
        }
    }
}

// Part of loadLevelData: goes over every entry, idle or playing, so no particles of the last level
// stay on screen.
void BubbleMatrix::resetRemoveParticlePool() {
    for (ParticlePool* pool : {&bigIce_, &middleIce_, &support_}) {
        for (auto& e : pool->pool.entries()) {
            e.object->stopSystem();
            // Leaving the scene gives it back as well.
            e.object->removeFromParentAndCleanup(true);
            // Set directly, so an entry is free again even if it was in no scene and nothing
            // handed it back.
            e.usable = true;
        }
    }
}

void BubbleMatrix::showBubbleRemoveParticle(const Bubble& b, Vec2 at) {
    if (b.kind() != BubbleKind::Support) {
        return;
    }
    platform::Node* layer = host_->effectLayer();
    // The layer is tested before the pool is asked; otherwise a system would be taken out with
    // nowhere to show it and nothing to bring it back.
    if (auto p = layer ? getSupportParticleFromPool() : nullptr) {
        p->setPosition(at);
        layer->addChild(p, GameConst::UI_LAYER);
        // Pooled systems were stopped when they were given back, so emission has to be restarted
        // on each use.
        p->resetSystem();
    }
}

void BubbleMatrix::showBubbleRemoveParticle(const DifferentSizeBubble& b, Vec2 at) {
    if (!b.isIce()) {
        return;
    }
    platform::Node* layer = host_->effectLayer();
    if (!layer) {
        return;
    }
    // Stays null for a size other than big or middle, and when the file did not load; either way
    // the removal goes on without particles.
    XParticleSystemQuad::Ptr p;
    if (b.size == BUBBLESIZE_BIG) {
        p = getBigIceParticleFromPool();
    } else if (b.size == BUBBLESIZE_MIDDLE) {
        p = getMiddleIceParticleFromPool();
    }
    if (p) {
        p->setPosition(at);
        layer->addChild(p, GameConst::UI_LAYER);
        p->resetSystem();
    }
}

// --- effect animations of the special bullets ---

void BubbleMatrix::createBombAndLightAndSkillAnimation() {
    // Builds the slots once, hidden and attached to the board; playing one later only swaps its
    // animation, place and scale.
    auto make = [this](std::vector<EffectAnimation>& pool, int n) {
        // The pools never grow, so each slot's address stays put.
        pool.resize(static_cast<std::size_t>(n));
        for (EffectAnimation& slot : pool) {
            slot.sprite = AnimationEffect::create({}, true, false);
            slot.sprite->setAnchorPoint({0.5, 0.5});
            slot.sprite->setVisible(false);
            EffectAnimation* raw = &slot;
            // An animation that runs to its end frees its slot here; one cut short is freed by
            // putAnimationToPool instead.
            slot.sprite->setCompleteCallback([raw] {
                raw->sprite->setVisible(false);
                raw->inUse = false;
            });
            addChild(slot.sprite);
        }
    };
    make(bombAnimations_, 5);
    make(lightAnimations_, 5);
    make(skillAnimations_, 3);
}

// Marks the slot as taken before returning it, so the caller must either start the animation or
// clear inUse itself. Null means every slot is busy.
BubbleMatrix::EffectAnimation* BubbleMatrix::getAnimationFromPool(
    std::vector<EffectAnimation>& pool) {
    for (EffectAnimation& a : pool) {
        if (!a.inUse) {
            a.inUse = true;
            return &a;
        }
    }
    return nullptr;
}

// Also runs on idle slots, since resetBubblesAnimation calls it for every one of them, so it must
// not assume that something is playing.
void BubbleMatrix::putAnimationToPool(EffectAnimation& a) {
    a.sprite->stopAnimation();
    a.sprite->stopAllActions();
    a.sprite->setVisible(false);
    a.inUse = false;
}

// The result only tells whether a picture started. fireSpecialLander ignores it, and the bubbles
// are removed either way.
bool BubbleMatrix::playEffectAnimation(std::vector<EffectAnimation>& pool, const char* name,
                                       Vec2 at, platform::Size size) {
    EffectAnimation* a = getAnimationFromPool(pool);
    if (!a) {
        // Every animation of the kind still plays: the bubbles are cleared all the same.
        ++skippedAnimations_;
        logLine(std::string("no free animation \"") + name + "\"; skipped");
        return false;
    }
    if (!a->sprite->setAnimation(name, false)) {
        // Nothing started, so no completion callback will free the slot; without this line each
        // missing animation would use up one slot for good.
        a->inUse = false;
        return reportMissingAnimation(name);
    }
    a->sprite->setPosition(at);
    a->sprite->setVisible(true);
    const platform::Size& content = a->sprite->getContentSize();
    // Stretches the animation to the wanted size: a 150 wide picture shown 300 wide gets scale 2.
    // An empty content size would divide by zero, so the scale is then left as it was.
    if (content.width > 0 && content.height > 0) {
        a->sprite->setScaleX(size.width / content.width);
        a->sprite->setScaleY(size.height / content.height);
    }
    // It left the board when it last ended.
    if (a->sprite->getParent() != this) {
        if (a->sprite->getParent()) {
            a->sprite->removeFromParentAndCleanup(false);
        }
        addChild(a->sprite);
    }
    return true;
}

// Centred on the cell (oriX, oriY) and not on the current position, because the lander's shake has
// already been started. The square is five cell widths a side: 300 by 300 for a cell width of 60.
bool BubbleMatrix::playBombAnimation(const Bubble& b) {
    const double w = geometry_.cellWidth();
    return playEffectAnimation(bombAnimations_, "10006", Vec2(b.oriX, b.oriY),
                               platform::Size(5 * w, 5 * w));
}

// Only the height on the board comes from the bubble; the horizontal centre is effectX_, shared
// with the skill effect. With a cell width of 60 the strip is 720 wide, and a LightHeight of 2
// makes it 120 high; without that setting it is one cell width high.
bool BubbleMatrix::playLightAnimation(const Bubble& b) {
    const double w = geometry_.cellWidth();
    const double height = GameSetup::GetDouble("LightHeight").value_or(1) * w;
    return playEffectAnimation(lightAnimations_, "10005", Vec2(effectX_, b.oriY),
                               platform::Size(12 * w, height));
}

bool BubbleMatrix::playSkillhitAnimation(const Bubble& b) {
    const double w = geometry_.cellWidth();
    return playEffectAnimation(skillAnimations_, "10001", Vec2(effectX_, b.oriY),
                               platform::Size(12 * w, 3 * w));
}

// Stops the effects in mid-play when a level is loaded, so that their slots are free for the new
// one.
void BubbleMatrix::resetBubblesAnimation() {
    for (auto* pool : {&bombAnimations_, &lightAnimations_, &skillAnimations_}) {
        for (EffectAnimation& a : *pool) {
            putAnimationToPool(a);
        }
    }
    // These pools keep their free flag in the entry itself, so it is set here by hand.
    for (auto* pool : {&poisonPool_, &curePool_}) {
        for (auto& e : pool->entries()) {
            e.object->stopAllActions();
            e.object->setVisible(false);
            e.usable = true;
        }
    }
}

// --- the layout's removal explosion ---

platform::ParticleSystem::Ptr BubbleMatrix::copyRemoveExplosion() {
    // dynamic_cast on a null pointer gives null, so a missing element and one of another type both
    // end in the log line and a null result.
    platform::Node::Ptr element = layoutElement("BubbleRemoveExplosion");
    auto* tmpl = dynamic_cast<platform::ParticleSystem*>(element.get());
    if (!tmpl) {
        logLine("no particle element \"BubbleRemoveExplosion\" to copy");
        return nullptr;
    }
    return copyExplosion(*tmpl);
}

// Starts from the explosion preset with the template's particle count, then overrides it field by
// field. A property not listed here keeps the preset's value, even if the layout sets it.
platform::ParticleSystem::Ptr BubbleMatrix::copyExplosion(const platform::ParticleSystem& t) {
    auto p = platform::ParticleSystem::createWithConfig(
        platform::explosionParticleConfig(t.getTotalParticles()));
    p->setStartColor(t.getStartColor());
    p->setStartColorVar(t.getStartColorVar());
    p->setEndColor(t.getEndColor());
    p->setEndColorVar(t.getEndColorVar());
    p->setStartSize(t.getStartSize());
    p->setStartSizeVar(t.getStartSizeVar());
    p->setDuration(t.getDuration());
    p->setLife(t.getLife());
    p->setLifeVar(t.getLifeVar());
    p->setGravity(t.getGravity());
    p->setSpeed(t.getSpeed());
    p->setSpeedVar(t.getSpeedVar());
    p->setAngle(t.getAngle());
    p->setAngleVar(t.getAngleVar());
    p->setTexture(t.getTexture());
    return p;
}
