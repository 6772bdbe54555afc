/*
 * Makes bubble sprites from atlas pictures and flies the bullet. Setting a picture also refreshes
 * the cached kind and colour number, so the three stay in step. A flight is a chain of straight
 * segments: shoot() starts one, the per-frame update tests for leaving the field, for a collision
 * and for the segment's end, and the host is then told to reflect the bullet, load the next one or
 * play the removal.
 */
#include "board/Bubble.h"

#include <algorithm>
#include <cmath>

#include "board/BoardHost.h"
#include "board/BoardSpecials.h"
#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/BubbleMatrix.h"
#include "board/TypeIdentify.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/GameConst.h"
#include "platform/Director.h"

using platform::Vec2;

namespace {

// Without a Director there is no texture cache; the sprite then gets a null texture but can still
// be created.
std::shared_ptr<platform::Texture2D> atlasTexture() {
    if (!platform::Director::hasInstance()) {
        return nullptr;
    }
    return platform::Director::getInstance().getTextureCache().addImage(BubbleAtlas::kTexture);
}

}  // namespace

namespace {

bool listed(const std::vector<std::string>& names, std::string_view c) {
    return std::find(names.begin(), names.end(), c) != names.end();
}

}  // namespace

bool Bubble::isDiffSize_IceBubble(std::string_view c) {
    return listed(BubbleConfig::getInstance().getDiffSize_IceBubble(), c);
}

bool Bubble::isDiffSize_TaskBubble(std::string_view c) {
    return listed(BubbleConfig::getInstance().getDiffSize_TaskBubble(), c);
}

bool Bubble::isDiffSize_ChangeColorBubble(std::string_view c) {
    return listed(BubbleConfig::getInstance().getDiifSize_NormalBubble(), c);
}

// Matches the whole picture name, so a picture of the same colour under another name gets no tint.
std::optional<platform::Color3B> Bubble::BubbleRGBColor(std::string_view color) {
    static const std::pair<std::string_view, platform::Color3B> kTints[] = {
        {"10000000.png", {103, 218, 250}}, {"20000000.png", {255, 195, 26}},
        {"30000000.png", {81, 215, 46}},   {"40000000.png", {238, 61, 61}},
        {"50000000.png", {236, 70, 203}},
    };
    for (const auto& [name, tint] : kTints) {
        if (color == name) {
            return tint;
        }
    }
    return std::nullopt;
}

Bubble::Ptr Bubble::createAsSprite(const std::string& color) {
    auto b = std::make_shared<Bubble>();
    b->setAnchorPoint({0.5, 0.5});
    b->setTexture(atlasTexture());
    setColorWithTextureRect(*b, color);
    return b;
}

Bubble::Ptr Bubble::createWithBatchNode(const std::string& filename) {
    auto b = std::make_shared<Bubble>();
    b->setAnchorPoint({0.5, 0.5});
    b->setTexture(atlasTexture());
    // The call below is needed for its texture rectangle and scale, but it also sets colour, kind
    // and number, so all three are put back afterwards.
    std::string kept = b->color;
    setColorWithTextureRect(*b, filename);
    // A board sprite has no colour until the board places it.
    b->color = kept;
    b->kind_ = BubbleKind::Other;
    b->colorNumber_ = 0;
    return b;
}

void Bubble::setColorWithTextureRect(Bubble& bubble, const std::string& color, double size) {
    bubble.color = color;
    bubble.kind_ = BubbleKinds::classify(color);
    bubble.colorNumber_ = TypeIdentify::colorNumber(color);
    const double side = cellWidth_ * size;
    if (auto rect = BubbleAtlas::getRectWithFileName(color)) {
        bubble.setTextureRect(rect->frame, bubble.isTextureRectRotated(), rect->untrimmed);
        // Both axes divide by the untrimmed width, which keeps the picture's proportions. With a
        // cell width of 98, size 1 and an untrimmed width of 140, the scale is 98 / 140 = 0.7.
        bubble.setScaleX(side / rect->untrimmed.width);
        bubble.setScaleY(side / rect->untrimmed.width);
    } else {
        // Drawn empty, still one cell in size so it keeps its place.
        bubble.setTextureRect(platform::Rect(0, 0, 0, 0), false, platform::Size(side, side));
        bubble.setScale(1);
    }
}

