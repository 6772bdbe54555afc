// What a landing sets off, in its fixed order of checks; each check only
// flags bubbles, and the answer is a result code and the combo count.

#include <array>
#include <cmath>

#include "board/BubbleMatrix.h"
#include "board/TypeIdentify.h"
#include "engine/core/GameConst.h"
#include "engine/layout/UiLayoutParser.h"

using platform::Vec2;

namespace {

using Outcome = BubbleMatrix::LandingOutcome;

// For these kinds the landing counts as a removal in answer(), whatever their effect reached.
bool isSpecialBullet(const Bubble& b) {
    return b.kind() == BubbleKind::Lightning || b.kind() == BubbleKind::Bomb ||
           b.kind() == BubbleKind::Skill;
}

// A removal keeps the combo going; a landing that only breaks ice, pops a
// spike or uses up a rainbow removes without counting; anything else ends it.
int answer(const Outcome& o, int& combo) {
    // With combo at 2, a colour match gives 3 and asks for removal; a landing that only hits ice
    // gives 0 and still asks for removal; one that sets off nothing gives 0 and a plain collision.
    if (o.matched || o.honey || o.row || o.ice.broken || o.support || o.sameColor || o.bomb ||
        o.nullRemoved || o.specialBullet) {
        ++combo;
        return GameConst::NEED_REMOVE_BUBBLE;
    }
    combo = 0;
    if (o.spike || o.rainbowGone || o.ice.hit) {
        return GameConst::NEED_REMOVE_BUBBLE;
    }
    return GameConst::IS_COLLISION;
}

}  // namespace

// Runs all six checks, even when an earlier one has already removed something, because answer()
// weighs them together. The set is fetched before the honey check and held to the end, so a
// rebuild in between leaves this snapshot as it was.
void BubbleMatrix::checkAroundLander(Bubble& lander, const std::vector<Bubble*>& round,
                                     Outcome& o) {
    // The same-colour remover sees the board as the earlier checks left it.
    SetPtr remain = getBubblesFromMatrix();
    o.honey = removeHoney(lander, round);
    o.support = specials_->hasRemoveSupport(lander, round, *this);
    o.spike = removeBySpike(lander, round);
    o.sameColor = specials_->removeAllSameColor(lander, round, *remain, *this);
    o.bomb = specials_->removeRoundBubbles(lander, round, *this);
    o.nullRemoved = specials_->hasBubbleRemove(*this);
}

// Starts the picture first, then lets the special bullet flag its bubbles. No result comes back;
// the landing counts through isSpecialBullet.
void BubbleMatrix::fireSpecialLander(Bubble& lander, Vec2 x) {
    if (lander.kind() == BubbleKind::Lightning) {
        playLightAnimation(lander);
        specials_->lightBulletRemoveRow(lander, *this, x);
    }
    if (lander.kind() == BubbleKind::Skill) {
        playSkillhitAnimation(lander);
        specials_->skillBulletRemoveRow(lander, *this, x);
    }
    if (lander.kind() == BubbleKind::Bomb) {
        playBombAnimation(lander);
        specials_->bombBulletRemoveRound(lander, *this);
    }
}

// The step isCollision takes for each bubble, for a single one. Contact without a free cell beside
// the bubble is no landing, and a null bubble is removed without stopping the bullet.
std::optional<int> BubbleMatrix::hitBubble(Bubble& bubble, Vec2 p, Bubble& bullet) {
    Hit hit = isHitBubble(bubble, p, bullet);
    if (!hit.contact || !hit.cell) {
        return std::nullopt;
    }
    if (bubble.kind() == BubbleKind::Null) {
        specials_->removeNullBubble(bubble, *this);
        return std::nullopt;
    }
    return landNextTo(bubble, *hit.cell, bullet);
}

// Expects x to be the free cell that isHitBubble chose. The new bubble is put on the board first,
// since the colour match starts by looking it up in that cell.
int BubbleMatrix::landNextTo(Bubble& touched, Vec2 x, Bubble& bullet) {
    // A rainbow bullet takes the colour of what it touched.
    if (bullet.kind() == BubbleKind::Rainbow) {
        if (touched.kind() == BubbleKind::Plain) {
            Bubble::setColor(bullet, touched.color);
        } else if (touched.kind() == BubbleKind::Poison || touched.kind() == BubbleKind::Cure) {
            Bubble::setColor(bullet, TypeIdentify::getColorByPoiOrCure(touched.color));
        } else if (touched.kind() == BubbleKind::Empty && touched.bigBubble) {
            specials_->hitByRainBubble(*touched.bigBubble, bullet);
        }
    }
    // Read after the recolouring, so the board's new bubble and the match both use the colour the
    // rainbow took on. If the touched bubble gave none, the name is still the rainbow's and
    // removeRainBubble takes the lander away.
    const std::string name = bullet.color;
    Bubble& lander = *addBubble(x.x, x.y, false, name);
    SetPtr set = getBubblesFromMatrix();
    std::vector<Bubble*> round = getRoundBubble(*set, x);
    playShakeAnimation(round, lander);
    Outcome o;
    o.rainbowGone = removeRainBubble(lander);
    // Null neighbours go before the colour match here, but after the row check in
    // landUnderCeiling; the checks in between see a different board, so the two orders are not
    // interchangeable.
    specials_->removeRoundNullBubbles(round, *this);
    o.matched = markSameColor(x, name);
    o.ice = specials_->setIceBubbleRemoved(lander, round, *this);
    o.row = specials_->removeRow(lander, round, *this, x, bullet);
    checkAroundLander(lander, round, o);
    fireSpecialLander(lander, x);
    o.specialBullet = isSpecialBullet(lander);
    // The answer.
    return answer(o, combo);
}

