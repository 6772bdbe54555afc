// Level loading: emptying the board, placing the level's bubbles, the goals
// and the slide that leaves seven rows in view.

#include <cstdio>
#include <unordered_map>

#include "board/BubbleMatrix.h"
#include "board/BubbleSizeMap.h"
#include "board/BulletColors.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/GameSetup.h"
#include "platform/FileUtils.h"

using platform::Vec2;

namespace {

void logLine(const std::string& text) {
    std::printf("BubbleMatrix.loadLevel: %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

std::optional<Level> BubbleMatrix::readLevel(int level) const {
    const std::string path = LevelFile::path(level);
    std::optional<std::string> bytes =
        levelReader_ ? levelReader_(path)
                     : platform::FileUtils::getInstance().getDataFromFile(path);
    std::optional<Level> decoded;
    if (!bytes) {
        logLine("\"" + path + "\" can't be read; level " + std::to_string(level) + " not loaded");
    } else {
        decoded = LevelFile::decode(*bytes, BubbleConfig::getInstance(), path);
        if (!decoded) {
            logLine("\"" + path + "\" can't be used; level " + std::to_string(level) +
                    " not loaded");
        }
    }
    return decoded;
}

bool BubbleMatrix::loadLevel(int level) {
    std::optional<Level> decoded = readLevel(level);
    if (!decoded) {
        // The last level's bubbles must not stay playable under the new level.
        Level empty;
        empty.totalHeight = geometry_.rows();
        loadLevelData(empty);
        isLoaded = false;
        stopAllActions();
        return false;
    }
    loadLevelData(*decoded);
    return true;
}

void BubbleMatrix::loadLevelData(const Level& level) {
    // Goals and rows.
    geometry_.setRows(level.totalHeight);
    HoneyCount = level.honeycount;
    bigHoneyCount = level.bigHoneyCount;
    CurrentHoneyCount = HoneyCount;
    CurrentBigHoneyCount = bigHoneyCount;
    // Everything of the last level back to the pools.
    stopAllActions();
    resetBubblePool();
    resetEffectPool();
    resetScoreLabelPool();
    resetNiceLabel();
    resetComboLabel();
    resetHoneyBubblePool();
    resetUIanimation();
    resetBigBubblePool();
    resetMiddleBubblePool();
    resetRemoveParticlePool();
    resetBigTaskFlyIconPool();
    // The special bullets' animations and the shot marks (the level scene
    // asks for this again once the level is loaded).
    resetBubblesAnimation();
    bigBubbleInGame.clear();
    showGiftContainer.clear();
    specials_->resetInfect();
    specials_->reset();
    combo = 0;
    addBubbleToMatrix(level.bubbles);
    recalculateBottom();
    BulletColors::setAllColor(getRemainColors());
    isLoaded = false;
    resetPosition();
    double distance = getMoveInDistance();
    if (distance > 0) {
        moveIn(distance);
    } else {
        isLoaded = true;
    }
    isMoveDowning = false;
}

void BubbleMatrix::addBubbleToMatrix(const std::vector<LevelBubble>& entries) {
    // The decoder already lets a later entry on a taken cell replace the
    // earlier one; the board keeps to the same rule for data that did not
    // come through it.
    std::unordered_map<CellKey, Bubble*> placed;
    placed.reserve(entries.size() * 2);
    for (const LevelBubble& entry : entries) {
        const Vec2 centre = geometry_.cellCentre(entry.cell);
        if (entry.sizeClass == BUBBLESIZE_BIG || entry.sizeClass == BUBBLESIZE_MIDDLE) {
            addDiffrentSizeBubbleToMatrix(centre.x, centre.y, entry.sizeClass, entry.color);
            continue;
        }
        const CellKey key = CellKey::fromPosition(centre);
        if (auto it = placed.find(key); it != placed.end() && it->second->getParent()) {
            if (!it->second->bigBubble) {
                logLine("two bubbles on cell " + key.str() + "; the later one is kept");
                resetToPool(*it->second);
            }
        }
        placed[key] = addBubble(centre.x, centre.y, false, entry.color);
    }
}

Bubble* BubbleMatrix::addBubble(double x, double y, bool, const std::string& name, Bubble* given) {
    Bubble* b = given ? given : getBubbleFromPool();
    specials_->removeClock(*b);
    Bubble::setColorWithTextureRect(*b, name);
    b->setPosition(x, y);
    b->setVisible(true);
    b->oriX = x;
    b->oriY = y;
    b->cellKey = CellKey::fromPosition({x, y});
    b->cellIndex = geometry_.cellAt({x, y});
    b->onGrid = CellKey::fromPosition(geometry_.cellCentre(b->cellIndex)) == b->cellKey;
    b->pooled = false;
    const bool appended = b->getParent() != batch_.get();
    if (appended) {
        if (b->getParent()) {
            b->removeFromParentAndCleanup(false);
        }
        batch_->addChild(b->shared_from_this());
    }
    b->originalX = b->getScaleX();
    b->originalY = b->getScaleY();
    if (y < bottom_) {
        bottom_ = y;
    }
    // The new bubble is the batch's last child, so it holds its cell: a clean
    // set that nobody else walks takes it directly instead of a rebuild.
    if (appended && !matrixDirty_ && cached_.use_count() == 1) {
        cached_->assign(CellKey::fromPosition({x, y}), b);
    } else {
        matrixDirty_ = true;
    }
    if (b->kind() == BubbleKind::Infect) {
        specials_->addClock(*b);
    }
    return b;
}

void BubbleMatrix::addDiffrentSizeBubbleToMatrix(double x, double y, int sizeClass,
                                                 const std::string& name) {
    DifferentSizeBubble::Ptr big = getMultiCellFromPool(sizeClass);
    if (big->getParent()) {
        big->removeFromParentAndCleanup(false);
    }
    addChild(big, 1);
    big->initBubble(x, y, name, geometry_.cellHeight());
    big->createSmallBubble(*this);
    const std::string empty = BubbleConfig::getInstance().getEmptyBubble().value_or("200.png");
    for (const Bubble::Ptr& cell : big->samllBubbles) {
        // addBubble keeps the link; the picture of a covered cell is never drawn.
        addBubble(cell->oriX, cell->oriY, false, empty, cell.get());
    }
    bigBubbleInGame.push_back(big);
}

void BubbleMatrix::createBubbleMatrixLoadedAction() {
    slide_ = makeBoardMove(&BubbleMatrix::loadedComplete);
}

std::shared_ptr<MoveToPoint> BubbleMatrix::makeBoardMove(void (BubbleMatrix::*end)()) {
    auto move = MoveToPoint::create(0, Vec2(0, 0));
    std::weak_ptr<platform::Node> self = weak_from_this();
    move->setEndCall([self, end] {
        if (auto s = self.lock()) {
            (static_cast<BubbleMatrix*>(s.get())->*end)();
        }
    });
    return move;
}

void BubbleMatrix::moveIn(double distance) {
    double speed = GameSetup::GetDouble("LoadMoveInSpeed").value_or(0);
    double duration = BoardGeometry::moveInDuration(distance, speed, UiLayoutParser::MinScale);
    stopAllActions();
    slide_->retime(duration, getPosition() + Vec2(0, distance));
    runAction(slide_);
}
