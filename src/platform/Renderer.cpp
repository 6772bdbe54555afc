#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace platform {

namespace {

bool dummyVideoDriver() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver != nullptr && SDL_strcasecmp(driver, "dummy") == 0;
}

}  // namespace

Renderer::~Renderer() {
    shutdown();
}

bool Renderer::init(int width, int height, bool headless, const std::string& title) {
    shutdown();
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "Renderer: bad window size %dx%d\n", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    // With the dummy driver there is no display to open a window on.
    headless_ = headless || dummyVideoDriver();

    // Headless needs no video subsystem, only events for the frame loop.
    uint32_t wanted = headless_ ? SDL_INIT_EVENTS : SDL_INIT_VIDEO;
    if (SDL_InitSubSystem(wanted) != 0) {
        std::fprintf(stderr, "Renderer: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    subsystems_ = wanted;

    if (headless_) {
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (offscreen_ == nullptr) {
            std::fprintf(stderr, "Renderer: cannot create the offscreen target: %s\n",
                         SDL_GetError());
            shutdown();
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    } else {
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_SHOWN);
        if (window_ == nullptr) {
            std::fprintf(stderr, "Renderer: cannot open a window: %s\n", SDL_GetError());
            shutdown();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr) {
            std::fprintf(stderr, "Renderer: no accelerated renderer (%s), using software\n",
                         SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (renderer_ == nullptr) {
        std::fprintf(stderr, "Renderer: cannot create a renderer: %s\n", SDL_GetError());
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

void Renderer::shutdown() {
    white_.reset();
    vertices_.clear();
    indices_.clear();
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
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    if (renderer_ == nullptr) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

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
    auto vertex = [&](int i) {
        // Window points are y up; SDL's pixels are y down.
        return Vertex{static_cast<float>(corners[i].x),
                      static_cast<float>(height_ - corners[i].y),
                      tint.r,
                      tint.g,
                      tint.b,
                      tint.a,
                      static_cast<float>(uv[i].x),
                      static_cast<float>(uv[i].y)};
    };
    const int base = static_cast<int>(vertices_.size());
    // SDL's software renderer copies two triangles sharing an edge of an upright
    // rectangle as a plain rect, taking the texture's orientation from two
    // corners only: a picture turned by 90 degrees would come out mirrored.
    // Such quads get unshared vertices, which SDL draws as real triangles.
    if (software_ && (vertex(0).y == vertex(1).y) != (vertex(0).v == vertex(1).v)) {
        for (int i : {0, 1, 2, 0, 2, 3}) {
            vertices_.push_back(vertex(i));
            indices_.push_back(static_cast<int>(vertices_.size()) - 1);
        }
        return;
    }
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(vertex(i));
    }
    // Split along the lower-right to upper-left diagonal: SDL's software
    // renderer recognises only that split of an upright rectangle as a plain
    // copy; the other one goes through its triangle filler, which samples
    // small textures visibly off (a 4-pixel picture stretched 4 times showed
    // its halves as 11 and 5 pixels).
    for (int i : {0, 1, 3, 1, 2, 3}) {
        indices_.push_back(base + i);
    }
}

void Renderer::fillQuad(const Vec2 corners[4], const Color4B& color) {
    static const Vec2 kCentre[4] = {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}};
    drawQuad(white_.get(), corners, kCentre, color, false);
}

void Renderer::flush() {
    if (vertices_.empty() || renderer_ == nullptr || batchTexture_ == nullptr) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    SDL_Texture* tex = batchTexture_->sdl();
    if (tex != nullptr) {
        SDL_SetTextureBlendMode(tex, batchAdditive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const int stride = static_cast<int>(sizeof(Vertex));
        if (SDL_RenderGeometryRaw(renderer_, tex, &vertices_[0].x, stride,
                                  reinterpret_cast<const SDL_Color*>(&vertices_[0].r), stride,
                                  &vertices_[0].u, stride, static_cast<int>(vertices_.size()),
                                  indices_.data(), static_cast<int>(indices_.size()),
                                  static_cast<int>(sizeof(int))) != 0) {
            std::fprintf(stderr, "Renderer: drawing failed: %s\n", SDL_GetError());
        }
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

SDL_Surface* Renderer::readPixels() const {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) {
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0) {
        std::fprintf(stderr, "Renderer: cannot read the frame: %s\n", SDL_GetError());
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

void Renderer::endFrame() {
    flush();
    batchTexture_ = nullptr;
    drawCallsLastFrame_ = drawCalls_;
    if (renderer_ == nullptr) {
        return;
    }
    if (keepLastFrame_ && !headless_) {
        if (SDL_Surface* copy = readPixels()) {
            if (lastFrame_ != nullptr) {
                SDL_FreeSurface(lastFrame_);
            }
            lastFrame_ = copy;
        }
    }
    SDL_RenderPresent(renderer_);
}

bool Renderer::saveScreenshot(const std::string& path) {
    if (renderer_ == nullptr) {
        std::fprintf(stderr, "Renderer: no frame to save to %s\n", path.c_str());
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
        std::fprintf(stderr, "Renderer: cannot capture the frame for %s\n", path.c_str());
        return false;
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) {
        std::fprintf(stderr, "Renderer: cannot save %s: %s\n", path.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
