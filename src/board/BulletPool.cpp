/*
 * Hands out bullets and takes them back in bulk. Two lists hold them: getBulletFromPool moves a
 * bullet from free to used, and only resetBulletBubblePool moves the used ones back.
 */
#include "board/BulletPool.h"

namespace BulletPool {
namespace {

struct State {
    bool made = false;
    std::vector<Bubble::Ptr> pool;
    std::vector<Bubble::Ptr> used;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void resetBulletBubblePool() {
    State& s = state();
    if (!s.made) {
        s.made = true;
        for (int i = 0; i < 5; ++i) {
            s.pool.push_back(Bubble::createAsSprite("10000000.png"));
        }
        return;
    }
    // Free bullets are covered too; each has its flight ended before it is detached.
    for (const auto* list : {&s.pool, &s.used}) {
        for (const auto& b : *list) {
            b->endFlight();
            b->removeFromParentAndCleanup(false);
        }
    }
    s.pool.insert(s.pool.end(), s.used.begin(), s.used.end());
    s.used.clear();
}

Bubble::Ptr getBulletFromPool(const std::string& color) {
    State& s = state();
    Bubble::Ptr b;
    if (!s.pool.empty()) {
        b = s.pool.front();
        s.pool.erase(s.pool.begin());
        Bubble::setColor(*b, color);
    } else {
        b = Bubble::createAsSprite(color);
    }
    // A reused bullet still carries these from its last shot, so both are set on every path.
    b->scoreAnimationPlayed = false;
    b->setVisible(true);
    s.used.push_back(b);
    return b;
}

std::size_t freeCount() {
    return state().pool.size();
}

std::size_t usedCount() {
    return state().used.size();
}

void clear() {
    State& s = state();
    // Also resets `made`, so the next reset creates five bullets again.
    s = State{};
}

}  // namespace BulletPool
