/*
 * Keeps scaled and tinted copies of texture regions, keyed by source id, region, target size and
 * colour. find counts requests and returns null until an entry has earned its copy, which makeCopy
 * then renders, with evictOldest making room in the byte budget. Each frame's find calls are to be
 * followed by endFrame, or by repeatLastFrame for a frame that was not drawn, since the ages and
 * request counts rest on the shared frame counter.
 */
#include "platform/ScaledCopyCache.h"

#include <cstdio>
#include <functional>

#include "platform/LogSink.h"

namespace platform {

namespace {

// A size asked for on this many draws is worth a copy; an animated scale asks
// for a new size each frame and never gets one.
constexpr int kUsesBeforeCopy = 3;
// Ages are in frames: an entry with a copy goes at the end of its 120th frame in a row without a
// request, one still without a copy at the end of its 30th.
constexpr uint64_t kUnusedFramesKept = 120;
constexpr uint64_t kSightingFramesKept = 30;
// The largest copy allowed, 2048 x 2048 at 4 bytes a pixel, takes 16 MiB, so a single copy always
// fits in the 64 MiB.
constexpr size_t kBudgetBytes = 64u << 20;
constexpr int kMinPixels = 16 * 16;
constexpr int kMaxSide = 2048;

}  // namespace

// Mixes in every field of Key. Equality compares them all too, so a collision costs time but
// cannot return the wrong copy.
size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>{}(k.texture);
    for (int v : {k.x, k.y, k.sw, k.sh, k.w, k.h, static_cast<int>(k.tint)}) {
        h = h * 1000003u ^ std::hash<int>{}(v);
    }
    return h;
}

SDL_Texture* ScaledCopyCache::find(SDL_Renderer* renderer, SDL_Texture* source, uint64_t sourceId,
                                   const SDL_Rect& src, int w, int h, SDL_Color tint) {
    // The side limits come before w * h, which keeps the product within int. 16 x 16 = 256 pixels
    // passes, 15 x 17 = 255 does not.
    if (renderer == nullptr || source == nullptr || w <= 0 || h <= 0 || w > kMaxSide ||
        h > kMaxSide || w * h < kMinPixels) {
        return nullptr;
    }
    // Only the colour enters the key, as in (255, 128, 0) giving 0xFF8000. The tint's alpha is
    // neither keyed nor drawn into the copy, so draws differing in opacity share one.
    const uint32_t rgb =
        static_cast<uint32_t>(tint.r) << 16 | static_cast<uint32_t>(tint.g) << 8 | tint.b;
    Entry& e = entries_[Key{sourceId, src.x, src.y, src.w, src.h, w, h, rgb}];
    e.lastFrame = frame_;
    ++e.usesThisFrame;
    if (e.texture) {
        return e.texture.get();
    }
    // Requests are counted, not frames: three draws of one picture within a frame already earn the
    // copy on the third.
    if (++e.uses < kUsesBeforeCopy) {
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    while (bytes_ + bytes > kBudgetBytes && bytes_ > 0) {
        evictOldest();
    }
    SDL_Texture* copy = makeCopy(renderer, source, src, w, h, tint);
    if (copy == nullptr) {
        // Not retried: the entry keeps counting but stays without a copy.
        e.uses = -1'000'000;
        return nullptr;
    }
    // Eviction only erases entries with a copy, so `e` is still in place.
    e.texture.reset(copy);
    e.bytes = bytes;
    bytes_ += bytes;
    return copy;
}

SDL_Texture* ScaledCopyCache::makeCopy(SDL_Renderer* renderer, SDL_Texture* source,
                                       const SDL_Rect& src, int w, int h, SDL_Color tint) const {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (copy == nullptr) {
        logFormat("ScaledCopyCache: cannot make a %dx%d copy: %s", w, h, SDL_GetError());
        return nullptr;
    }
    // The source's modes are saved here and put back after the copy, because other draws use the
    // same texture.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    bool ok = SDL_SetRenderTarget(renderer, copy) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // The picture's own pixels, alpha included, scaled and tinted into the copy.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(source, 255);
        ok = SDL_RenderCopy(renderer, source, &src, nullptr) == 0;
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
    }
    // Runs on failure as well, so later drawing goes to the caller's target again.
    SDL_SetRenderTarget(renderer, previous);
    if (!ok) {
        logFormat("ScaledCopyCache: cannot scale into a %dx%d copy: %s", w, h, SDL_GetError());
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

// Entries without a copy are passed over, as erasing them would free no bytes. If no copy is left,
// the total is set to 0, which ends the loop in find.
void ScaledCopyCache::evictOldest() {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.texture &&
            (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame)) {
            oldest = it;
        }
    }
    if (oldest == entries_.end()) {
        bytes_ = 0;
        return;
    }
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
}

void ScaledCopyCache::repeatLastFrame() {
    for (auto& [key, e] : entries_) {
        // endFrame has already advanced the counter, so an entry requested in the last frame, say
        // 7, is met here with frame_ at 8. Older entries are left to age.
        if (e.lastFrame + 1 != frame_) {
            continue;
        }
        e.lastFrame = frame_;
        // endFrame below moves this count back into usesLastFrame, so several undrawn frames in a
        // row each repeat the same requests.
        e.usesThisFrame = e.usesLastFrame;
        // The copy itself is made by the next find, which the next drawn frame
        // makes, before it draws anything from it.
        if (!e.texture) {
            e.uses += e.usesLastFrame;
        }
    }
    endFrame();
}

void ScaledCopyCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        it->second.usesLastFrame = it->second.usesThisFrame;
        it->second.usesThisFrame = 0;
        // The counter has just advanced, so an entry requested in this frame has an idle age of 1.
        const uint64_t idle = frame_ - it->second.lastFrame;
        const bool drop =
            it->second.texture ? idle > kUnusedFramesKept : idle > kSightingFramesKept;
        if (drop) {
            bytes_ -= it->second.bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Erasing the entries destroys their textures, so this belongs before the renderer's destruction,
// which frees its textures itself.
void ScaledCopyCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace platform
