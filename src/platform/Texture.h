#pragma once
// Textures (RAII over SDL_Texture) and the texture cache keyed by file name.
//
// Pictures from files are decoded on worker threads and uploaded at their
// first draw (sdl()), so loading an atlas costs only reading its file until a
// frame shows it; the decoded pixels are let go once uploaded. A picture may
// be stored smaller than it counts (a half-size set for small windows): its
// size, and every rectangle of it, stay in the full picture's pixels, and
// only the renderer works with the stored pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {
class PictureJob;
}

#include "platform/Geometry.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

enum class PixelFormat { RGBA8888, RGBA4444, RGB888, RGB565 };

// A texture whose renderer has shut down keeps its size but no SDL texture
// (sdl() is null) and draws nothing.
class Texture2D {
public:
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Decodes an image (PNG, JPEG) from memory; null on failure (logged).
    static std::shared_ptr<Texture2D> createFromImageData(SDL_Renderer* renderer,
                                                          const std::string& bytes,
                                                          const std::string& debugName);
    // A solid white texture of the given size (used by colour fills).
    static std::shared_ptr<Texture2D> createWhite(SDL_Renderer* renderer, int w, int h);
    // Uploads 32-bit RGBA pixels (rows of w * 4 bytes), e.g. rendered text;
    // null on failure (logged).
    static std::shared_ptr<Texture2D> createFromPixels(SDL_Renderer* renderer, const void* rgba,
                                                       int w, int h, const std::string& debugName);

    // Uploads a picture still waiting for it (decoding it first if no worker
    // has); null when it failed or the renderer has gone.
    SDL_Texture* sdl() const;
    // The size the picture counts as: its rectangles are in these pixels.
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // The pixels the SDL texture holds (less than the above for a smaller copy).
    int storedWide() const;
    int storedHigh() const;
    // Still to be uploaded (and perhaps decoded).
    bool isPending() const { return pending_ != nullptr; }
    Size getContentSize() const { return Size(width_, height_); }
    void setRepeat(bool on) { repeat_ = on; }
    bool isRepeat() const { return repeat_; }
    // True when every pixel is fully opaque: such a texture is copied without
    // blending, which the software renderer does many times faster.
    bool isOpaque() const {
        sdl();
        return opaque_;
    }
    // Unique for the life of the process, unlike the address.
    uint64_t id() const { return id_; }

private:
    friend class Renderer;
    friend class TextureCache;
    Texture2D(SDL_Texture* t, SDL_Renderer* owner, int w, int h);
    // A picture counted as w x h whose bytes are being decoded by `job`.
    static std::shared_ptr<Texture2D> createDeferred(SDL_Renderer* renderer,
                                                     std::shared_ptr<PictureJob> job, int w, int h,
                                                     const std::string& debugName);
    void upload() const;
    // Destroys the SDL textures of every live Texture2D made by `owner`, before
    // that renderer goes away (SDL frees them with it).
    static void releaseAllFor(SDL_Renderer* owner);
    // Gives back the pixels of an uploaded picture from a file, to be read and
    // decoded again at its next draw. False when it has none to give back.
    bool releasePixels();

    // Where a picture from a file is decoded from again.
    struct Source {
        std::string path;
        int maxSide = 0;
        bool halve = false;
    };

    struct Pending {
        std::shared_ptr<PictureJob> job;
        std::string name;
    };

    mutable SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0, height_ = 0;
    mutable int storedWidth_ = 0, storedHeight_ = 0;
    bool repeat_ = false;
    mutable bool opaque_ = false;
    uint64_t id_ = 0;
    mutable std::unique_ptr<Pending> pending_;
    std::unique_ptr<Source> source_;
};

class TextureCache {
public:
    // Loads the file through the search paths on first use; null when missing
    // or undecodable (logged once per name).
    std::shared_ptr<Texture2D> addImage(const std::string& name);
    std::shared_ptr<Texture2D> getTextureForKey(const std::string& name) const;
    // Gives back the pixels of pictures from files that `shown` (a texture's
    // unique id: whether the screen shows it) has said no to since `idleFor`
    // seconds before `now`; their next draw decodes them again. A level keeps
    // the loading screen's picture, and pictures of screens long left, out of
    // memory, while whatever is on screen stays.
    template <class Shown>
    void releaseIdle(Shown&& shown, double now, double idleFor) {
        for (auto& [name, texture] : textures_) {
            if (texture->pending_ || !texture->source_) {
                idle_.erase(name);
                continue;
            }
            const auto [it, added] = idle_.try_emplace(name, now);
            if (shown(texture->id())) {
                it->second = now;
            } else if (now - it->second >= idleFor && texture->releasePixels()) {
                idle_.erase(it);
            }
        }
    }
    void removeAll() {
        textures_.clear();
        failed_.clear();
        idle_.clear();
    }

    // Pictures that have a half-size copy beside them ("half/NAME" in the
    // same folder) load that copy instead: for windows that draw every
    // picture at half its size or less.
    void setHalfSizePictures(bool on) { halfSize_ = on; }
    bool usesHalfSizePictures() const { return halfSize_; }

    // Default format for textures made afterwards; kept as a setting only,
    // since every texture is uploaded as 32-bit RGBA.
    void setDefaultPixelFormat(PixelFormat f) { defaultFormat_ = f; }
    PixelFormat getDefaultPixelFormat() const { return defaultFormat_; }

private:
    std::shared_ptr<Texture2D> load(SDL_Renderer* renderer, const std::string& name);

    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, bool> failed_;
    std::map<std::string, double> idle_;  // when each uploaded picture was last seen shown
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    bool halfSize_ = false;
};

}  // namespace platform
