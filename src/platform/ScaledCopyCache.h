#pragma once
// SDL's software renderer scales a picture on every copy with a slow bilinear
// filter, and tints it down a slow per-pixel path. A picture drawn at one size
// and tint frame after frame (the bubbles on a screen smaller or larger than
// the design, a dimmed backdrop) is scaled and tinted once into a texture of
// its own here and then copied plainly at its size.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class ScaledCopyCache {
public:
    // The copy of `src` of `source` (whose unique id is `sourceId`) at w x h,
    // its colours multiplied by `tint`, or null when the caller should copy
    // directly: the copy has not been asked for often enough yet, or is
    // outside the cache's limits.
    SDL_Texture* find(SDL_Renderer* renderer, SDL_Texture* source, uint64_t sourceId,
                      const SDL_Rect& src, int w, int h, SDL_Color tint);
    // Ages the entries once a frame and lets go of those no longer drawn.
    void endFrame();
    // A frame that was not drawn because nothing changed: it would have asked
    // for exactly what the last drawn frame asked for, so each entry counts
    // those requests again. The copies then appear on the same frames as they
    // would have with every frame drawn.
    void repeatLastFrame();
    void clear();
    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        uint64_t texture;
        int x, y, sw, sh, w, h;
        uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        uint64_t lastFrame = 0;
        int uses = 0;
        int usesThisFrame = 0;
        int usesLastFrame = 0;
        size_t bytes = 0;
    };

    SDL_Texture* makeCopy(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect& src, int w,
                          int h, SDL_Color tint) const;
    void evictOldest();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace platform
