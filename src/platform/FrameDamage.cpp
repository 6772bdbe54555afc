#include "platform/FrameDamage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Small enough that a moving bubble damages little more than itself, large
// enough that the grid costs nothing to scan.
constexpr int kTile = 32;
// More rectangles cost more in passes over the drawing than they save.
constexpr size_t kMaxRegions = 8;
// Past this share of the window one whole redraw is cheaper than the passes.
constexpr double kWholeShare = 0.6;

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

long area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Dirty tiles of the window.
class TileMask {
public:
    TileMask(int w, int h)
        : w_(w),
          h_(h),
          cols_((w + kTile - 1) / kTile),
          rows_((h + kTile - 1) / kTile),
          tiles_(static_cast<size_t>(cols_) * rows_, 0) {}

    // Marks the tiles under r; true when any was clean.
    bool mark(const SDL_Rect& r) {
        bool grew = false;
        forTiles(r, [&](uint8_t& t) {
            grew = grew || t == 0;
            t = 1;
        });
        return grew;
    }
    bool any(const SDL_Rect& r) {
        bool found = false;
        forTiles(r, [&](uint8_t& t) { found = found || t != 0; });
        return found;
    }
    bool anyMarked() const { return std::find(tiles_.begin(), tiles_.end(), 1) != tiles_.end(); }

    // Runs of dirty tiles along each row, a run continued downwards while the
    // rows below repeat it exactly.
    std::vector<SDL_Rect> rectangles() const {
        std::vector<SDL_Rect> out;
        std::vector<size_t> open;  // rectangles that reach the row above
        for (int row = 0; row < rows_; ++row) {
            std::vector<size_t> nowOpen;
            for (int c = 0; c < cols_;) {
                if (tiles_[index(c, row)] == 0) {
                    ++c;
                    continue;
                }
                const int start = c;
                while (c < cols_ && tiles_[index(c, row)] != 0) {
                    ++c;
                }
                const SDL_Rect run = tileRect(start, row, c - start, 1);
                auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                    return out[i].x == run.x && out[i].w == run.w;
                });
                if (above != open.end()) {
                    out[*above].h += run.h;
                    nowOpen.push_back(*above);
                } else {
                    out.push_back(run);
                    nowOpen.push_back(out.size() - 1);
                }
            }
            open.swap(nowOpen);
        }
        return out;
    }

    // r grown to whole tiles, within the window.
    SDL_Rect aligned(const SDL_Rect& r) const {
        const int c0 = r.x / kTile, r0 = r.y / kTile;
        const int c1 = (r.x + r.w + kTile - 1) / kTile, r1 = (r.y + r.h + kTile - 1) / kTile;
        return tileRect(c0, r0, c1 - c0, r1 - r0);
    }

private:
    size_t index(int c, int row) const { return static_cast<size_t>(row) * cols_ + c; }
    SDL_Rect tileRect(int c, int row, int cols, int rows) const {
        const int x0 = c * kTile, y0 = row * kTile;
        const int x1 = std::min(w_, (c + cols) * kTile), y1 = std::min(h_, (row + rows) * kTile);
        return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
    template <class F>
    void forTiles(const SDL_Rect& r, F&& f) {
        if (empty(r)) {
            return;
        }
        const int c0 = std::clamp(r.x / kTile, 0, cols_ - 1);
        const int r0 = std::clamp(r.y / kTile, 0, rows_ - 1);
        const int c1 = std::clamp((r.x + r.w - 1) / kTile, 0, cols_ - 1);
        const int r1 = std::clamp((r.y + r.h - 1) / kTile, 0, rows_ - 1);
        for (int row = r0; row <= r1; ++row) {
            for (int c = c0; c <= c1; ++c) {
                f(tiles_[index(c, row)]);
            }
        }
    }

    int w_, h_, cols_, rows_;
    std::vector<uint8_t> tiles_;
};

// Operations sorted by hash, then by position, to find the next occurrence
// of an operation at or after a position.
class Occurrences {
public:
    explicit Occurrences(const DrawList& list) {
        sorted_.reserve(list.ops().size());
        for (size_t i = 0; i < list.ops().size(); ++i) {
            sorted_.emplace_back(list.ops()[i].hash, i);
        }
        std::sort(sorted_.begin(), sorted_.end());
    }

