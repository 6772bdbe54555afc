#pragma once
// One frame's drawing as the renderer will hand it to SDL: a list of quads,
// each either a rectangle copy or two triangles, in drawing order. Kept for
// the last drawn frame too, so the renderer can tell which pixels a new
// frame changes (FrameDamage) and redraw only those.
//
// Two operations are the same when they put the same pixels on the same
// place given the same pixels underneath: same picture content (textures by
// their unique id, never by address), rectangles, tint, blend and flip, or
// the same vertices.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct DrawVertex {
    float x, y;  // window pixels, y down
    uint8_t r, g, b, a;
    float u, v;
};

struct DrawOp {
    enum class Kind : uint8_t { Copy, Triangles };
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // Copies: the mirroring, and whether the picture comes from its prepared
    // copy (already scaled and tinted, so only alpha modulates it).
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool prepared = false;
    // Clipping it to any rectangle draws exactly the pixels inside that it
    // draws unclipped (a plain, unscaled copy). Others must be drawn whole.
    bool clippable = false;
    Color4B tint{255, 255, 255, 255};
    uint64_t texture = 0;        // the picture's unique id
    SDL_Texture* sdl = nullptr;  // what SDL draws from, valid this frame only
    SDL_Rect src{};              // copies: in the picture's stored pixels
    SDL_FRect dst{};             // copies: window pixels
    uint32_t firstVertex = 0;    // triangles: 4 shared or 6 unshared vertices
    uint32_t vertexCount = 0;
    // The rectangle a clipping node cut it to (window pixels), if any.
    std::optional<SDL_Rect> cut;
    SDL_Rect bounds{};  // the window pixels it may touch, within `cut` (empty when none)
    uint64_t hash = 0;
};

class DrawList {
public:
    void clear() {
        ops_.clear();
        vertices_.clear();
    }
    // `op.bounds` and `op.hash` are filled here.
    void addCopy(DrawOp op, int targetW, int targetH);
    void addTriangles(DrawOp op, const DrawVertex* vertices, uint32_t count, int targetW,
                      int targetH);

    const std::vector<DrawOp>& ops() const { return ops_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const DrawVertex* verticesOf(const DrawOp& op) const { return &vertices_[op.firstVertex]; }
    bool empty() const { return ops_.empty(); }

    // Whether op `i` of this list and op `j` of `other` draw the same pixels.
    bool same(size_t i, const DrawList& other, size_t j) const;

    void swap(DrawList& other) {
        ops_.swap(other.ops_);
        vertices_.swap(other.vertices_);
    }

private:
    std::vector<DrawOp> ops_;
    std::vector<DrawVertex> vertices_;
};

}  // namespace platform
