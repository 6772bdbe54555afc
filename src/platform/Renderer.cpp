#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/LogSink.h"
#include "platform/RendererProbe.h"

namespace platform {

namespace {

// Adds the time of one SDL drawing call to a frame's total.
class RasterTimer {
public:
    explicit RasterTimer(double& total) : total_(total), start_(SDL_GetPerformanceCounter()) {}
    ~RasterTimer() {
        total_ += static_cast<double>(SDL_GetPerformanceCounter() - start_) /
                  static_cast<double>(SDL_GetPerformanceFrequency());
    }
    RasterTimer(const RasterTimer&) = delete;
    RasterTimer& operator=(const RasterTimer&) = delete;

private:
    double& total_;
    Uint64 start_;
};

}  // namespace

namespace {

// Pictures of at least this many pixels, drawn at their own size, are tinted
// as they are copied rather than through a prepared copy.
constexpr long kTintInPlacePixels = 256 * 1024;

bool dummyVideoDriver() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver != nullptr && SDL_strcasecmp(driver, "dummy") == 0;
}

}  // namespace

Renderer::~Renderer() {
    shutdown();
}

bool Renderer::init(int width, int height, bool headless, const std::string& title,
                    RendererMode mode) {
    shutdown();
    if (width <= 0 || height <= 0) {
        logFormat("Renderer: bad window size %dx%d", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    drawnFrames_ = 0;
    // With the dummy driver there is no display to open a window on.
    headless_ = headless || dummyVideoDriver();

    // Auto asks a child process what the accelerated renderer would be before
    // this process starts its own video subsystem.
    std::optional<AcceleratedRendererInfo> probed;
    if (!headless_ && mode == RendererMode::Auto) {
        probed = probeAcceleratedRenderer();
    }

    // Headless needs no video subsystem, only events for the frame loop.
    uint32_t wanted = headless_ ? SDL_INIT_EVENTS : SDL_INIT_VIDEO;
    if (SDL_InitSubSystem(wanted) != 0) {
        logFormat("Renderer: cannot start SDL: %s", SDL_GetError());
        return false;
    }
    subsystems_ = wanted;

    if (headless_) {
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (offscreen_ == nullptr) {
            logFormat("Renderer: cannot create the offscreen target: %s", SDL_GetError());
            shutdown();
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    } else {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_SHOWN);
        if (window_ == nullptr) {
            logFormat("Renderer: cannot open a window: %s", SDL_GetError());
            shutdown();
            return false;
        }
        renderer_ = openWindowRenderer(mode, probed);
    }
    if (renderer_ == nullptr) {
        logFormat("Renderer: cannot create a renderer: %s", SDL_GetError());
        shutdown();
        return false;
    }
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    white_ = Texture2D::createWhite(renderer_, 1, 1);
    if (!white_) {
        shutdown();
        return false;
    }
    return true;
}

SDL_Renderer* Renderer::openWindowRenderer(RendererMode mode,
                                           const std::optional<AcceleratedRendererInfo>& probed) {
    if (mode == RendererMode::Accelerated) {
        // Forced: whatever accelerated renderer opens is used, even a rasteriser.
        SDL_Renderer* accelerated = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (accelerated != nullptr) {
            const AcceleratedRendererInfo info = describeRenderer(accelerated);
            if (chooseRenderer(mode, info) == RendererKind::Accelerated) {
                logFormat("Renderer: accelerated, %s %s", info.name.c_str(), info.driver.c_str());
                return accelerated;
            }
            SDL_DestroyRenderer(accelerated);
        }
        logFormat("Renderer: no accelerated renderer (%s), using software", SDL_GetError());
    } else if (mode == RendererMode::Auto) {
        if (chooseRenderer(mode, probed) == RendererKind::Accelerated) {
            if (SDL_Renderer* accelerated =
                    SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED)) {
                logFormat("Renderer: accelerated, %s %s", probed->name.c_str(),
                          probed->driver.c_str());
                return accelerated;
            }
            logFormat("Renderer: the accelerated renderer did not open (%s)", SDL_GetError());
        }
        logFormat("Renderer: software (%s%s%s)",
                  probed ? probed->name.c_str() : "no accelerated renderer",
                  probed && !probed->driver.empty() ? " on " : "",
                  probed ? probed->driver.c_str() : "");
    }
    // The window's framebuffer is drawn into and presented as it is: SDL would
    // otherwise copy it through an OpenGL texture every frame, which on a
    // software rasteriser costs more than all of the game's own drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

void Renderer::shutdown() {
    scaledCopies_.clear();
    white_.reset();
    frame_.clear();
    last_.clear();
    haveLast_ = false;
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    if (renderer_ != nullptr) {
        // Sprites may outlive the renderer; their textures must not be freed twice.
        Texture2D::releaseAllFor(renderer_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (offscreen_ != nullptr) {
        SDL_FreeSurface(offscreen_);
        offscreen_ = nullptr;
    }
    if (lastFrame_ != nullptr) {
        SDL_FreeSurface(lastFrame_);
        lastFrame_ = nullptr;
    }
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
        subsystems_ = 0;
    }
}

void Renderer::beginFrame(const Color4B& clear) {
    drawCalls_ = 0;
    rasterSeconds_ = 0;
    batchUsed_ = false;
    batchTexture_ = nullptr;
    frame_.clear();
    clear_ = clear;
    clip_.reset();
    clipPx_.reset();
}

namespace {

SDL_BlendMode blendModeFor(bool additive, bool opaque) {
    return additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void Renderer::drawQuad(const Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4],
                        const Color4B& tint, bool additive) {
    if (renderer_ == nullptr || texture == nullptr || texture->sdl() == nullptr || tint.a == 0) {
        return;
    }
    if (texture != batchTexture_ || additive != batchAdditive_) {
        flush();
        batchTexture_ = texture;
        batchAdditive_ = additive;
    }
    batchUsed_ = true;
    if (software_ && copyAsRect(texture, corners, uv, tint)) {
        return;
    }
    auto vertex = [&](int i) {
        // Window points are y up; SDL's pixels are y down.
        return DrawVertex{static_cast<float>(corners[i].x),
                          static_cast<float>(height_ - corners[i].y),
                          tint.r,
                          tint.g,
                          tint.b,
                          tint.a,
                          static_cast<float>(uv[i].x),
                          static_cast<float>(uv[i].y)};
    };
    DrawOp op;
    op.texture = texture->id();
    op.sdl = texture->sdl();
    op.blend = blendModeFor(additive, false);
    // SDL's software renderer copies two triangles sharing an edge of an upright
    // rectangle as a plain rect, taking the texture's orientation from two
    // corners only: a picture turned by 90 degrees would come out mirrored.
    // Such quads get unshared vertices, which SDL draws as real triangles.
    if (software_ && (vertex(0).y == vertex(1).y) != (vertex(0).v == vertex(1).v)) {
        const DrawVertex unshared[6] = {vertex(0), vertex(1), vertex(2),
                                        vertex(0), vertex(2), vertex(3)};
        op.cut = clipPx_;
        frame_.addTriangles(op, unshared, 6, width_, height_);
        return;
    }
    const DrawVertex shared[4] = {vertex(0), vertex(1), vertex(2), vertex(3)};
    op.cut = clipPx_;
    frame_.addTriangles(op, shared, 4, width_, height_);
}

void Renderer::fillQuad(const Vec2 corners[4], const Color4B& color) {
    static const Vec2 kCentre[4] = {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}};
    drawQuad(white_.get(), corners, kCentre, color, false);
}

void Renderer::setClipRect(const std::optional<Rect>& rect) {
    flush();
    clip_ = rect;
    if (!rect) {
        clipPx_.reset();
        return;
    }
    // Window points are y up; SDL's pixels are y down. Edges are rounded as
    // copied rectangles round theirs, so a cut lines up with the pictures.
    const long x0 = std::lround(rect->minX());
    const long x1 = std::lround(rect->maxX());
    const long y0 = std::lround(height_ - rect->maxY());
    const long y1 = std::lround(height_ - rect->minY());
    clipPx_ =
        SDL_Rect{static_cast<int>(x0), static_cast<int>(y0),
                 static_cast<int>(std::max(1L, x1 - x0)), static_cast<int>(std::max(1L, y1 - y0))};
}

void Renderer::flush() {
    if (batchUsed_) {
        ++drawCalls_;
        batchUsed_ = false;
    }
}

bool Renderer::copyAsRect(const Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4],
                          const Color4B& tint) {
    // Corners go lower-left, lower-right, upper-right, upper-left; the quad is
    // an upright rectangle whose picture is only scaled or mirrored when the
    // bottom and top edges are level, the sides plumb, and the texture
    // coordinates run along the same edges.
    const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                         corners[1].x == corners[2].x && corners[3].x == corners[0].x;
    const bool unturned =
        uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[1].x == uv[2].x && uv[3].x == uv[0].x;
    if (!upright || !unturned || corners[0].x == corners[1].x || corners[0].y == corners[3].y) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        // Repeating texture coordinates need the triangle path's wrap.
        if (uv[i].x < 0 || uv[i].x > 1 || uv[i].y < 0 || uv[i].y > 1) {
            return false;
        }
    }
    SDL_Texture* tex = texture->sdl();
    // Source rectangles are in the pixels the texture holds.
    const double tw = texture->storedWide();
    const double th = texture->storedHigh();
    const double u0 = std::min(uv[0].x, uv[1].x) * tw, u1 = std::max(uv[0].x, uv[1].x) * tw;
    const double v0 = std::min(uv[0].y, uv[3].y) * th, v1 = std::max(uv[0].y, uv[3].y) * th;
    const SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                       static_cast<int>(std::lround(u1 - u0)),
                       static_cast<int>(std::lround(v1 - v0))};
    if (src.w <= 0 || src.h <= 0) {
        return false;
    }
    const double left = std::min(corners[0].x, corners[1].x);
    const double right = std::max(corners[0].x, corners[1].x);
    const double bottom = std::min(corners[0].y, corners[3].y);
    const double top = std::max(corners[0].y, corners[3].y);
    // Window points are y up; SDL's pixels are y down. The edges are rounded,
    // not the position and size apart, so that quads sharing an edge (the
    // slices of a nine-slice panel) meet without a gap.
    const float x0 = std::round(static_cast<float>(left));
    const float x1 = std::round(static_cast<float>(right));
    const float y0 = std::round(static_cast<float>(height_ - top));
    const float y1 = std::round(static_cast<float>(height_ - bottom));
    if (x1 <= x0 || y1 <= y0) {
        return true;  // covers no pixel centre
    }
    DrawOp op;
    op.texture = texture->id();
    op.sdl = tex;
    op.src = src;
    op.dst = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    op.tint = tint;
    // The picture is mirrored where its coordinates run against the corners:
    // u should grow from the left corner to the right one, v from top to bottom.
    int flip = SDL_FLIP_NONE;
    if ((corners[1].x > corners[0].x) != (uv[1].x > uv[0].x)) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((corners[3].y > corners[0].y) != (uv[0].y > uv[3].y)) {
        flip |= SDL_FLIP_VERTICAL;
    }
    op.flip = static_cast<SDL_RendererFlip>(flip);
    // A picture drawn scaled or tinted at a steady size and colour is copied
    // plainly from its prepared copy, which the software blitter does fast.
    const int w = static_cast<int>(op.dst.w);
    const int h = static_cast<int>(op.dst.h);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool scaled = w != src.w || h != src.h;
    // A large picture drawn at its own size is tinted as it is copied: a
    // prepared copy would keep a second whole picture resident (the level's
    // grey backdrop), for a saving only the redrawn rectangles would see.
    const bool tintInPlace = !scaled && static_cast<long>(w) * h >= kTintInPlacePixels;
    if (flip == SDL_FLIP_NONE && (scaled || tinted) && !tintInPlace) {
        const SDL_Color rgb{tint.r, tint.g, tint.b, 255};
        if (SDL_Texture* prepared =
                scaledCopies_.find(renderer_, tex, texture->id(), src, w, h, rgb)) {
            op.sdl = prepared;
            op.prepared = true;
        }
    }
    // An opaque picture drawn untinted by alpha needs no blending.
    const bool opaque = !batchAdditive_ && tint.a == 255 && texture->isOpaque();
    op.blend = blendModeFor(batchAdditive_, opaque);
    // SDL's scaled and mirrored copies sample the picture from where the
    // clipped rectangle starts, so only plain copies may be cut.
    op.clippable = flip == SDL_FLIP_NONE && (op.prepared || (w == src.w && h == src.h));
    op.cut = clipPx_;
    frame_.addCopy(op, width_, height_);
    return true;
}