    // The first op at `from` or later in `list` that draws what op `j` of
    // `other` draws.
    std::optional<size_t> next(const DrawList& list, size_t from, const DrawList& other,
                               size_t j) const {
        const uint64_t hash = other.ops()[j].hash;
        for (auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(hash, from));
             it != sorted_.end() && it->first == hash; ++it) {
            if (list.same(it->second, other, j)) {
                return it->second;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<uint64_t, size_t>> sorted_;
};

// Marks the tiles of every operation of either list left out of a greedy
// common subsequence: at a mismatch, the side whose next match is nearer
// skips to it.
void markUnmatched(const DrawList& before, const DrawList& now, TileMask& mask) {
    const Occurrences inBefore(before), inNow(now);
    const size_t nb = before.ops().size(), nn = now.ops().size();
    size_t i = 0, j = 0;
    while (i < nb && j < nn) {
        if (before.same(i, now, j)) {
            ++i;
            ++j;
            continue;
        }
        const std::optional<size_t> k = inBefore.next(before, i + 1, now, j);
        const std::optional<size_t> l = inNow.next(now, j + 1, before, i);
        if (k && (!l || *k - i <= *l - j)) {
            for (; i < *k; ++i) {
                mask.mark(before.ops()[i].bounds);
            }
        } else if (l) {
            for (; j < *l; ++j) {
                mask.mark(now.ops()[j].bounds);
            }
        } else {
            mask.mark(before.ops()[i++].bounds);
            mask.mark(now.ops()[j++].bounds);
        }
    }
    for (; i < nb; ++i) {
        mask.mark(before.ops()[i].bounds);
    }
    for (; j < nn; ++j) {
        mask.mark(now.ops()[j].bounds);
    }
}

// Merges overlapping rectangles, and pairs whose union wastes little, then
// the cheapest pairs until few are left.
void mergeRegions(std::vector<SDL_Rect>& rects) {
    const long slack = 2L * kTile * kTile;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < rects.size() && !merged; ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const SDL_Rect u = unite(rects[a], rects[b]);
                if (overlaps(rects[a], rects[b]) ||
                    area(u) <= area(rects[a]) + area(rects[b]) + slack) {
                    rects[a] = u;
                    rects.erase(rects.begin() + static_cast<long>(b));
                    merged = true;
                    break;
                }
            }
        }
        if (!merged && rects.size() > kMaxRegions) {
            size_t bestA = 0, bestB = 1;
            long bestWaste = -1;
            for (size_t a = 0; a < rects.size(); ++a) {
                for (size_t b = a + 1; b < rects.size(); ++b) {
                    const long waste =
                        area(unite(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
                    if (bestWaste < 0 || waste < bestWaste) {
                        bestWaste = waste;
                        bestA = a;
                        bestB = b;
                    }
                }
            }
            rects[bestA] = unite(rects[bestA], rects[bestB]);
            rects.erase(rects.begin() + static_cast<long>(bestB));
            merged = true;
        }
    }
}

// Grows the rectangles until every operation that must not be clipped lies
// wholly inside the one rectangle it touches, or touches none.
void holdUnclippableWhole(const DrawList& now, const TileMask& mask, std::vector<SDL_Rect>& rects) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawOp& op : now.ops()) {
            if (op.clippable || empty(op.bounds)) {
                continue;
            }
            std::optional<SDL_Rect> joined;
            size_t touched = 0;
            bool inside = false;
            for (const SDL_Rect& r : rects) {
                if (overlaps(r, op.bounds)) {
                    ++touched;
                    inside = contains(r, op.bounds);
                    joined = joined ? unite(*joined, r) : r;
                }
            }
            if (touched == 0 || (touched == 1 && inside)) {
                continue;
            }
            const SDL_Rect grown = mask.aligned(unite(*joined, op.bounds));
            // The rectangles it touched become one; any other the new one
            // reaches is merged in below.
            std::erase_if(rects, [&](const SDL_Rect& r) { return overlaps(r, op.bounds); });
            rects.push_back(grown);
            mergeRegions(rects);
            grew = true;
        }
    }
}

}  // namespace

FrameDamage damageBetween(const DrawList& before, const DrawList& now, int w, int h) {
    FrameDamage damage;
    if (w <= 0 || h <= 0) {
        return damage;
    }
    TileMask mask(w, h);
    markUnmatched(before, now, mask);
    if (!mask.anyMarked()) {
        return damage;
    }
    // An operation that must be drawn whole and reaches a dirty tile dirties
    // all of its own; that may reach further ones.
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawOp& op : now.ops()) {
            if (!op.clippable && mask.any(op.bounds) && mask.mark(op.bounds)) {
                grew = true;
            }
        }
    }
    damage.regions = mask.rectangles();
    mergeRegions(damage.regions);
    holdUnclippableWhole(now, mask, damage.regions);
    long total = 0;
    for (const SDL_Rect& r : damage.regions) {
        total += area(r);
    }
    if (static_cast<double>(total) > kWholeShare * w * h) {
        damage.whole = true;
        damage.regions.clear();
    }
    return damage;
}

}  // namespace platform