// Duration follows from distance and speed: from (0, 0) to (300, 400) at 1000 points per second
// the distance is 500, the time 0.5 s, `cos` 0.6 and `sin` 0.8. A speed of zero or less gives
// duration 0. `host` is kept as a plain pointer and must outlive the flight.
void Bubble::shoot(double x1, double y1, double speedValue, BoardHost& host) {
    host_ = &host;
    destation = {x1, y1};
    previousPos = getPosition();
    Vec2 d = destation - previousPos;
    double distance = d.length();
    double duration = speedValue > 0 ? distance / speedValue : 0;
    stopAllActions();
    if (!moveto) {
        moveto = MoveToPoint::create(duration, destation);
    }
    moveto->retime(duration, destation);
    runAction(moveto);
    // A segment of no length would divide by zero; the previous direction is kept instead.
    if (distance > 0) {
        cos = d.x / distance;
        sin = d.y / distance;
    }
    speed = speedValue;
    flying_ = true;
    // Taken off first, because shoot() may be called again for a bullet that is already scheduled.
    unscheduleUpdate();
    scheduleUpdate(0);
}

void Bubble::endFlight() {
    flying_ = false;
    unscheduleUpdate();
    if (moveto) {
        stopAction(moveto);
    }
}

void Bubble::update(double) {
    if (flying_ && host_) {
        flightStep();
    }
}

// The order matters: leaving the field is tested before collision, and a result from either wins
// over reaching the destination. While `result` is unset the bullet flies on.
void Bubble::flightStep() {
    BoardHost& host = *host_;
    if (host.state() == STATE_PAUSE) {
        return;
    }
    const Vec2 p = getPosition();
    if (p.y > host.auxiliaryEndY()) {
        host.setAuxiliaryEndY(-1);
    }
    BubbleMatrix* board = BubbleMatrix::getInstance();
    std::optional<int> result;
    if (p.y <= 0 || p.y >= DeviceScreen::height) {
        // The removal flag may still be set from bubbles this shot took on its way. If so, the
        // shot must end through the removal animation rather than as a plain miss.
        if (board && board->specials().hasBubbleRemove(*board)) {
            result = GameConst::NEED_REMOVE_BUBBLE;
        } else {
            endFlight();
            removeFromParentAndCleanup(true);
            host.prepareBullet();
            host.shootComplete();
            // The state is read again here, as the bullet count is checked only if the game is
            // still running after the shot was completed.
            if (host.state() == STATE_GAMING) {
                host.checkBulletCount();
            }
            return;
        }
    }
    // Automatic shots skip the collision test and fly on through the board; they score 50 once, on
    // passing the top line.
    if (!host.isAutoShoot() && !result && board) {
        result = board->isCollision(*this);
    }
    if (host.isAutoShoot() && !scoreAnimationPlayed && p.y > host.autoShootTopLineY()) {
        if (board) {
            Vec2 at =
                host.effectLayer() && getParent()
                    ? host.effectLayer()->convertToNodeSpace(getParent()->convertToWorldSpace(p))
                    : p;
            board->displayScore(50, at, 0.2);
        }
        scoreAnimationPlayed = true;
    }
    if (result) {
        host.playEffect("hit.wav");
        if (board && board->shouldMoveUp()) {
            board->moveUp();
        }
        endFlight();
        removeFromParentAndCleanup(false);
        // With bubbles to remove, the next bullet is not loaded here; that is left to the removal
        // animation's path. Any other result completes the shot at once.
        if (*result == GameConst::NEED_REMOVE_BUBBLE) {
            host.playBubbleRemoveAnimation();
        } else {
            host.prepareBullet();
            host.shootComplete();
            host.checkBulletCount();
        }
        return;
    }
    // Reaching the target within 0.01 on both axes ends the segment, not the flight: the host
    // decides how the bullet goes on.
    if (std::abs(p.x - destation.x) <= 0.01 && std::abs(p.y - destation.y) <= 0.01) {
        host.playEffect(host.isAutoShoot() ? "hit.wav" : "collision.wav");
        host.reflection(*this);
    }
}
