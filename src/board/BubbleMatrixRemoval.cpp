// Taking flagged bubbles away: pops and falls, the end step that scores each
// bubble, score pictures, pop effects and the special bullets' animations.

#include <algorithm>
#include <cstdio>
#include <limits>

#include "board/BubbleMatrix.h"
#include "board/BubbleSizeMap.h"
#include "board/CubicBezierTo.h"
#include "board/TypeIdentify.h"
#include "engine/GameConst.h"
#include "engine/GameSetup.h"
#include "platform/Random.h"
#include "platform/SpriteFrameCache.h"

using platform::Vec2;

namespace {

void logLine(const std::string& text) {
    std::printf("BubbleMatrix: %s\n", text.c_str());
    std::fflush(stdout);
}

// Calls `done` once the animated sprite has finished, then stops asking.
void whenAnimationDone(const platform::AnimatedSprite::Ptr& sprite, std::function<void()> done) {
    std::weak_ptr<platform::AnimatedSprite> weak = sprite;
    auto handle = std::make_shared<platform::ScheduleHandle>(0);
    *handle = sprite->schedule(
        [weak, handle, done = std::move(done)](double) {
            auto s = weak.lock();
            if (!s || !s->isAnimationDone()) {
                return;
            }
            s->unschedule(*handle);
            done();
        },
        0);
}

}  // namespace

Vec2 BubbleMatrix::toEffectLayer(Vec2 boardPoint) const {
    platform::Node* layer = host_->effectLayer();
    Vec2 world = convertToWorldSpace(boardPoint);
    return layer ? layer->convertToNodeSpace(world) : world;
}

void BubbleMatrix::playBubbleRemoveAnimation(bool completed) {
    std::vector<Bubble*> flagged = getNeedRemovedBubble();
    const int n = static_cast<int>(flagged.size());
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    int skillCount = 0;
    std::optional<std::string> skillColor;
    for (int i = 1; i <= n; ++i) {
        Bubble& b = *flagged[static_cast<std::size_t>(i - 1)];
        b.removeIndex = i;
        if (b.kind() == BubbleKind::Honey && !host_->isnotBuyBullet()) {
            playHoneyColorScoreAction(b);
            continue;
        }
        Vec2 inParent = getPosition() + b.getPosition();
        minX = std::min(minX, inParent.x);
        minY = std::min(minY, inParent.y);
        maxX = std::max(maxX, inParent.x);
        maxY = std::max(maxY, inParent.y);
        if (b.hang) {
            dropBubble(b, i);
            continue;
        }
        popBubble(b);
        bool charges = b.kind() == BubbleKind::Plain || b.kind() == BubbleKind::Poison ||
                       b.kind() == BubbleKind::Cure || b.kind() == BubbleKind::Rainbow ||
                       b.kind() == BubbleKind::Empty;
        if (charges && b.canskill) {
            ++skillCount;
            if (b.kind() == BubbleKind::Plain) {
                skillColor = b.color;
            }
        }
    }
    if (n > 0) {
        host_->playRemoveSound(std::clamp(n - 1, 1, 5));
    }
    const bool boxed = maxX >= minX;
    if (host_->state() != STATE_OVER && boxed) {
        if (n >= 10) {
            if (auto nice = host_->niceSprite()) {
                nice->setPosition((minX + maxX) / 2, (minY + maxY) / 2);
                host_->playNamedAction(*nice, "PopNice", 0);
            }
        }
        if (combo > 1) {
            if (auto c = host_->comboSprite()) {
                c->setPosition(minX, minY);
                host_->playNamedAction(*c, "PopNice", 0.1);
            }
        }
    }
    if (skillCount > 0) {
        Vec2 centre = boxed ? Vec2((minX + maxX) / 2, (minY + maxY) / 2) : getPosition();
        host_->particlebulletshoot(centre, skillColor, skillCount, completed);
    }
}

void BubbleMatrix::dropBubble(Bubble& b, int i) {
    const double w = geometry_.cellWidth();
    const double duration = std::min(0.2 + 0.03 * i, 0.5);
    if (b.kind() == BubbleKind::Empty && b.bigBubble) {
        DifferentSizeBubble::Ptr big = b.bigBubble;
        big->removeIndex = i;
        Vec2 at = big->getPosition();
        double x = at.x + platform::randomInt(-2, 2) * w;
        double y = host_->dropLineY() - getPositionY();
        std::weak_ptr<platform::Node> self = weak_from_this();
        big->stopAllActions();
        big->runAction(platform::Sequence::create(
            CubicBezierTo::create(duration, at, Vec2(x, at.y), Vec2(x, y)),
            platform::Hide::create(), platform::CallFunc::create([self, big] {
                if (auto s = self.lock()) {
                    static_cast<BubbleMatrix*>(s.get())->playBigBubbleScoreAnimation(*big);
                }
            })));
        return;
    }
    Vec2 at = b.getPosition();
    double x = at.x + platform::randomInt(-2, 2) * w;
    double y = host_->dropLineY() - getPositionY();
    std::weak_ptr<platform::Node> self = weak_from_this();
    Bubble* raw = &b;
    b.stopAllActions();
    b.runAction(platform::Sequence::create(
        CubicBezierTo::create(duration, at, Vec2(x, at.y), Vec2(x, y)), platform::Hide::create(),
        platform::CallFunc::create([self, raw] {
            if (auto s = self.lock()) {
                static_cast<BubbleMatrix*>(s.get())->playBubbleScoreAnimation(*raw, false);
            }
        })));
}

