#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

uint64_t mix(uint64_t h, uint64_t v) {
    // 64-bit FNV-style mixing: cheap, and collisions only cost a comparison.
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0x100000001b3ULL;
}

uint64_t bitsOf(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

uint64_t tintBits(const Color4B& c) {
    return static_cast<uint64_t>(c.r) << 24 | static_cast<uint64_t>(c.g) << 16 |
           static_cast<uint64_t>(c.b) << 8 | c.a;
}

uint64_t commonHash(const DrawOp& op) {
    uint64_t h = mix(static_cast<uint64_t>(op.kind), op.texture);
    h = mix(h, static_cast<uint64_t>(op.blend));
    if (op.cut) {
        for (int v : {op.cut->x, op.cut->y, op.cut->w, op.cut->h}) {
            h = mix(h, static_cast<uint32_t>(v));
        }
    }
    return mix(h, tintBits(op.tint));
}

// Narrows an op's bounds to its clipping node's cut.
void applyCut(DrawOp& op) {
    if (op.cut && !SDL_IntersectRect(&op.bounds, &*op.cut, &op.bounds)) {
        op.bounds = SDL_Rect{0, 0, 0, 0};
    }
}

bool sameCut(const DrawOp& a, const DrawOp& b) {
    return a.cut.has_value() == b.cut.has_value() && (!a.cut || SDL_RectEquals(&*a.cut, &*b.cut));
}

// The pixels between floor(lo) and ceil(hi) on both axes, one more on each
// side for the rasteriser's rounding, within the target.
SDL_Rect pixelBounds(float x0, float y0, float x1, float y1, int targetW, int targetH) {
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(targetW, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(targetH, static_cast<int>(std::ceil(y1)) + 1);
    if (right <= left || bottom <= top) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left, bottom - top};
}

// SDL's software renderer fills a triangle from integer edge functions
// stepped pixel by pixel, which come out the same wherever the clipped
// rectangle starts. Only two triangles forming an upright rectangle are
// turned into a scaled rectangle copy, which samples from where the clip
// starts; for a uniform fill (one colour, one texel) even that is exact.
bool trianglesClipExactly(const DrawVertex* v, uint32_t count) {
    if (count != 4) {
        return true;  // unshared vertices are never taken for a rectangle
    }
    const bool upright =
        (v[0].y == v[1].y && v[2].y == v[3].y && v[1].x == v[2].x && v[3].x == v[0].x) ||
        (v[0].x == v[1].x && v[2].x == v[3].x && v[1].y == v[2].y && v[3].y == v[0].y);
    if (!upright) {
        return true;
    }
    for (uint32_t i = 1; i < count; ++i) {
        if (v[i].u != v[0].u || v[i].v != v[0].v || v[i].r != v[0].r || v[i].g != v[0].g ||
            v[i].b != v[0].b || v[i].a != v[0].a) {
            return false;
        }
    }
    return true;
}

}  // namespace

void DrawList::addCopy(DrawOp op, int targetW, int targetH) {
    op.kind = DrawOp::Kind::Copy;
    // A copy's destination has whole-pixel edges: it touches exactly those pixels.
    const int x0 = std::max(0, static_cast<int>(op.dst.x));
    const int y0 = std::max(0, static_cast<int>(op.dst.y));
    const int x1 = std::min(targetW, static_cast<int>(op.dst.x + op.dst.w));
    const int y1 = std::min(targetH, static_cast<int>(op.dst.y + op.dst.h));
    op.bounds = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
    applyCut(op);
    uint64_t h = commonHash(op);
    h = mix(h, static_cast<uint64_t>(op.flip) << 1 | (op.prepared ? 1 : 0));
    for (int v : {op.src.x, op.src.y, op.src.w, op.src.h}) {
        h = mix(h, static_cast<uint32_t>(v));
    }
    for (float f : {op.dst.x, op.dst.y, op.dst.w, op.dst.h}) {
        h = mix(h, bitsOf(f));
    }
    op.hash = h;
    ops_.push_back(op);
}

void DrawList::addTriangles(DrawOp op, const DrawVertex* vertices, uint32_t count, int targetW,
                            int targetH) {
    op.kind = DrawOp::Kind::Triangles;
    op.clippable = trianglesClipExactly(vertices, count);
    op.firstVertex = static_cast<uint32_t>(vertices_.size());
    op.vertexCount = count;
    float x0 = vertices[0].x, x1 = vertices[0].x, y0 = vertices[0].y, y1 = vertices[0].y;
    uint64_t h = mix(commonHash(op), count);
    for (uint32_t i = 0; i < count; ++i) {
        const DrawVertex& v = vertices[i];
        vertices_.push_back(v);
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
        h = mix(h, bitsOf(v.x) << 32 | bitsOf(v.y));
        h = mix(h, bitsOf(v.u) << 32 | bitsOf(v.v));
        h = mix(h, tintBits(Color4B{v.r, v.g, v.b, v.a}));
    }
    op.bounds = pixelBounds(x0, y0, x1, y1, targetW, targetH);
    applyCut(op);
    op.hash = h;
    ops_.push_back(op);
}

bool DrawList::same(size_t i, const DrawList& other, size_t j) const {
    const DrawOp& a = ops_[i];
    const DrawOp& b = other.ops_[j];
    if (a.hash != b.hash || a.kind != b.kind || a.texture != b.texture || a.blend != b.blend ||
        !(a.tint == b.tint) || !sameCut(a, b)) {
        return false;
    }
    if (a.kind == DrawOp::Kind::Copy) {
        return a.flip == b.flip && a.prepared == b.prepared && a.src.x == b.src.x &&
               a.src.y == b.src.y && a.src.w == b.src.w && a.src.h == b.src.h &&
               a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w && a.dst.h == b.dst.h;
    }
    return a.vertexCount == b.vertexCount &&
           std::memcmp(verticesOf(a), other.verticesOf(b), sizeof(DrawVertex) * a.vertexCount) == 0;
}

}  // namespace platform
