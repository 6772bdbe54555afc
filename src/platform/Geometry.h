/*
 * Supplies the plane arithmetic for placing things: vectors, sizes, boxes, colours and the
 * transforms that carry points from one coordinate space to another. Transforms are chained with
 * then(), undone with inverted() and turned into an upright box by boundsUnder(). All are plain
 * values, and every operation returns a new one.
 */
#pragma once
// Small value types of the scene graph: points, sizes, rectangles, colours and
// affine transforms in the plane. Coordinates are y-up with the origin
// bottom-left.

#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    double x = 0;
    double y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2& o) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;
    constexpr Size() = default;
    constexpr Size(double w, double h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    constexpr double minX() const { return origin.x; }
    constexpr double maxX() const { return origin.x + size.width; }
    constexpr double minY() const { return origin.y; }
    constexpr double maxY() const { return origin.y + size.height; }
    // All four edges count as inside, so a point on the shared edge of two adjoining boxes is in
    // both. A negative width or height contains nothing.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool operator==(const Rect& o) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B& o) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B& o) const = default;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The transform that applies `this` first and then `outer`.
    constexpr AffineTransform then(const AffineTransform& outer) const {
        // Order matters. Doubling and then shifting by 5 gives a = 2, tx = 5 and takes x = 1 to 7;
        // shifting first gives tx = 10 and takes it to 12.
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    // Undoes apply(): for a = d = 2, tx = 5 the result has a = d = 0.5, tx = -2.5, which takes 7
    // back to 1. A transform that flattens the plane, such as a scale of 0, has no inverse and
    // yields the identity.
    AffineTransform inverted() const {
        double det = a * d - b * c;
        if (det == 0) {
            return identity();
        }
        double inv = 1.0 / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

// The upright box around the rectangle (0, 0, size) under `t`.
inline Rect boundsUnder(const AffineTransform& t, const Size& size) {
    // Turning can make any corner the outermost, so all four are mapped. A 4 x 2 box under a
    // quarter turn (b = 1, c = -1, a = d = 0) gives origin (-2, 0) and size 2 x 4.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}),
                             t.apply({size.width, size.height}), t.apply({0, size.height})};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = p.x < minX ? p.x : minX;
        maxX = p.x > maxX ? p.x : maxX;
        minY = p.y < minY ? p.y : minY;
        maxY = p.y > maxY ? p.y : maxY;
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace platform