void BubbleMatrix::popBubble(Bubble& b) {
    std::weak_ptr<platform::Node> self = weak_from_this();
    if (b.kind() == BubbleKind::Empty && b.bigBubble) {
        DifferentSizeBubble::Ptr big = b.bigBubble;
        big->removeIndex = b.removeIndex;
        big->stopAllActions();
        big->runAction(platform::Sequence::create(
            platform::ScaleTo::create(0.1, 0), platform::CallFunc::create([self, big] {
                if (auto s = self.lock()) {
                    static_cast<BubbleMatrix*>(s.get())->playBigBubbleScoreAnimation(*big);
                }
            })));
        return;
    }
    Bubble* raw = &b;
    b.stopAllActions();
    b.runAction(platform::Sequence::create(
        platform::ScaleTo::create(0.1, 0), platform::CallFunc::create([self, raw] {
            if (auto s = self.lock()) {
                static_cast<BubbleMatrix*>(s.get())->playBubbleScoreAnimation(*raw, false);
            }
        })));
}

void BubbleMatrix::playBubbleScoreAnimation(Bubble& b, bool isHoneyFlight) {
    Vec2 at = b.getPosition();
    if (!isHoneyFlight && b.getParent()) {
        platform::Node* layer = host_->effectLayer();
        Vec2 world = b.getParent()->convertToWorldSpace(at);
        at = layer ? layer->convertToNodeSpace(world) : world;
    }
    if (auto effect = getBubbleEffectFromPool()) {
        effect->setPosition(at);
        if (platform::Node* layer = host_->effectLayer()) {
            layer->addChild(effect, GameConst::UI_LAYER);
        }
        effect->playAnimation("10003", false);
        std::weak_ptr<platform::AnimatedSprite> weak = effect;
        whenAnimationDone(effect, [weak] {
            if (auto e = weak.lock()) {
                e->removeFromParentAndCleanup(false);
            }
        });
    }
    if (host_->state() != STATE_OVER) {
        int score = b.hang ? 20 : 10;
        displayScore(score, at, 0.2 + 0.03 * b.removeIndex);
        if (isHoneyFlight) {
            host_->changeScorebyToAddScore();
        } else {
            host_->changeScore(score);
        }
    }
    if (isHoneyFlight) {
        b.removeFromParentAndCleanup(false);
        b.stopAllActions();
        auto self = std::static_pointer_cast<Bubble>(b.shared_from_this());
        std::erase(honeyUsed_, self);
        honeyPool_.push_back(self);
        return;
    }
    resetToPool(b);
}

void BubbleMatrix::playBigBubbleScoreAnimation(DifferentSizeBubble& b) {
    Vec2 at = toEffectLayer(b.getPosition());
    if (auto effect = getBubbleEffectFromPool()) {
        effect->setPosition(at);
        if (platform::Node* layer = host_->effectLayer()) {
            layer->addChild(effect, GameConst::UI_LAYER);
        }
        effect->playAnimation("10003", false);
        std::weak_ptr<platform::AnimatedSprite> weak = effect;
        whenAnimationDone(effect, [weak] {
            if (auto e = weak.lock()) {
                e->removeFromParentAndCleanup(false);
            }
        });
    }
    if (host_->state() != STATE_OVER) {
        int score = b.size == BUBBLESIZE_BIG ? 100 : 50;
        displayScore(score, at, 0.2 + 0.03 * b.removeIndex);
        if (b.isTask()) {
            host_->changeScorebyToAddScore();
        } else {
            host_->changeScore(score);
        }
    }
    b.hitCount = 0;
    putMultiCellToPool(std::static_pointer_cast<DifferentSizeBubble>(b.shared_from_this()));
}

