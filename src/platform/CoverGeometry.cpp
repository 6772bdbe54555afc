/*
 * Slices the area into horizontal bands at the heights where the holes' outline may change,
 * measures the free stretches at each band's middle, and merges neighbouring bands whose stretches
 * are equal into taller rectangles. The point test uses the same row measurement at the point's
 * own height, so it follows the true ellipse where the pieces follow steps. No state is kept
 * between calls.
 */
#include "platform/CoverGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

using Span = std::pair<double, double>;  // from x, to x

// The stretch of the row at height y that a hole takes, if any.
bool spanAt(const CoverHole& hole, double y, Span& out) {
    const Rect& b = hole.box;
    // Turning away flat boxes here also keeps the division by ry below from dividing by zero.
    if (y < b.minY() || y > b.maxY() || b.size.width <= 0 || b.size.height <= 0) {
        return false;
    }
    if (!hole.round) {
        out = {b.minX(), b.maxX()};
        return true;
    }
    const double rx = b.size.width / 2, ry = b.size.height / 2;
    const double cx = b.minX() + rx, cy = b.minY() + ry;
    const double dy = (y - cy) / ry;
    if (dy * dy >= 1) {
        return false;
    }
    // For a 10 by 10 box and a row 3 above the centre, dy is 0.6 and half is 5 * 0.8 = 4.
    const double half = rx * std::sqrt(1 - dy * dy);
    out = {cx - half, cx + half};
    return true;
}

// The heights where the set of spans may change: the area's and every box's
// edges, and inside a round hole every band.
std::vector<double> rowBreaks(const Rect& area, const std::vector<CoverHole>& holes) {
    std::vector<double> breaks = {area.minY(), area.maxY()};
    auto add = [&](double y) {
        if (y > area.minY() && y < area.maxY()) {
            breaks.push_back(y);
        }
    };
    for (const CoverHole& h : holes) {
        add(h.box.minY());
        add(h.box.maxY());
        if (h.round) {
            // Starting from a whole height lines up the bands of different holes, so shared breaks
            // collapse in unique. A box from 2.5 to 5 adds 3 and 4 between its edges.
            for (double y = std::floor(h.box.minY()) + CoverGeometry::kRoundBand; y < h.box.maxY();
                 y += CoverGeometry::kRoundBand) {
                add(y);
            }
        }
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    return breaks;
}

// The parts of [from, to] that no span covers.
std::vector<Span> gaps(std::vector<Span> spans, double from, double to) {
    std::sort(spans.begin(), spans.end());
    std::vector<Span> out;
    double x = from;
    for (const Span& s : spans) {
        if (s.first > x) {
            out.emplace_back(x, std::min(s.first, to));
        }
        // A span may end inside an earlier one, so x must never move back: 2..6 and 3..4 in 0..10
        // leave 0..2 and 6..10.
        x = std::max(x, s.second);
        if (x >= to) {
            break;
        }
    }
    if (x < to) {
        out.emplace_back(x, to);
    }
    std::erase_if(out, [](const Span& s) { return s.second <= s.first; });
    return out;
}

}  // namespace

namespace CoverGeometry {

std::vector<Rect> uncoveredPieces(const Rect& area, const std::vector<CoverHole>& holes) {
    std::vector<Rect> pieces;
    if (area.size.width <= 0 || area.size.height <= 0) {
        return pieces;
    }
    const std::vector<double> breaks = rowBreaks(area, holes);
    // The pieces of the row band being grown, and where that band began.
    std::vector<Span> open;
    double openFrom = area.minY();
    auto close = [&](double to) {
        for (const Span& s : open) {
            pieces.emplace_back(s.first, openFrom, s.second - s.first, to - openFrom);
        }
    };
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double y0 = breaks[i], y1 = breaks[i + 1];
        // Box edges count as inside, so a row taken on a break would also catch a hole that only
        // touches the band.
        const double mid = (y0 + y1) / 2;
        std::vector<Span> spans;
        Span s;
        for (const CoverHole& h : holes) {
            if (spanAt(h, mid, s)) {
                spans.push_back(s);
            }
        }
        std::vector<Span> row = gaps(std::move(spans), area.minX(), area.maxX());
        if (i == 0) {
            open = std::move(row);
            continue;
        }
        // An area 0..10 both ways with a box at x 2..6, y 3..5 gives four pieces: one below, two
        // beside, one above.
        if (row != open) {
            close(y0);
            open = std::move(row);
            openFrom = y0;
        }
    }
    // The loop closes a band only on a change, so the last one is still open here.
    close(area.maxY());
    return pieces;
}

bool inHole(const std::vector<CoverHole>& holes, const Vec2& p) {
    for (const CoverHole& h : holes) {
        Span s;
        if (spanAt(h, p.y, s) && p.x >= s.first && p.x <= s.second) {
            return true;
        }
    }
    return false;
}

}  // namespace CoverGeometry

}  // namespace platform
