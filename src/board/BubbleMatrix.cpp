/*
 * Creates the shared board and manages the storage of its bubbles. Cells and multi-cell bubbles
 * are made up front, lent out and taken back, and a pool that runs dry grows. The children of
 * batch_ record what is on the board; the map from cell key to bubble is derived from them and
 * rebuilt once matrixDirty_ is set. Code that changes those children, or their removed or visible
 * state, therefore has to mark the map dirty before the next lookup. Neighbour, top-row and colour
 * queries use the map, while the bottom and the removed list read the children directly.
 */
#include "board/BubbleMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "board/BigSizeBubble.h"
#include "board/BubbleSizeMap.h"
#include "board/MiddleSizeBubble.h"
#include "board/TypeIdentify.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/UiLayoutParser.h"

using platform::Vec2;

namespace {

BubbleMatrix::Ptr& instanceRef() {
    static BubbleMatrix::Ptr instance;
    return instance;
}

void logLine(const std::string& text) {
    std::printf("BubbleMatrix: %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

BubbleMatrix::BubbleMatrix(BoardHost& host, const BoardGeometry& geometry)
    : host_(&host),
      geometry_(geometry),
      specials_(std::make_unique<BoardSpecials>()),
      bottom_(std::numeric_limits<double>::infinity()) {}

BubbleMatrix::~BubbleMatrix() {
    // Covered cells and their multi-cell bubble hold each other.
    for (auto* pool : {&bigPool_, &middlePool_, &bigBubbleInGame}) {
        for (const auto& big : *pool) {
            big->samllBubbles.clear();
        }
    }
    for (const auto& b : allBubbles_) {
        b->bigBubble.reset();
    }
}

// The instance is replaced only after build has finished; until then getInstance gives the earlier
// board, or null.
BubbleMatrix::Ptr BubbleMatrix::create(BoardHost& host) {
    auto board = std::make_shared<BubbleMatrix>(
        host, BoardGeometry::fromWindow(DeviceScreen::width, DeviceScreen::height));
    board->build();
    instanceRef() = board;
    return board;
}

BubbleMatrix* BubbleMatrix::getInstance() {
    return instanceRef().get();
}

void BubbleMatrix::destroyInstance() {
    if (auto& b = instanceRef()) {
        // Resetting the pointer alone would leave the board attached to a parent.
        b->removeFromParentAndCleanup(true);
        b.reset();
    }
}

// Null brings back the default hooks, so specials() has an object to return either way.
void BubbleMatrix::setSpecials(std::unique_ptr<BoardSpecials> specials) {
    specials_ = specials ? std::move(specials) : std::make_unique<BoardSpecials>();
}

// The content size has to be set before effectX_ is computed from it: 10 columns of width 64 give
// 640 / 2 - 32 = 288.
void BubbleMatrix::build() {
    const double w = geometry_.cellWidth();
    const double h = geometry_.cellHeight();
    Bubble::setCellWidth(w);
    createBubbleMatrixLoadedAction();
    createMoveDownMatrix();
    // The cell bubbles in their batch.
    setContentSize({geometry_.columns() * w, geometry_.rows() * h});
    batch_ = platform::Node::create();
    addChild(batch_);
    createBubblePool();
    // Multi-cell bubbles, score pictures, pop effects, particles, fly icons.
    createBigBubblePool();
    crateMiddleBubblePool();
    createScoreLabelPool();
    createEffectPool();
    createRemoveParticlePool();
    createBigTaskFlyIconPool();
    bottom_ = std::numeric_limits<double>::infinity();
    // Effect animations, shot marks, honey sprites.
    effectX_ = getContentSize().width / 2 - w / 2;
    createBombAndLightAndSkillAnimation();
    createPoisonAndCurePool();
    createHoneyBubblePool();
    const Vec2 bag = host_->bulletBagPosition();
    scoreX = bag.x;
    scoreY = bag.y;
    matrixDirty_ = false;
}

// allBubbles_ owns the cell bubbles, while pool_ holds plain pointers to the free ones, so a
// bubble that leaves the batch is not destroyed.
void BubbleMatrix::createBubblePool() {
    const int n = geometry_.bubblePoolSize();
    allBubbles_.reserve(static_cast<std::size_t>(n));
    pool_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto b = Bubble::createWithBatchNode("10000000.png");
        resetBubbleState(*b);
        b->pooled = true;
        allBubbles_.push_back(b);
        pool_.push_back(b.get());
    }
}

// --- the bubble set ---

BubbleMatrix::SetPtr BubbleMatrix::getBubblesFromMatrix(bool includeHidden) {
    if (!matrixDirty_ && !includeHidden) {
        return cached_;
    }
    // Reuse the kept map when no caller still walks it; otherwise the caller
    // keeps its snapshot and the board moves to a new map.
    std::shared_ptr<BubbleSet> set;
    if (cached_.use_count() == 1) {
        set = cached_;
        set->clear();
    } else {
        set = std::make_shared<BubbleSet>();
    }
    set->reserve(batch_->getChildrenCount());
    bool hiddenSeen = false;
    for (const auto& child : batch_->getChildren()) {
        // The cast is unchecked, so batch_ may hold nothing but Bubble children.
        auto* b = static_cast<Bubble*>(child.get());
        if (b->removed) {
            continue;
        }
        if (!b->isVisible()) {
            hiddenSeen = true;
            if (!includeHidden) {
                continue;
            }
        }
        // A cell covered by a multi-cell bubble leaves the set as soon as that bubble is removed,
        // even if its own removed flag is still unset.
        if (b->kind() == BubbleKind::Empty && b->bigBubble && b->bigBubble->removed) {
            continue;
        }
        // The key comes from the cell centre, not the drawn position, so a bubble that is being
        // animated keeps its cell.
        set->assign(CellKey::fromPosition({b->oriX, b->oriY}), b);
    }
    cached_ = set;
    // With no hidden bubble, a rebuild that included them is the plain set.
    if (!includeHidden || !hiddenSeen) {
        matrixDirty_ = false;
    }
    return cached_;
}

bool BubbleMatrix::isInSameColor(Vec2 p, std::span<const Vec2> positions) {
    return std::any_of(positions.begin(), positions.end(), [p](const Vec2& q) {
        return std::abs(q.x - p.x) < 0.0001 && std::abs(q.y - p.y) < 0.0001;
    });
}

// Expects p to be a cell centre, since each neighbour is found by adding an offset and looking up
// the key. Free cells are skipped, so the result can be empty.
std::vector<Bubble*> BubbleMatrix::getRoundBubble(const BubbleSet& set, Vec2 p) const {
    std::vector<Bubble*> out;
    out.reserve(6);
    for (const Vec2& o : geometry_.hitspaces()) {
        if (Bubble* b = getBubbleByPosition(set, p + o)) {
            out.push_back(b);
        }
    }
    return out;
}

std::vector<Bubble*> BubbleMatrix::getRoundBubble(Vec2 p) {
    // Holding the pointer keeps the map from being cleared for reuse during the walk. The bubbles
    // returned outlive it because allBubbles_ owns them.
    SetPtr set = getBubblesFromMatrix();
    return getRoundBubble(*set, p);
}

std::vector<Bubble*> BubbleMatrix::getTopBubbles(const BubbleSet& set) const {
    std::vector<Bubble*> out;
    for (const auto& [key, b] : set) {
        // An exact comparison: a centre that differs from top() by a rounding error does not
        // count.
        if (b->oriY == top()) {
            out.push_back(b);
        }
    }
    return out;
}

std::vector<Bubble*> BubbleMatrix::getNeedRemovedBubble() const {
    std::vector<Bubble*> out;
    for (const auto& child : batch_->getChildren()) {
        auto* b = static_cast<Bubble*>(child.get());
        if (b->removed) {
            out.push_back(b);
        }
    }
    return out;
}

// Special names are dropped, except that poison and cure names count as their colour. Duplicates
// are removed before that translation, so a colour can be listed more than once.
std::vector<std::string> BubbleMatrix::getRemainColors() {
    SetPtr set = getBubblesFromMatrix();
    std::set<std::string> names;
    for (const auto& [key, b] : *set) {
        names.insert(b->color);
    }
    std::vector<std::string> out;
    for (const auto& name : names) {
        if (!Bubble::isWidgetColor(name)) {
            out.push_back(name);
        } else if (TypeIdentify::isPoisonColor(name) || TypeIdentify::isCureColor(name)) {
            out.push_back(TypeIdentify::getColorByPoiOrCure(name));
        }
    }
    return out;
}

// A covered cell counts until its multi-cell bubble is removed, whatever its own flag says, and
// hidden bubbles count too. Heights of 300, 180 and 240 give 180; with nothing to count the result
// is infinity.
double BubbleMatrix::recalculateBottom() {
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& child : batch_->getChildren()) {
        auto* b = static_cast<Bubble*>(child.get());
        bool counts =
            b->kind() == BubbleKind::Empty && b->bigBubble ? !b->bigBubble->removed : !b->removed;
        if (counts) {
            lowest = std::min(lowest, b->getPositionY());
        }
    }
    bottom_ = lowest;
    return bottom_;
}

// Places the board so that its top meets the head line: a line at 900 and a top of 700 put the
// board at y 200.
void BubbleMatrix::resetPosition() {
    setPosition(geometry_.boardX(), host_->headLineY() - getTop());
    if (auto line = host_->headLineNode()) {
        line->setPosition(-getPositionX(), getTop());
    }
}

// --- cell pool ---

Bubble* BubbleMatrix::getBubbleFromPool() {
    if (pool_.empty()) {
        // A board that needs more cells than the window holds gets one more
        // bubble rather than running dry.
        logLine("cell pool empty; one more bubble made (" + std::to_string(allBubbles_.size() + 1) +
                " in all)");
        auto b = Bubble::createWithBatchNode("10000000.png");
        resetBubbleState(*b);
        allBubbles_.push_back(b);
        return b.get();
    }
    // The bubble returned last goes out first. Its state was cleared on the way in, so only the
    // pooled mark changes here.
    Bubble* b = pool_.back();
    pool_.pop_back();
    b->pooled = false;
    return b;
}

// Leaves the parent, the visibility and the pooled mark alone; callers handle those themselves.
void BubbleMatrix::resetBubbleState(Bubble& b) {
    b.stopAllActions();
    b.removed = false;
    b.hang = false;
    b.samecolor = false;
    b.canskill = false;
    b.bigBubble.reset();
    b.bigColor.clear();
    b.removeIndex = 0;
}

// Does not mark the map dirty, so a caller that takes a bubble off the board has to do that.
void BubbleMatrix::resetToPool(Bubble& b) {
    if (b.getParent()) {
        b.removeFromParentAndCleanup(false);
    }
    specials_->removeClock(b);
    resetBubbleState(b);
    // The mark makes a second return harmless; without it the same bubble could be handed out for
    // two cells.
    if (!b.pooled) {
        b.pooled = true;
        pool_.push_back(&b);
    }
}

void BubbleMatrix::resetBubblePool() {
    // Walks a copy, because resetToPool takes each bubble out of the batch's own child list.
    std::vector<platform::Node::Ptr> children = batch_->getChildren();
    for (const auto& child : children) {
        resetToPool(*static_cast<Bubble*>(child.get()));
    }
    batch_->removeAllChildrenWithCleanup(false);
    for (Bubble* b : pool_) {
        resetBubbleState(*b);
    }
    // A new map instead of a clear, so a caller still holding the old one keeps its snapshot.
    cached_ = std::make_shared<BubbleSet>();
    matrixDirty_ = true;
}

// --- multi-cell pools ---

void BubbleMatrix::createBigBubblePool() {
    for (int i = 0; i < 5; ++i) {
        bigPool_.push_back(BigSizeBubble::create());
    }
}

void BubbleMatrix::crateMiddleBubblePool() {
    for (int i = 0; i < 5; ++i) {
        middlePool_.push_back(MiddleSizeBubble::create());
    }
}

// Bubbles on loan stay in their pool's list and are told apart only by canUse, so the pool keeps
// owning them. With all five in use, a sixth is made and stays in the pool for later.
DifferentSizeBubble::Ptr BubbleMatrix::getMultiCellFromPool(int sizeClass) {
    auto& pool = sizeClass == BUBBLESIZE_BIG ? bigPool_ : middlePool_;
    for (const auto& b : pool) {
        if (b->canUse) {
            b->canUse = false;
            return b;
        }
    }
    auto b = DifferentSizeBubble::create(sizeClass);
    b->canUse = false;
    pool.push_back(b);
    return b;
}

// Nothing is pushed back, since the bubble never left its pool's list; setting canUse is what
// frees it.
void BubbleMatrix::putMultiCellToPool(const DifferentSizeBubble::Ptr& b) {
    // Its cells went back already (removeSelfSmallBubbles).
    b->samllBubbles.clear();
    b->hitCount = 0;
    b->canUse = true;
    b->removed = false;
    b->hang = false;
    b->removeFromParentAndCleanup(true);
    std::erase(bigBubbleInGame, b);
}