void BubbleMatrix::playNullRemoveAnimation(Bubble& b) {
    std::weak_ptr<platform::Node> self = weak_from_this();
    Bubble* raw = &b;
    b.stopAllActions();
    b.runAction(platform::Sequence::create(platform::ScaleTo::create(0.01, 0),
                                           platform::CallFunc::create([self, raw] {
                                               auto s = self.lock();
                                               if (!s) {
                                                   return;
                                               }
                                               auto& board = *static_cast<BubbleMatrix*>(s.get());
                                               Vec2 at = board.toEffectLayer(raw->getPosition());
                                               if (board.host().state() != STATE_OVER) {
                                                   board.displayScore(10, at, 0.2);
                                                   board.host().changeScore(10);
                                               }
                                               board.resetToPool(*raw);
                                           })));
}

void BubbleMatrix::playHoneyColorScoreAction(Bubble& b) {
    Bubble::Ptr copy;
    if (!honeyPool_.empty()) {
        copy = honeyPool_.front();
        honeyPool_.erase(honeyPool_.begin());
    } else {
        copy = Bubble::createAsSprite(BubbleConfig::getInstance().getHoneyBubble().value_or(""));
    }
    honeyUsed_.push_back(copy);
    copy->removeIndex = b.removeIndex;
    copy->hang = false;
    copy->setVisible(true);
    copy->setScale(b.getScaleX());
    Vec2 at = toEffectLayer(b.getPosition());
    copy->setPosition(at);
    if (platform::Node* layer = host_->effectLayer()) {
        layer->addChild(copy, getLocalZOrder() + 1);
    }
    resetToPool(b);
    host_->setToAddScore(10);
    Vec2 target = at;
    if (platform::Node* bar = host_->goalBar()) {
        platform::Node* layer = host_->effectLayer();
        Vec2 world = bar->getParent() ? bar->getParent()->convertToWorldSpace(bar->getPosition())
                                      : bar->getPosition();
        target = layer ? layer->convertToNodeSpace(world) : world;
    }
    std::weak_ptr<platform::Node> self = weak_from_this();
    Bubble* raw = copy.get();
    copy->stopAllActions();
    copy->runAction(platform::Sequence::create(
        platform::MoveTo::create(1.0, target), platform::CallFunc::create([self, raw] {
            if (auto s = self.lock()) {
                auto& board = *static_cast<BubbleMatrix*>(s.get());
                board.playBubbleScoreAnimation(*raw, true);
                board.host().onHoneyArrived();
            }
        })));
}

void BubbleMatrix::displayScore(int score, Vec2 at, double delay) {
    platform::Sprite::Ptr s = getBubbleScoreLabelFromPool();
    s->setPosition(at);
    s->setOpacity(255);
    s->setVisible(false);
    std::string frame = host_->scoreFrameName(score);
    if (!frame.empty()) {
        // A missing frame is logged once by the cache; the picture stays empty.
        if (auto f = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
            s->setSpriteFrame(f);
        }
    }
    if (platform::Node* layer = host_->effectLayer()) {
        layer->addChild(s, GameConst::UI_LAYER);
    }
    const double base = host_->scoreSpriteScale();
    std::weak_ptr<platform::Node> self = weak_from_this();
    std::weak_ptr<platform::Sprite> weak = s;
    s->runAction(platform::Sequence::create(
        platform::DelayTime::create(delay), platform::Hide::create(),
        platform::ScaleTo::create(0, 0), platform::Show::create(),
        platform::ScaleTo::create(0.1, base), platform::DelayTime::create(0.2),
        platform::FadeOut::create(0.5), platform::CallFunc::create([self, weak] {
            auto b = self.lock();
            auto sprite = weak.lock();
            if (b && sprite) {
                static_cast<BubbleMatrix*>(b.get())->resetScoreLabelToPool(sprite);
            }
        })));
}

platform::Sprite::Ptr BubbleMatrix::getBubbleScoreLabelFromPool() {
    platform::Sprite::Ptr s;
    if (!scorePool_.empty()) {
        s = scorePool_.back();
        scorePool_.pop_back();
    } else {
        s = platform::Sprite::create();
    }
    s->setAnchorPoint({0.5, 0.5});
    scoreUsed_.push_back(s);
    return s;
}

void BubbleMatrix::resetScoreLabelToPool(const platform::Sprite::Ptr& s) {
    s->stopAllActions();
    s->removeFromParentAndCleanup(false);
    if (std::erase(scoreUsed_, s) > 0) {
        scorePool_.push_back(s);
    }
}

platform::AnimatedSprite::Ptr BubbleMatrix::getBubbleEffectFromPool() {
    // Pop effects are free once they left their layer.
    for (const auto& e : effectPool_) {
        if (!e->getParent()) {
            return e;
        }
    }
    auto e = platform::AnimatedSprite::create();
    e->setScale(effectPool_.empty() ? 1 : effectPool_.front()->getScaleX());
    effectPool_.push_back(e);
    return e;
}

