#pragma once

// Packs picture rectangles into one power-of-two page (max-rects, best short
// side fit). Header-only so the tests use it without the drawing code.

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace picgen {

struct PackSize {
    int w = 0, h = 0;
};

struct PackRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PackOptions {
    int padding = 2;     // empty pixels between any two rectangles
    int minSide = 16;    // smallest page side tried
    int maxSide = 2048;  // largest page side allowed
};

struct PackResult {
    bool ok = false;
    int pageWidth = 0, pageHeight = 0;
    std::vector<PackRect> rects;  // in input order
    std::string error;
};

// One fixed-size bin. Every rectangle is inserted grown by the padding on its
// right and bottom, and the bin is that much larger than the page, so
// neighbours keep the gap and the real rectangles stay inside the page.
class MaxRectsBin {
public:
    MaxRectsBin(int w, int h) { free_.push_back({0, 0, w, h}); }

    std::optional<PackRect> insert(int w, int h) {
        int bestShort = 0, bestLong = 0;
        std::optional<PackRect> best;
        for (const PackRect& f : free_) {
            if (f.w < w || f.h < h)
                continue;
            const int dw = f.w - w, dh = f.h - h;
            const int s = std::min(dw, dh), l = std::max(dw, dh);
            if (!best || s < bestShort || (s == bestShort && l < bestLong)) {
                best = PackRect{f.x, f.y, w, h};
                bestShort = s;
                bestLong = l;
            }
        }
        if (best)
            place(*best);
        return best;
    }

private:
    static bool intersects(const PackRect& a, const PackRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static bool contains(const PackRect& outer, const PackRect& in) {
        return in.x >= outer.x && in.y >= outer.y && in.x + in.w <= outer.x + outer.w &&
               in.y + in.h <= outer.y + outer.h;
    }

    void place(const PackRect& used) {
        std::vector<PackRect> next;
        for (const PackRect& f : free_) {
            if (!intersects(f, used)) {
                next.push_back(f);
                continue;
            }
            // Split the free rectangle into the parts left of, right of,
            // above and below the used one.
            if (used.x > f.x)
                next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w)
                next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y)
                next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h)
                next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        // Drop free rectangles that lie inside another one.
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool redundant = false;
            for (size_t j = 0; j < next.size() && !redundant; ++j) {
                if (i == j || !contains(next[j], next[i]))
                    continue;
                // Of two equal rectangles keep the first.
                const bool equal = contains(next[i], next[j]);
                redundant = !equal || j < i;
            }
            if (!redundant)
                free_.push_back(next[i]);
        }
    }

    std::vector<PackRect> free_;
};

namespace detail {

inline std::optional<std::vector<PackRect>> packInto(const std::vector<PackSize>& sizes,
                                                     const std::vector<size_t>& order, int pageW,
                                                     int pageH, int pad) {
    MaxRectsBin bin(pageW + pad, pageH + pad);
    std::vector<PackRect> out(sizes.size());
    for (size_t i : order) {
        auto r = bin.insert(sizes[i].w + pad, sizes[i].h + pad);
        if (!r)
            return std::nullopt;
        out[i] = {r->x, r->y, sizes[i].w, sizes[i].h};
    }
    return out;
}

}  // namespace detail

// Finds the smallest power-of-two page (by area, then the squarer one) that
// holds every rectangle. Fails when a size is not positive or nothing up to
// maxSide x maxSide fits.
inline PackResult packRects(const std::vector<PackSize>& sizes, const PackOptions& options = {}) {
    PackResult result;
    const int pad = std::max(0, options.padding);
    long long area = 0;
    int maxW = 0, maxH = 0;
    for (const PackSize& s : sizes) {
        if (s.w <= 0 || s.h <= 0) {
            result.error = "rectangle with a size that is not positive";
            return result;
        }
        area += static_cast<long long>(s.w) * s.h;
        maxW = std::max(maxW, s.w);
        maxH = std::max(maxH, s.h);
    }

    // Largest first gives max-rects its best packing; ties keep input order.
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int ma = std::max(sizes[a].w, sizes[a].h), mb = std::max(sizes[b].w, sizes[b].h);
        if (ma != mb)
            return ma > mb;
        return static_cast<long long>(sizes[a].w) * sizes[a].h >
               static_cast<long long>(sizes[b].w) * sizes[b].h;
    });

    struct Page {
        int w, h;
    };
    std::vector<Page> pages;
    for (int w = std::max(1, options.minSide); w <= options.maxSide; w *= 2)
        for (int h = std::max(1, options.minSide); h <= options.maxSide; h *= 2)
            pages.push_back({w, h});
    std::stable_sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) {
        const long long aa = static_cast<long long>(a.w) * a.h,
                        ab = static_cast<long long>(b.w) * b.h;
        if (aa != ab)
            return aa < ab;
        if (std::max(a.w, a.h) != std::max(b.w, b.h))
            return std::max(a.w, a.h) < std::max(b.w, b.h);
        return a.w > b.w;
    });

    for (const Page& p : pages) {
        if (maxW > p.w || maxH > p.h || area > static_cast<long long>(p.w) * p.h)
            continue;
        if (auto rects = detail::packInto(sizes, order, p.w, p.h, pad)) {
            result.ok = true;
            result.pageWidth = p.w;
            result.pageHeight = p.h;
            result.rects = std::move(*rects);
            return result;
        }
    }
    result.error = "the pictures do not fit into one page of " + std::to_string(options.maxSide) +
                   " x " + std::to_string(options.maxSide);
    return result;
}

}  // namespace picgen
