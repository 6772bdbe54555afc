#include "board/BoardGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Vec2;

BoardGeometry BoardGeometry::fromWindow(double windowWidth, double windowHeight) {
    BoardGeometry g;
    g.windowWidth_ = windowWidth;
    g.windowHeight_ = windowHeight;
    // A window too small for one point per cell would divide by zero below.
    g.w_ = std::max(1.0, std::floor(windowWidth / kCellsAcross));
    double pitch = std::ceil(std::cos(std::numbers::pi / 6) * g.w_);
    double rowsAcross = std::ceil(windowHeight / pitch);
    g.h_ = std::max(1.0, std::floor(windowHeight / std::max(1.0, rowsAcross)));
    g.columns_ = static_cast<int>(std::floor(windowWidth / g.w_));
    g.windowRows_ = static_cast<int>(std::floor(windowHeight / g.h_));
    g.setRows(g.windowRows_);
    double w = g.w_;
    double h = g.h_;
    g.hitspaces_ = {Vec2{-w, 0},     Vec2{w, 0},      Vec2{-w / 2, -h},
                    Vec2{-w / 2, h}, Vec2{w / 2, -h}, Vec2{w / 2, h}};
    return g;
}

void BoardGeometry::setRows(int rows) {
    rows_ = rows;
    top_ = (rows - 1) * h_ - h_ / 2;
}

Vec2 BoardGeometry::getPositionByIndex(int column, int row, bool shifted) const {
    double x = column * w_ - (shifted ? w_ / 2 : 0);
    return {x, row * h_ - h_ / 2};
}

Vec2 BoardGeometry::cellCentre(CellIndex cell) const {
    return getPositionByIndex(cell.column, cell.row, shouldOffset(cell.row));
}

CellIndex BoardGeometry::cellAt(Vec2 p) const {
    // Of the two rows around the position, take the cell nearest to it in
    // each and keep the nearer one (the lower row on a tie).
    int lowRow = static_cast<int>(std::floor((p.y + h_ / 2) / h_));
    CellIndex best;
    double bestDistance = INFINITY;
    for (int row : {lowRow, lowRow + 1}) {
        double shift = shouldOffset(row) ? w_ / 2 : 0;
        int column = static_cast<int>(std::floor((p.x + shift) / w_ + 0.5));
        Vec2 centre = cellCentre({column, row});
        double dx = centre.x - p.x;
        double dy = centre.y - p.y;
        double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {column, row};
        }
    }
    return best;
}

bool BoardGeometry::isInGrid(CellIndex cell) const {
    return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_;
}

bool BoardGeometry::isInScreen(Vec2 p) const {
    return p.x + w_ > 0 && p.x + w_ < windowWidth_;
}

bool BoardGeometry::mayHoldBubble(Vec2 p) const {
    return isInScreen(p) && p.y <= top_;
}

double BoardGeometry::boardX() const {
    return (windowWidth_ - columns_ * w_) / 2 + w_ / 2;
}

double BoardGeometry::getMoveInDistance(double bottom) const {
    double distance = ((top_ - bottom + h_) / h_ - OUTLINE) * h_;
    return std::max(0.0, distance);
}

double BoardGeometry::moveInDuration(double distance, double speed, double minScale) {
    double pointsPerSecond = speed * minScale;
    if (!(pointsPerSecond > 0)) {
        return 0;
    }
    return distance / pointsPerSecond;
}

int BoardGeometry::bubblePoolSize() const {
    return static_cast<int>(std::ceil(windowWidth_ / w_) * std::ceil(windowHeight_ / h_) * 2);
}

BoardGeometry::RowSpan BoardGeometry::rowSpan(double y) const {
    const int row = cellAt({0, y}).row;
    return {cellCentre({0, row}).x, cellCentre({columns_ - 1, row}).x};
}