// The landing for a bullet that reached the ceiling without touching a bubble first. The
// neighbours are collected before the lander is added, and the shake starts only after the checks.
int BubbleMatrix::landUnderCeiling(Vec2 x, Bubble& bullet) {
    const std::string name = bullet.color;
    SetPtr before = getBubblesFromMatrix();
    std::vector<Bubble*> round = getRoundBubble(*before, x);
    // addBubble updates the cached set in place only if nobody else holds it; keeping this pointer
    // would force a full rebuild.
    before.reset();
    Bubble& lander = *addBubble(x.x, x.y, false, name);
    Outcome o;
    o.rainbowGone = removeRainBubble(lander);
    o.matched = markSameColor(x, name);
    o.ice = specials_->setIceBubbleRemoved(lander, round, *this);
    o.row = specials_->removeRow(lander, round, *this, x, bullet);
    specials_->removeRoundNullBubbles(round, *this);
    checkAroundLander(lander, round, o);
    playShakeAnimation(round, lander);
    fireSpecialLander(lander, x);
    o.specialBullet = isSpecialBullet(lander);
    return answer(o, combo);
}

// Applies only to a rainbow that took no colour from what it touched; a recoloured one is no
// longer of this kind and stays for the match.
bool BubbleMatrix::removeRainBubble(Bubble& lander) {
    if (lander.kind() != BubbleKind::Rainbow) {
        return false;
    }
    lander.removed = true;
    matrixDirty_ = true;
    return true;
}

// Flags every honey neighbour first and looks for loose bubbles once afterwards, so two honey
// bubbles cost one pass. The lander goes with them.
bool BubbleMatrix::removeHoney(Bubble& lander, const std::vector<Bubble*>& round) {
    bool any = false;
    for (Bubble* b : round) {
        if (b->kind() == BubbleKind::Honey) {
            b->removed = true;
            b->hang = true;
            any = true;
        }
    }
    if (any) {
        // Set before the hang pass, which fetches the set anew and must not start from the one
        // cached before these flags.
        matrixDirty_ = true;
        lander.removed = true;
        removeHangAirBubbles();
    }
    return any;
}

// One spike is enough, so the search stops at the first. Only the lander is flagged here, not the
// spike.
bool BubbleMatrix::removeBySpike(Bubble& lander, const std::vector<Bubble*>& round) {
    for (Bubble* b : round) {
        if (b->kind() == BubbleKind::Spike) {
            lander.removed = true;
            matrixDirty_ = true;
            removeHangAirBubbles();
            return true;
        }
    }
    return false;
}

void BubbleMatrix::playShakeAnimation(const std::vector<Bubble*>& round, Bubble& lander) {
    // The shake reaches 15 units times the layout scale: 7.5 at a scale of 0.5. A scale that is
    // not yet positive counts as 1, so the shake does not vanish or turn round.
    const double a = 15 * (UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1);
    constexpr double kHalf = 0.2;
    // Paired by index with geometry_.hitspaces(): entry i is the push for the neighbour at offset
    // i. The two orders must agree, and hitspaces() may hold at most six offsets, as directions[i]
    // is not checked.
    const std::array<Vec2, 6> directions = {Vec2(-a, 0), Vec2(a, 0),  Vec2(-a, -a),
                                            Vec2(-a, a), Vec2(a, -a), Vec2(a, a)};
    ShakeMove::play(lander, lander.shakeaction, Vec2(0, a), kHalf);
    const Vec2 l = lander.getPosition();
    const auto& offsets = geometry_.hitspaces();
    // The neighbours' moves outlast this call and the lander may be gone by their end, so they
    // hold it weakly and carry its cell centre by value.
    const std::weak_ptr<platform::Node> weakLander = lander.weak_from_this();
    const Vec2 home(lander.oriX, lander.oriY);
    for (Bubble* n : round) {
        Vec2 d = n->getPosition() - l;
        Vec2 by(0, 0);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            // Allows 0.3 for rounding: with an offset of (60, 0), a difference of (60.2, 0.1)
            // matches and (60.4, 0) does not. A neighbour still displaced by an earlier shake
            // matches none and gets a zero push.
            if (std::abs(d.x - offsets[i].x) <= 0.3 && std::abs(d.y - offsets[i].y) <= 0.3) {
                by = directions[i];
                break;
            }
        }
        // Once a neighbour's two moves end, the lander is back on its cell centre.
        ShakeMove::play(*n, n->shakeaction, by, kHalf, weakLander, home);
        // The picture of a covered cell is not drawn, so the push has to go to the big bubble as
        // well.
        if (n->kind() == BubbleKind::Empty && n->bigBubble) {
            n->bigBubble->playShakeAnimation(false, by.x, by.y);
        }
        if (n->clock) {
            specials_->shakeClock(*n, by, kHalf);
        }
    }
}
