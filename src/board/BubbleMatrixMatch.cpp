// Same-colour groups, the drop of what no longer hangs from the top row, and
// the fall of everything at the end of a level.

#include <algorithm>
#include <cmath>

#include "board/BubbleMatrix.h"
#include "board/HexGrid.h"
#include "board/TypeIdentify.h"

using platform::Vec2;

// Spreads breadth-first from the landing cell over touching bubbles of the colour and flags the
// group if it counts three or more. The cell must already hold its bubble; an empty cell, or a
// level that is over, gives false.
bool BubbleMatrix::markSameColor(Vec2 cell, const std::string& color) {
    SetPtr set = getBubblesFromMatrix();
    Bubble* first = getBubbleByPosition(*set, cell);
    if (host_->state() == STATE_OVER || !first) {
        return false;
    }
    // Zero stands for a colour without a number. It is excluded below, or two unrelated colours
    // without numbers would match each other.
    const std::uint64_t colorNumber = TypeIdentify::colorNumber(color);
    // Fresh numbers make the marks of earlier walks stale without clearing them on each bubble:
    // with walk_ at 7, this walk uses 8 for visited bubbles and 9 for those only collected.
    const unsigned walked = ++walk_;
    const unsigned listed = ++walk_;  // transparent, gift: collected once
    std::vector<Bubble*> group = {first};
    std::vector<Vec2> positions = {cell};
    std::vector<Bubble*> transparent, poisonTransparent;
    std::vector<DifferentSizeBubble*> joinedBig;
    showGiftContainer.clear();
    first->walkMark = walked;
    // A big bubble at the start is already represented by its cell in the group, so it must not be
    // counted again through another cell.
    if (first->kind() == BubbleKind::Empty && first->bigBubble) {
        joinedBig.push_back(first->bigBubble.get());
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A copy, because append() pushes into positions and may move its storage while p is still
        // in use. The loop goes by index for the same reason.
        const Vec2 p = positions[i];
        Bubble* b1 = getBubbleByPosition(*set, p);
        for (const Vec2& o : geometry_.hitspaces()) {
            Vec2 q = p + o;
            Bubble* b2 = getBubbleByPosition(*set, q);
            if (!b2 || b2->walkMark == walked) {
                continue;
            }
            auto append = [&] {
                b2->walkMark = walked;
                positions.push_back(q);
            };
            // A rainbow joins any colour, and the walk goes on through it, so it can link two
            // parts of a group.
            if (b2->color == color || b2->kind() == BubbleKind::Rainbow) {
                group.push_back(b2);
                append();
            } else if (colorNumber != 0 && b2->colorNumber() == colorNumber) {
                group.push_back(b2);
                append();
            } else if (b2->kind() == BubbleKind::Transparent) {
                // Transparent, poison and gift bubbles are noted but not walked from: they neither
                // count towards the three nor lead on to further bubbles.
                if (b2->walkMark != listed) {
                    b2->walkMark = listed;
                    transparent.push_back(b2);
                }
            } else if (b2->kind() == BubbleKind::PoisonTransparent) {
                if (b2->walkMark != listed) {
                    b2->walkMark = listed;
                    poisonTransparent.push_back(b2);
                }
            } else if (b2->kind() == BubbleKind::Gift) {
                if (b2->walkMark != listed) {
                    b2->walkMark = listed;
                    showGiftContainer.push_back(b2);
                }
            } else if (b2->kind() == BubbleKind::Empty && b2->bigBubble && b1 &&
                       b2->bigBubble->isSameColor(*b1)) {
                // Each matching covered cell is walked, so the group can spread from any side of
                // the big bubble, but the big bubble counts once. The lander, one plain bubble and
                // one big bubble make three, however many cells the last one covers.
                append();
                DifferentSizeBubble* big = b2->bigBubble.get();
                if (std::find(joinedBig.begin(), joinedBig.end(), big) == joinedBig.end()) {
                    joinedBig.push_back(big);
                    group.push_back(b2);
                }
            }
        }
    }
    // The lander with a single match makes two and stays. The gifts noted on the way are dropped
    // again, as showGiftContainer outlives this call.
    if (group.size() < 3) {
        showGiftContainer.clear();
        return false;
    }
    if ((!transparent.empty() || !poisonTransparent.empty()) && host_->effectLayer()) {
        // The change runs 0.4 seconds later, when some of these bubbles may no longer exist. Weak
        // pointers are kept until then, and alive() passes on only those that can still be locked.
        auto keep = [](const std::vector<Bubble*>& list) {
            std::vector<std::weak_ptr<platform::Node>> out;
            for (Bubble* b : list) {
                out.push_back(b->weak_from_this());
            }
            return out;
        };
        auto alive = [](const std::vector<std::weak_ptr<platform::Node>>& list) {
            std::vector<Bubble*> out;
            for (const auto& w : list) {
                if (auto s = w.lock()) {
                    out.push_back(static_cast<Bubble*>(s.get()));
                }
            }
            return out;
        };
        // The layer's timer can outlast the board, so the board is held weakly too.
        std::weak_ptr<platform::Node> self = weak_from_this();
        host_->effectLayer()->scheduleOnce(
            [self, t = keep(transparent), pt = keep(poisonTransparent), color, alive](double) {
                if (auto s = self.lock()) {
                    auto& board = *static_cast<BubbleMatrix*>(s.get());
                    board.specials().changeTransNorContainer(alive(t), color);
                    board.specials().changeTransPoisonContainer(alive(pt), color);
                }
            },
            0.4);
    }
    for (Bubble* b : group) {
        // Only one covered cell of a big bubble is in the group, so the removal has to go through
        // the big bubble itself.
        if (b->kind() == BubbleKind::Empty && b->bigBubble) {
            b->bigBubble->setBubbleRemoveState(true);
        }
        b->samecolor = true;
        b->removed = true;
        b->canskill = true;
    }
    // Must precede the hang pass, which is to judge the board without this group.
    matrixDirty_ = true;
    removeHangAirBubbles();
    return true;
}