bool BubbleMatrix::playEffectAnimation(std::vector<EffectAnimation>& pool, const char* name,
                                       Vec2 at, platform::Size size) {
    for (auto& a : pool) {
        if (a.inUse) {
            continue;
        }
        a.inUse = true;
        a.sprite->setPosition(at);
        a.sprite->setVisible(true);
        a.sprite->playAnimation(name, false);
        const platform::Size& content = a.sprite->getContentSize();
        if (content.width > 0 && content.height > 0) {
            a.sprite->setScaleX(size.width / content.width);
            a.sprite->setScaleY(size.height / content.height);
        }
        EffectAnimation* slot = &a;
        std::weak_ptr<platform::Node> self = weak_from_this();
        whenAnimationDone(a.sprite, [self, slot] {
            if (self.lock()) {
                slot->sprite->setVisible(false);
                slot->inUse = false;
            }
        });
        return true;
    }
    // Every animation of the kind still plays: the bubbles are cleared all the same.
    ++skippedAnimations_;
    logLine(std::string("no free animation \"") + name + "\"; skipped");
    return false;
}

bool BubbleMatrix::playBombAnimation(const Bubble& b) {
    const double w = geometry_.cellWidth();
    return playEffectAnimation(bombAnimations_, "10006", Vec2(b.oriX, b.oriY),
                               platform::Size(5 * w, 5 * w));
}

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

void BubbleMatrix::showRemainHoney() {
    SetPtr set = getBubblesFromMatrix();
    for (const auto& [key, b] : *set) {
        if (b->kind() == BubbleKind::Honey) {
            host_->playNamedAction(*b, "ScaleHoney", 0);
        }
    }
    for (const auto& big : bigBubbleInGame) {
        if (big->isTask()) {
            host_->playNamedAction(*big, "ScaleHoney", 0);
        }
    }
}

void BubbleMatrix::showInfectHoney(Bubble& b) {
    host_->playNamedAction(b, "ScaleHoney", 0);
}

platform::Sprite::Ptr BubbleMatrix::getMark(std::vector<Mark>& pool, const char* frame) {
    for (auto& m : pool) {
        if (!m.inUse) {
            m.inUse = true;
            m.sprite->setVisible(true);
            return m.sprite;
        }
    }
    auto s = platform::Sprite::create();
    if (auto f = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
        s->setSpriteFrame(f);
        double h = s->getContentSize().height;
        if (h > 0) {
            s->setScale(geometry_.cellWidth() / h);
        }
    }
    s->setAnchorPoint({0.5, 0.5});
    if (platform::Node* layer = host_->effectLayer()) {
        layer->addChild(s, 6);
    }
    pool.push_back({s, true});
    return s;
}

void BubbleMatrix::moveToScoreBar(const platform::Sprite::Ptr& mark, const Bubble& b,
                                  std::vector<Mark>& pool) {
    mark->setPosition(b.getPositionX() + geometry_.cellWidth(), b.getPositionY() + getPositionY());
    mark->stopAllActions();
    std::weak_ptr<platform::Sprite> weak = mark;
    std::vector<Mark>* poolPtr = &pool;
    mark->runAction(platform::Sequence::create(
        platform::EaseInOut::create(platform::MoveTo::create(0.7, host_->bulletBagPosition()), 5),
        platform::CallFunc::create([weak, poolPtr] {
            auto s = weak.lock();
            if (!s) {
                return;
            }
            for (auto& m : *poolPtr) {
                if (m.sprite == s) {
                    m.inUse = false;
                    s->setVisible(false);
                }
            }
        })));
}

void BubbleMatrix::resetEffects() {
    for (const auto& s : std::vector<platform::Sprite::Ptr>(scoreUsed_)) {
        resetScoreLabelToPool(s);
    }
    for (const auto& e : effectPool_) {
        e->stopAllActions();
        e->removeFromParentAndCleanup(true);
    }
    for (const auto& h : honeyUsed_) {
        h->stopAllActions();
        h->removeFromParentAndCleanup(false);
        honeyPool_.push_back(h);
    }
    honeyUsed_.clear();
    for (auto* pool : {&bombAnimations_, &lightAnimations_, &skillAnimations_}) {
        for (auto& a : *pool) {
            a.sprite->stopAnimation();
            a.sprite->unscheduleAllCallbacks();
            a.sprite->setVisible(false);
            a.inUse = false;
        }
    }
    for (auto* pool : {&poisonPool_, &curePool_}) {
        for (auto& m : *pool) {
            m.sprite->stopAllActions();
            m.sprite->setVisible(false);
            m.inUse = false;
        }
    }
    for (auto nice : {host_->niceSprite(), host_->comboSprite()}) {
        if (nice) {
            nice->stopAllActions();
            nice->setVisible(false);
        }
    }
}
