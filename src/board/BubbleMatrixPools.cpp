// The board's pools of flying and shown pictures: honey sprites, multi-cell
// bubbles, score pictures, pop effects, task fly icons and shot marks, and
// what a level load gives back.

#include <algorithm>
#include <cstdio>

#include "board/BubbleMatrix.h"
#include "engine/actions/ActionUtil.h"
#include "engine/core/GameConst.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/widgets/NodeUtil.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "platform/Actions.h"
#include "platform/SpriteFrameCache.h"

using platform::Vec2;

namespace {

void logLine(const std::string& text) {
    std::printf("BubbleMatrix: %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

// Gives `to` the picture of a layout sprite; false (and a blank picture) when
// the element is missing or not a sprite.
bool BubbleMatrix::copyPicture(platform::Sprite& to, const platform::Node::Ptr& from) {
    // A null `from` and a node of another type both give a null cast, so one test covers them.
    auto* sprite = dynamic_cast<platform::Sprite*>(from.get());
    if (!sprite) {
        return false;
    }
    to.setTexture(sprite->getTexture());
    // Rotation, content size and frame offset go along with the rectangle, because a frame packed
    // turned or trimmed in an atlas would be drawn wrongly from its rectangle alone.
    to.setTextureRect(sprite->getTextureRect(), sprite->isTextureRectRotated(),
                      sprite->getContentSize());
    to.setFrameOffset(sprite->getFrameOffset());
    return true;
}

// --- cells ---

void BubbleMatrix::forceRemoveAllBubble() {
    // Works on a copy of the child list, so handing a bubble back may change the batch node's own
    // list without upsetting the loop. The copied pointers also keep the bubbles alive until it
    // ends.
    std::vector<platform::Node::Ptr> children = batch_->getChildren();
    for (const auto& child : children) {
        resetToPool(*static_cast<Bubble*>(child.get()));
    }
    cached_ = std::make_shared<BubbleSet>();
    matrixDirty_ = true;
}

void BubbleMatrix::setBubbleVisible() {
    SetPtr set = getBubblesFromMatrix(true);
    for (const auto& [key, b] : *set) {
        b->setVisible(true);
    }
    matrixDirty_ = true;
}

// --- multi-cell bubbles ---

void BubbleMatrix::resetBigBubblePool() {
    // Loops over a copy because each bubble is given the board and may change the pool on its way
    // back.
    for (const auto& b : std::vector<DifferentSizeBubble::Ptr>(bigPool_)) {
        b->putBubbleToPool(*this);
    }
}

void BubbleMatrix::resetMiddleBubblePool() {
    for (const auto& b : std::vector<DifferentSizeBubble::Ptr>(middlePool_)) {
        b->putBubbleToPool(*this);
    }
}

// --- honey sprites ---

void BubbleMatrix::createHoneyBubblePool() {
    const std::string honey = BubbleConfig::getInstance().getHoneyBubble().value_or("");
    honeyPool_.fill(5, true, [honey] { return Bubble::createAsSprite(honey); });
}

Bubble::Ptr BubbleMatrix::getHoneyBubbleFromPool() {
    return honeyPool_.take();
}

// Ends a honey flight once playBubbleScoreAnimation has scored the copy. The actions are stopped
// explicitly because the sprite leaves its parent without cleanup, which would leave them attached
// for its next use.
void BubbleMatrix::putHoneyBubbleToPool(Bubble& b) {
    b.stopAllActions();
    b.removeFromParentAndCleanup(false);
    honeyPool_.give(&b);
}

void BubbleMatrix::resetHoneyBubblePool() {
    // Sprites still in flight are taken back too. Stopping their actions also drops the arrival
    // call of the plain wait in flyToGoalBar, so it can't score a sprite that is already free.
    for (auto& e : honeyPool_.entries()) {
        e.usable = true;
        e.object->stopAllActions();
        e.object->removeFromParentAndCleanup(false);
    }
}

// Runs `arrived` after the flight to the goal bar, or after a one-second wait when either node has
// no parent or the flight can't be started. playHoneyColorScoreAction relies on this call to score
// the honey and free its sprite.
void BubbleMatrix::flyToGoalBar(const platform::Node::Ptr& node, std::function<void()> arrived) {
    platform::Node* bar = host_->goalBar();
    if (bar && bar->getParent() && node->getParent()) {
        if (ActionUtil::NodeFlyToNode(node, bar->shared_from_this(), 1.0, arrived)) {
            return;
        }
    }
    // Without a goal bar the sprite still arrives, where it stands.
    node->runAction(platform::Sequence::create(platform::DelayTime::create(1.0),
                                               platform::CallFunc::create(std::move(arrived))));
}

// --- layout elements ---

platform::Node::Ptr BubbleMatrix::layoutElement(const std::string& name) {
    return ObjectCreator::getObjectByName(name);
}

bool BubbleMatrix::reportMissingElement(const std::string& name) {
    return logOnce("no layout element \"" + name + "\"");
}

// --- score pictures and pop effects ---

void BubbleMatrix::createScoreLabelPool() {
    scorePool_.push_back(createSingleScoreLabel());
}

BubbleMatrix::ScorePicture BubbleMatrix::createSingleScoreLabel() {
    // A copy of the layout's "ScoreSprite10", a text or a picture.
    const char* name = "ScoreSprite10";
    // The layout element decides the kind of node. One that is missing or of another type is
    // reported and replaced by a new text, so the caller still gets a node to place and run.
    platform::Node::Ptr look = layoutElement(name);
    platform::Node::Ptr node;
    if (const StrokeTTFFont* label = StrokeTTFFont::from(look)) {
        node = label->clone();
    } else if (auto* sprite = dynamic_cast<const platform::Sprite*>(look.get())) {
        node = NodeUtil::cloneCCSprite(*sprite);
    } else {
        reportMissingElement(name);
        node = StrokeTTFFont::create();
    }
    node->setAnchorPoint({0.5, 0.5});
    // The picture's run, kept for every later use; it ends back in the pool.
    auto pop = ScorePop::create(0, 1);
    // The board keeps the picture, the picture keeps its pop and the pop keeps this end call, so a
    // strong pointer to the board would close a ring that is never freed. The bare node pointer is
    // only compared by address in resetScoreLabelToPool.
    std::weak_ptr<platform::Node> self = weak_from_this();
    const platform::Node* raw = node.get();
    pop->setEndCall([self, raw] {
        if (auto b = self.lock()) {
            static_cast<BubbleMatrix*>(b.get())->resetScoreLabelToPool(raw);
        }
    });
    return {node, pop};
}

BubbleMatrix::ScorePicture BubbleMatrix::getBubbleScoreLabelFromPool() {
    if (scorePool_.empty()) {
        scorePool_.push_back(createSingleScoreLabel());
    }
    ScorePicture p = scorePool_.back();
    scorePool_.pop_back();
    // The used list keeps the picture owned while it runs and lets resetScoreLabelToPool find it
    // by its node.
    scoreUsed_.push_back(p);
    return p;
}

void BubbleMatrix::resetScoreLabelToPool(const platform::Node* picture) {
    auto it = std::find_if(scoreUsed_.begin(), scoreUsed_.end(),
                           [picture](const ScorePicture& p) { return p.node.get() == picture; });
    // A picture already returned is no longer in the used list, so a second return can't put it
    // into the pool twice.
    if (it == scoreUsed_.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator. The copy also keeps the node and
    // its pop alive while the pop's own end call is running this function.
    ScorePicture p = *it;
    scoreUsed_.erase(it);
    p.node->stopAllActions();
    p.node->removeFromParentAndCleanup(false);
    scorePool_.push_back(p);
}

void BubbleMatrix::resetScoreLabelPool() {
    // Each return erases from scoreUsed_, so the loop needs its own copy.
    for (const auto& p : std::vector<ScorePicture>(scoreUsed_)) {
        resetScoreLabelToPool(p.node.get());
    }
    for (const auto& p : scorePool_) {
        p.node->stopAllActions();
        p.node->removeFromParentAndCleanup(false);
    }
}

void BubbleMatrix::createEffectPool() {
    loadEffectAnimations();
    for (int i = 0; i < 32; ++i) {
        effectPool_.push_back(createSingleEffect());
    }
}

void BubbleMatrix::resetEffectToPool(AnimationEffect& effect) {
    // A pop effect is free again once it has left its layer.
    effect.stopAnimation();
    effect.removeFromParentAndCleanup(false);
}

AnimationEffect::Ptr BubbleMatrix::createSingleEffect() {
    // Detaches itself (without cleanup) when its animation has played.
    auto e = AnimationEffect::create({}, true, false);
    e->setAnchorPoint({0.5, 0.5});
    // A scale of zero or less counts as 1, so the effect can't vanish or come out mirrored. A
    // MinScale of 0.8 gives the effect a scale of 1.2.
    const double minScale = UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1;
    e->setScale(1.5 * minScale);
    return e;
}

// Having no parent is the only mark of a free effect, so the caller must add it to a layer before
// asking for another, or the same one is handed out twice. When all are in use the pool grows by
// one.
AnimationEffect::Ptr BubbleMatrix::getBubbleEffectFromPool() {
    // A pop effect is free once it has left its layer; the last free one goes.
    for (auto it = effectPool_.rbegin(); it != effectPool_.rend(); ++it) {
        if (!(*it)->getParent()) {
            return *it;
        }
    }
    effectPool_.push_back(createSingleEffect());
    return effectPool_.back();
}

void BubbleMatrix::showPopEffect(Vec2 at) {
    platform::Node* layer = host_->effectLayer();
    if (!layer) {
        return;
    }
    AnimationEffect::Ptr effect = getBubbleEffectFromPool();
    // The animation is set before the effect joins the layer: if that fails, the effect still has
    // no parent and so stays free without being handed back.
    if (!effect->setAnimation("10003", false)) {
        reportMissingAnimation("10003");
        return;
    }
    effect->setPosition(at);
    layer->addChild(effect, GameConst::UI_LAYER);
}

void BubbleMatrix::resetEffectPool() {
    for (const auto& e : effectPool_) {
        e->stopAllActions();
        resetEffectToPool(*e);
    }
}

// --- task fly icons ---

void BubbleMatrix::createBigTaskFlyIconPool() {
    bool reported = false;
    // The lambda carries its own copy of `reported`, which lasts from one icon to the next, so a
    // missing picture is logged once and not for each icon.
    taskIcons_.fill(5, false, [this, reported]() mutable {
        auto icon = DifferentSizeBubble::create(BUBBLESIZE_BIG);
        if (!copyPicture(*icon, layoutElement("TaskFlyIcon_big")) && !reported) {
            logLine("no sprite \"TaskFlyIcon_big\"; task icons are drawn empty");
            reported = true;
        }
        icon->setVisible(true);
        return icon;
    });
}

DifferentSizeBubble::Ptr BubbleMatrix::getBigTaskFlyIcon() {
    return taskIcons_.take();
}

void BubbleMatrix::putBigTaskFlyIcon(DifferentSizeBubble& icon) {
    icon.removeFromParentAndCleanup(true);
    taskIcons_.give(&icon);
}

void BubbleMatrix::resetBigTaskFlyIconPool() {
    for (auto& e : taskIcons_.entries()) {
        e.object->removeFromParentAndCleanup(true);
        e.usable = true;
    }
}

// --- shot marks ---

platform::Sprite::Ptr BubbleMatrix::makeMark(const char* frame) {
    auto s = platform::Sprite::create();
    if (auto f = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
        s->setSpriteFrame(f);
        // One cell width high, in its frame's proportions.
        double h = s->getContentSize().height;
        // Guards the division against an empty frame. With a cell width of 40 and a frame 80 high,
        // the scale is 0.5.
        if (h > 0) {
            s->setScale(geometry_.cellWidth() / h);
        }
    }
    s->setAnchorPoint({0.5, 0.5});
    s->setVisible(false);
    // The mark joins the effect layer when it is made and stays there; taking it and giving it
    // back only switch its visibility.
    if (platform::Node* layer = host_->effectLayer()) {
        layer->addChild(s, 6);
    }
    return s;
}

void BubbleMatrix::createPoisonAndCurePool() {
    poisonPool_.fill(10, true, [this] { return poisonSpritecreate(); });
    curePool_.fill(10, true, [this] { return cureSpritecreate(); });
}

platform::Sprite::Ptr BubbleMatrix::poisonSpritecreate() {
    return makeMark("-3.png");
}

platform::Sprite::Ptr BubbleMatrix::cureSpritecreate() {
    return makeMark("+3.png");
}

platform::Sprite::Ptr BubbleMatrix::getPosionAnimation() {
    platform::Sprite::Ptr s = poisonPool_.take();
    s->setVisible(true);
    return s;
}

void BubbleMatrix::putPosionToPool(platform::Sprite& mark) {
    mark.setVisible(false);
    poisonPool_.give(&mark);
}

platform::Sprite::Ptr BubbleMatrix::getCureAnimation() {
    platform::Sprite::Ptr s = curePool_.take();
    s->setVisible(true);
    return s;
}

void BubbleMatrix::putCureToPool(platform::Sprite& mark) {
    mark.setVisible(false);
    curePool_.give(&mark);
}

// Sends a shot mark to the score position and then back into `pool`. That must be a pool of this
// board, since the end call keeps its address and uses it only while the board is alive.
void BubbleMatrix::moveToScoreBar(const platform::Sprite::Ptr& mark, const Bubble& b,
                                  UsablePool<platform::Sprite>& pool) {
    // The mark hangs on the effect layer while the bubble's position is relative to the board, so
    // the board's own y is added. The mark starts one cell width to the right of the bubble.
    mark->setPosition(b.getPositionX() + geometry_.cellWidth(), b.getPositionY() + getPositionY());
    mark->stopAllActions();
    std::weak_ptr<platform::Node> self = weak_from_this();
    platform::Sprite* raw = mark.get();
    UsablePool<platform::Sprite>* poolPtr = &pool;
    mark->runAction(platform::Sequence::create(
        platform::EaseInOut::create(
            platform::MoveTo::create(0.7, Vec2(scoreX, scoreY + host_->bannerHeight())), 5),
        platform::CallFunc::create([self, raw, poolPtr] {
            if (self.lock()) {
                raw->setVisible(false);
                poolPtr->give(raw);
            }
        })));
}

// --- level-load resets of the scene's pictures ---

void BubbleMatrix::resetUIanimation() {
    if (auto snow = host_->goalBarSnow()) {
        // A stopped action leaves the scale wherever it had got to, so the normal scale is set
        // again, and only after the stop.
        snow->stopAllActions();
        const Vec2 scale = host_->goalBarSnowScale();
        snow->setScaleX(scale.x);
        snow->setScaleY(scale.y);
    }
}

void BubbleMatrix::resetNiceLabel() {
    if (auto nice = host_->niceSprite()) {
        nice->stopAllActions();
        nice->setVisible(false);
    }
}

void BubbleMatrix::resetComboLabel() {
    if (auto c = host_->comboSprite()) {
        c->stopAllActions();
        c->setVisible(false);
    }
}