// Lays the set out as a table by row and column, so that neighbours are found without position
// lookups. False means the set does not suit a table, and removeHangAirBubbles then searches by
// position; grid_ may be half filled in that case.
bool BubbleMatrix::indexCells(const BubbleSet& all) {
    grid_.members.clear();
    int minRow = 0, maxRow = -1, maxColumn = -1;
    for (const auto& [key, b] : all) {
        // Only a member standing on a cell centre, where the board placed it,
        // can be found by index.
        if (!b->onGrid || b->cellKey != key || b->cellIndex.column < 0 ||
            b->cellIndex.column > 4 * BoardGeometry::kCellsAcross) {
            return false;
        }
        const int row = b->cellIndex.row;
        const int column = b->cellIndex.column;
        // True only for the first member, while the range is still the empty 0 to -1; from then on
        // the range only widens.
        if (maxRow < minRow) {
            minRow = maxRow = row;
        }
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        maxColumn = std::max(maxColumn, column);
        grid_.members.push_back({{column, row}, b});
    }
    grid_.minRow = minRow;
    // Rows 3 to 9 give 7 rows, and a highest column of 10 gives 11 columns. An empty set gives 0
    // rows and 0 columns, which is a valid empty table.
    grid_.rows = maxRow - minRow + 1;
    grid_.columns = maxColumn + 1;
    // Caps the table before it is allocated: a few bubbles on rows very far apart would otherwise
    // need a huge and almost empty one.
    if (static_cast<long>(grid_.rows) * grid_.columns > 1000000) {
        return false;
    }
    grid_.cells.assign(static_cast<std::size_t>(std::max(0, grid_.rows * grid_.columns)), nullptr);
    // A second pass, since the offsets need the final minRow and column count. With minRow 3 and
    // 11 columns, row 5, column 4 lands in slot 2 * 11 + 4 = 26.
    for (const auto& [cell, b] : grid_.members) {
        grid_.cells[static_cast<std::size_t>((cell.row - minRow) * grid_.columns + cell.column)] =
            b;
    }
    return true;
}

