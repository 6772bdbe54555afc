// Taking flagged bubbles away: pops and falls, the end step that scores each
// bubble, score pictures, pop effects and the special bullets' animations.

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>

#include "board/BubbleMatrix.h"
#include "board/BubbleSizeMap.h"
#include "board/TypeIdentify.h"
#include "engine/core/GameConst.h"
#include "engine/layout/LayoutScale.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "platform/Random.h"

using platform::Vec2;

namespace {

// The end call a bubble's kept pop and fall actions get once, when made.
template <class B>
std::function<void()> endStepOf(const std::weak_ptr<platform::Node>& board, B* bubble) {
    // The bubble keeps the action that holds this call, so the bubble goes in as a bare pointer
    // and the board as a weak one. If the board is gone when the action ends, nothing happens.
    return [board, bubble] {
        if (auto s = board.lock()) {
            auto& matrix = *static_cast<BubbleMatrix*>(s.get());
            if constexpr (std::is_same_v<B, Bubble>) {
                matrix.playBubbleScoreAnimation(*bubble, false);
            } else {
                DifferentSizeBubble::playBubbleScoreAnimation(*bubble, false, matrix);
            }
        }
    };
}

// The shrink of a pop.
constexpr double kPopShrink = 0.1;

template <class B>
void runShrink(B& b, const std::weak_ptr<platform::Node>& board, double seconds = kPopShrink) {
    b.stopAllActions();
    if (!b.scaleto) {
        // Made on first use and kept in the bubble, so the end call is set once and later pops
        // only retime the action.
        b.scaleto = ShrinkTo::create(seconds, 0);
        b.scaleto->setEndCall(endStepOf(board, &b));
    }
    b.scaleto->retime(seconds, 0);
    b.runAction(b.scaleto);
}

template <class B>
void runDrop(B& b, const std::weak_ptr<platform::Node>& board, double duration, Vec2 c1, Vec2 c2,
             Vec2 end) {
    b.stopAllActions();
    if (!b.dropto) {
        b.dropto = DropCurve::create(duration, c1, c2, end);
        b.dropto->setEndCall(endStepOf(board, &b));
    }
    b.dropto->retime(duration, c1, c2, end);
    b.runAction(b.dropto);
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
    // The box starts inside out, so the first point replaces all four limits. If no bubble adds a
    // point, maxX stays below minX and `boxed` comes out false.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    int skillCount = 0;
    std::optional<std::string> skillColor;
    // A multi-cell bubble pops or falls once, whatever number of its cells
    // came to be flagged.
    std::vector<const DifferentSizeBubble*> handledBig;
    for (int i = 1; i <= n; ++i) {
        Bubble& b = *flagged[static_cast<std::size_t>(i - 1)];
        b.removeIndex = i;
        if (b.kind() == BubbleKind::Empty && b.bigBubble) {
            if (std::find(handledBig.begin(), handledBig.end(), b.bigBubble.get()) !=
                handledBig.end()) {
                // With three cells of one big bubble flagged, the first acts for it and the other
                // two stop here, though they still count in n and use up an index.
                continue;
            }
            handledBig.push_back(b.bigBubble.get());
        }
        if (b.kind() == BubbleKind::Honey && !host_->isnotBuyBullet()) {
            playHoneyColorScoreAction(b);
            // Honey flies off on its own, so it neither widens the box nor charges a skill.
            continue;
        }
        Vec2 inParent = getPosition() + b.getPosition();
        minX = std::min(minX, inParent.x);
        minY = std::min(minY, inParent.y);
        maxX = std::max(maxX, inParent.x);
        maxY = std::max(maxY, inParent.y);
        // A covered cell hands its fall or pop to its multi-cell bubble.
        const bool covered = b.kind() == BubbleKind::Empty && b.bigBubble;
        // Falling bubbles leave the loop in this branch, so only popped ones can charge a skill.
        if (b.hang) {
            if (covered) {
                b.bigBubble->playBubbleHangAnimation(i, *this);
            } else {
                dropThenScore(b, i);
            }
            continue;
        }
        if (covered) {
            b.bigBubble->playBubbleRemoveAnimation(i, *this);
        } else {
            shrinkThenScore(b, kPopShrink);
        }
        bool charges = b.kind() == BubbleKind::Plain || b.kind() == BubbleKind::Poison ||
                       b.kind() == BubbleKind::Cure || b.kind() == BubbleKind::Rainbow ||
                       b.kind() == BubbleKind::Empty;
        if (charges && b.canskill) {
            ++skillCount;
            if (b.kind() == BubbleKind::Plain) {
                // The last charging plain bubble decides the colour; with none, it stays unset.
                skillColor = b.color;
            }
        }
    }
    // Once even for a removal with nothing flagged (a spike victim is one).
    host_->playRemoveSound(std::clamp(n - 1, 1, 5));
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

BubbleMatrix::Fall BubbleMatrix::fallFrom(Vec2 at, int i) const {
    const double w = geometry_.cellWidth();
    const double x = at.x + platform::randomInt(-2, 2) * w;
    const double y = host_->dropLineY() - getPositionY();
    // The control points lead sideways at the starting height and then down to the drop line,
    // given in board coordinates. Later bubbles fall longer: index 1 takes 0.23 seconds, and from
    // index 10 on the cap of 0.5 holds.
    return {std::min(0.2 + 0.03 * i, 0.5), at, Vec2(x, at.y), Vec2(x, y)};
}

void BubbleMatrix::dropThenScore(Bubble& b, int i) {
    const Fall f = fallFrom(b.getPosition(), i);
    runDrop(b, weak_from_this(), f.duration, f.c1, f.c2, f.end);
}

void BubbleMatrix::dropThenScore(DifferentSizeBubble& b, int i) {
    const Fall f = fallFrom(b.getPosition(), i);
    runDrop(b, weak_from_this(), f.duration, f.c1, f.c2, f.end);
}

void BubbleMatrix::shrinkThenScore(DifferentSizeBubble& b) {
    runShrink(b, weak_from_this());
}

// End step of a single bubble's pop, fall or honey flight: effect, particles and score first, then
// the return to its pool. Position, `hang` and `removeIndex` must be read before that return. In
// STATE_OVER no score is given, but the bubble still goes back.
void BubbleMatrix::playBubbleScoreAnimation(Bubble& b, bool isHoneyFlight) {
    Vec2 at = b.getPosition();
    // A honey copy already lies on the effect layer, so only a board bubble's position needs
    // converting.
    if (!isHoneyFlight && b.getParent()) {
        platform::Node* layer = host_->effectLayer();
        Vec2 world = b.getParent()->convertToWorldSpace(at);
        at = layer ? layer->convertToNodeSpace(world) : world;
    }
    showPopEffect(at);
    showBubbleRemoveParticle(b, at);
    if (host_->state() != STATE_OVER) {
        int score = b.hang ? 20 : 10;
        // The delay grows with the removal index, so the scores come one after another: index 4
        // waits 0.32 seconds.
        displayScore(score, at, 0.2 + 0.03 * b.removeIndex);
        // The honey's 10 points were given to the host by setToAddScore when the flight began, so
        // no value is passed here.
        if (isHoneyFlight) {
            host_->changeScorebyToAddScore();
        } else {
            host_->changeScore(score);
        }
    }
    if (isHoneyFlight) {
        putHoneyBubbleToPool(b);
        return;
    }
    resetToPool(b);
}

void BubbleMatrix::shrinkThenScore(Bubble& b, double seconds) {
    runShrink(b, weak_from_this(), seconds);
}

// A pooled copy makes the flight on the effect layer, so the real bubble can go back to its pool
// at once. Everything taken from `b` must be read before resetToPool.
void BubbleMatrix::playHoneyColorScoreAction(Bubble& b) {
    Bubble::Ptr copy = getHoneyBubbleFromPool();
    copy->removeIndex = b.removeIndex;
    // Keeps the shown score at 10 even for a hanging honey bubble, matching the amount given to
    // setToAddScore below.
    copy->hang = false;
    copy->setVisible(true);
    copy->setScale(b.getScaleX());
    copy->setPosition(toEffectLayer(b.getPosition()));
    copy->stopAllActions();
    if (copy->getParent()) {
        copy->removeFromParentAndCleanup(false);
    }
    if (platform::Node* layer = host_->effectLayer()) {
        layer->addChild(copy, getLocalZOrder() + 1);
    }
    resetToPool(b);
    host_->setToAddScore(10);
    std::weak_ptr<platform::Node> self = weak_from_this();
    Bubble* raw = copy.get();
    // The board's honey pool owns the copy, so the bare pointer is used only after the weak board
    // pointer has been locked.
    flyToGoalBar(copy, [self, raw] {
        if (auto s = self.lock()) {
            auto& board = *static_cast<BubbleMatrix*>(s.get());
            board.playBubbleScoreAnimation(*raw, true);
            board.host().onHoneyArrived();
        }
    });
}

void BubbleMatrix::displayScore(int score, Vec2 at, double delay) {
    ScorePicture p = getBubbleScoreLabelFromPool();
    p.node->stopAllActions();
    p.node->setPosition(at);
    p.node->setOpacity(255);
    p.node->setVisible(false);
    const double base = setScore(*p.node, score);
    if (p.node->getParent()) {
        p.node->removeFromParentAndCleanup(false);
    }
    if (platform::Node* layer = host_->effectLayer()) {
        layer->addChild(p.node, GameConst::UI_LAYER);
    }
    // The same pop serves every use of this picture, so delay and scale are set anew each time.
    // Its end call returns the picture to the pool.
    p.pop->retime(delay, base);
    p.node->runAction(p.pop);
}

// Gives the picture the look of the layout element for this score, such as ScoreSprite20 for 20,
// and returns that element's horizontal scale, which displayScore passes to the pop. A missing
// element gives 1, and a text then shows the plain number.
double BubbleMatrix::setScore(platform::Node& picture, int score) {
    const std::string name = "ScoreSprite" + std::to_string(score);
    platform::Node::Ptr look = layoutElement(name);
    StrokeTTFFont* text = StrokeTTFFont::from(&picture);
    if (!look) {
        reportMissingElement(name);
        if (text) {
            text->setNumber(score);
        }
        return 1;
    }
    if (const StrokeTTFFont* lookText = StrokeTTFFont::from(look); text && lookText) {
        text->setString(lookText->getString());
    } else if (auto* sprite = dynamic_cast<platform::Sprite*>(&picture)) {
        copyPicture(*sprite, look);
    }
    return LayoutScale::of(*look).x;
}

void BubbleMatrix::showRemainHoney() {
    SetPtr set = getBubblesFromMatrix();
    // Single-cell honey is found by its kind here; multi-cell task bubbles are reached by the
    // second loop, over their own list.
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