void Renderer::playCopy(const DrawOp& op) {
    // A prepared copy is scaled and tinted already; only its alpha modulates.
    const Uint8 r = op.prepared ? 255 : op.tint.r;
    const Uint8 g = op.prepared ? 255 : op.tint.g;
    const Uint8 b = op.prepared ? 255 : op.tint.b;
    SDL_SetTextureBlendMode(op.sdl, op.blend);
    SDL_SetTextureColorMod(op.sdl, r, g, b);
    SDL_SetTextureAlphaMod(op.sdl, op.tint.a);
    const SDL_Rect* from = op.prepared ? nullptr : &op.src;
    // SDL's software copy with a flip goes through its rotation path; only a
    // mirrored picture pays for that.
    const int failed = op.flip == SDL_FLIP_NONE ? SDL_RenderCopyF(renderer_, op.sdl, from, &op.dst)
                                                : SDL_RenderCopyExF(renderer_, op.sdl, from,
                                                                    &op.dst, 0.0, nullptr, op.flip);
    if (failed != 0) {
        logFormat("Renderer: drawing failed: %s", SDL_GetError());
    }
    // Geometry carries its tint in the vertices; the texture's own stays neutral.
    SDL_SetTextureColorMod(op.sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(op.sdl, 255);
}

void Renderer::submitTriangles() {
    if (batchVertices_.empty() || batchSdl_ == nullptr) {
        batchVertices_.clear();
        batchIndices_.clear();
        return;
    }
    SDL_SetTextureBlendMode(batchSdl_, batchBlend_);
    const int stride = static_cast<int>(sizeof(DrawVertex));
    if (SDL_RenderGeometryRaw(renderer_, batchSdl_, &batchVertices_[0].x, stride,
                              reinterpret_cast<const SDL_Color*>(&batchVertices_[0].r), stride,
                              &batchVertices_[0].u, stride, static_cast<int>(batchVertices_.size()),
                              batchIndices_.data(), static_cast<int>(batchIndices_.size()),
                              static_cast<int>(sizeof(int))) != 0) {
        logFormat("Renderer: drawing failed: %s", SDL_GetError());
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void Renderer::play(const SDL_Rect* clip) {
    batchSdl_ = nullptr;
    // The cut SDL holds: the region's, narrowed by a clipping node's.
    std::optional<SDL_Rect> held;
    if (clip != nullptr) {
        held = *clip;
    }
    for (const DrawOp& op : frame_.ops()) {
        // Bounds lie within the op's own cut, so an op outside the region, or
        // cut away entirely, draws nothing.
        if (SDL_RectEmpty(&op.bounds) ||
            (clip != nullptr && !SDL_HasIntersection(&op.bounds, clip))) {
            continue;
        }
        std::optional<SDL_Rect> want = held;
        if (op.cut) {
            want = *op.cut;
            if (clip != nullptr) {
                SDL_IntersectRect(&*op.cut, clip, &*want);
            }
        } else if (clip != nullptr) {
            want = *clip;
        } else {
            want.reset();
        }
        if (want.has_value() != held.has_value() || (want && !SDL_RectEquals(&*want, &*held))) {
            submitTriangles();
            SDL_RenderSetClipRect(renderer_, want ? &*want : nullptr);
            held = want;
        }
        if (op.kind == DrawOp::Kind::Copy) {
            submitTriangles();
            playCopy(op);
            continue;
        }
        if (op.sdl != batchSdl_ || op.blend != batchBlend_) {
            submitTriangles();
            batchSdl_ = op.sdl;
            batchBlend_ = op.blend;
        }
        const int base = static_cast<int>(batchVertices_.size());
        const DrawVertex* v = frame_.verticesOf(op);
        batchVertices_.insert(batchVertices_.end(), v, v + op.vertexCount);
        // Split along the lower-right to upper-left diagonal: SDL's software
        // renderer recognises only that split of an upright rectangle as a
        // plain copy; the other one goes through its triangle filler, which
        // samples small textures visibly off (a 4-pixel picture stretched 4
        // times showed its halves as 11 and 5 pixels).
        if (op.vertexCount == 4) {
            for (int i : {0, 1, 3, 1, 2, 3}) {
                batchIndices_.push_back(base + i);
            }
        } else {
            for (int i = 0; i < static_cast<int>(op.vertexCount); ++i) {
                batchIndices_.push_back(base + i);
            }
        }
    }
    submitTriangles();
    if (held.has_value() != (clip != nullptr) || (held && !SDL_RectEquals(&*held, clip))) {
        SDL_RenderSetClipRect(renderer_, clip);
    }
}

void Renderer::drawWhole() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderClear(renderer_);
    play(nullptr);
}

void Renderer::drawRegions(const std::vector<SDL_Rect>& regions) {
    for (const SDL_Rect& r : regions) {
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
        SDL_RenderFillRect(renderer_, &r);
        play(&r);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::checkAgainstWhole() {
    if (offscreen_ == nullptr) {
        return;
    }
    SDL_RenderFlush(renderer_);
    const size_t bytes = static_cast<size_t>(offscreen_->pitch) * offscreen_->h;
    const auto* pixels = static_cast<const uint8_t*>(offscreen_->pixels);
    checkCopy_.resize(bytes);
    std::memcpy(checkCopy_.data(), pixels, bytes);
    drawWhole();
    SDL_RenderFlush(renderer_);
    if (std::memcmp(checkCopy_.data(), pixels, bytes) == 0) {
        return;
    }
    size_t at = 0;
    while (checkCopy_[at] == pixels[at]) {
        ++at;
    }
    logFormat("Renderer: frame %ld drawn by regions differs at pixel %zu,%zu", drawnFrames_,
              at % offscreen_->pitch / 4, at / offscreen_->pitch);
    ++regionMismatches_;
}

SDL_Surface* Renderer::readPixels() const {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0) {
        logFormat("Renderer: cannot read the frame: %s", SDL_GetError());
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

void Renderer::endFrame() {
    flush();
    scaledCopies_.endFrame();
    batchTexture_ = nullptr;
    drawCallsLastFrame_ = drawCalls_;
    if (renderer_ == nullptr) {
        return;
    }
    FrameDamage damage;
    damage.whole = true;
    if (software_ && regionsOnly_ && haveLast_ && clear_ == lastClear_) {
        damage = damageBetween(last_, frame_, width_, height_);
    }
    {
        RasterTimer timer(rasterSeconds_);
        if (damage.whole) {
            drawWhole();
        } else if (!damage.regions.empty()) {
            drawRegions(damage.regions);
            ++regionFrames_;
        }
    }
    if (checkRegions_ && !damage.whole && !damage.regions.empty()) {
        checkAgainstWhole();
    }
    if (keepLastFrame_ && !headless_) {
        if (SDL_Surface* copy = readPixels()) {
            if (lastFrame_ != nullptr) {
                SDL_FreeSurface(lastFrame_);
            }
            lastFrame_ = copy;
        }
    }
    {
        RasterTimer timer(rasterSeconds_);
        if (damage.whole) {
            SDL_RenderPresent(renderer_);
        } else if (!damage.regions.empty()) {
            // Only the redrawn rectangles go to the window.
            SDL_RenderFlush(renderer_);
            if (window_ != nullptr &&
                SDL_UpdateWindowSurfaceRects(window_, damage.regions.data(),
                                             static_cast<int>(damage.regions.size())) != 0) {
                logFormat("Renderer: presenting failed: %s", SDL_GetError());
            }
        }
    }
    rasterSecondsLastFrame_ = rasterSeconds_;
    last_.swap(frame_);
    lastClear_ = clear_;
    haveLast_ = true;
    lastDamage_ = std::move(damage);
    ++drawnFrames_;
}

std::vector<uint64_t> Renderer::texturesShown() const {
    std::vector<uint64_t> ids;
    ids.reserve(last_.ops().size());
    for (const DrawOp& op : last_.ops()) {
        ids.push_back(op.texture);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void Renderer::skipFrame() {
    scaledCopies_.repeatLastFrame();
    drawCallsLastFrame_ = 0;
    rasterSecondsLastFrame_ = 0;
}

bool Renderer::saveScreenshot(const std::string& path) {
    if (renderer_ == nullptr) {
        logFormat("Renderer: no frame to save to %s", path.c_str());
        return false;
    }
    SDL_Surface* shot = nullptr;
    if (!headless_ && lastFrame_ != nullptr) {
        shot = SDL_DuplicateSurface(lastFrame_);
    } else {
        // The software target keeps the presented frame, so reading it back is exact.
        shot = readPixels();
    }
    if (shot == nullptr) {
        logFormat("Renderer: cannot capture the frame for %s", path.c_str());
        return false;
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) {
        logFormat("Renderer: cannot save %s: %s", path.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