// Marks everything that can be reached from the top row through touching bubbles, then flags the
// rest as falling. Callers flag their own removals first, so that what hung only from those comes
// down too.
void BubbleMatrix::removeHangAirBubbles() {
    SetPtr all = getBubblesFromMatrix(true);
    const unsigned attachedMark = ++walk_;
    std::size_t attachedCount = 0;
    if (indexCells(*all)) {
        // Every member stands on a cell centre, so its neighbour cells are
        // found by index, the same cells the position offsets give.
        std::vector<CellIndex>& queue = grid_.queue;
        queue.clear();
        for (const auto& [cell, b] : grid_.members) {
            // An exact comparison: oriY must be the very value top() gives, so both have to be
            // computed in the same way.
            if (b->oriY == top()) {
                b->walkMark = attachedMark;
                queue.push_back(cell);
            }
        }
        // Entries are read but not taken out, and each bubble enters once thanks to its mark, so
        // the final queue size is the number of attached bubbles.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            for (const CellIndex& n : HexGrid::neighbourCells(queue[i])) {
                int r = n.row - grid_.minRow;
                // A neighbour of an edge cell can lie outside the table; without the column test
                // it would wrap into the next or previous row.
                if (n.column < 0 || n.column >= grid_.columns || r < 0 || r >= grid_.rows) {
                    continue;
                }
                Bubble* b = grid_.cells[static_cast<std::size_t>(r * grid_.columns + n.column)];
                if (b && b->walkMark != attachedMark) {
                    b->walkMark = attachedMark;
                    queue.push_back(n);
                }
            }
        }
        attachedCount = queue.size();
    } else {
        // The same walk with lookups by position, for a set in which some bubble stands off the
        // cell centres.
        std::vector<Bubble*> attached;
        for (const auto& [key, b] : *all) {
            if (b->oriY == top()) {
                b->walkMark = attachedMark;
                attached.push_back(b);
            }
        }
        for (std::size_t i = 0; i < attached.size(); ++i) {
            const Vec2 p(attached[i]->oriX, attached[i]->oriY);
            for (const Vec2& o : geometry_.hitspaces()) {
                Bubble* n = getBubbleByPosition(*all, p + o);
                if (n && n->walkMark != attachedMark) {
                    n->walkMark = attachedMark;
                    attached.push_back(n);
                }
            }
        }
        attachedCount = attached.size();
    }
    // Nothing is loose, which includes an empty board, so the support check and the flags are
    // skipped.
    if (attachedCount == all->size()) {
        return;
    }
    BubbleSet falling;
    falling.reserve(all->size() - attachedCount);
    for (const auto& [key, b] : *all) {
        if (b->walkMark != attachedMark) {
            falling.emplace(key, b);
        }
    }
    // Comes before the flags, so the loop below works on falling as this call leaves it.
    specials_->removeNearSupportBubbles(falling, *all, *this);
    for (const auto& [key, b] : falling) {
        if (b->kind() == BubbleKind::Empty && b->bigBubble) {
            // A big bubble already flagged as removed keeps that state and is not turned into a
            // falling one.
            if (b->bigBubble->removed) {
                continue;
            }
            b->bigBubble->setBubbleHangState(true);
        }
        b->removed = true;
        b->hang = true;
        matrixDirty_ = true;
    }
}

// Drops the whole board without asking what still hangs. A big bubble appears once per covered
// cell, so handled lets it fall only once, and the flags go to the first of its cells met.
void BubbleMatrix::removeRemainBubbles() {
    SetPtr set = getBubblesFromMatrix();
    std::vector<DifferentSizeBubble*> handled;
    for (const auto& [key, b] : *set) {
        if (b->kind() == BubbleKind::Empty && b->bigBubble) {
            DifferentSizeBubble* big = b->bigBubble.get();
            if (std::find(handled.begin(), handled.end(), big) != handled.end()) {
                continue;
            }
            handled.push_back(big);
            b->removed = true;
            b->hang = true;
            big->setBubbleHangState(true);
            continue;
        }
        b->removed = true;
        b->hang = true;
    }
}
