#pragma once
// Textures (RAII over SDL_Texture) and the texture cache keyed by file name.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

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

    SDL_Texture* sdl() const { return texture_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(width_, height_); }
    void setRepeat(bool on) { repeat_ = on; }
    bool isRepeat() const { return repeat_; }
    // True when every pixel is fully opaque: such a texture is copied without
    // blending, which the software renderer does many times faster.
    bool isOpaque() const { return opaque_; }
    // Unique for the life of the process, unlike the address.
    uint64_t id() const { return id_; }

private:
    friend class Renderer;
    Texture2D(SDL_Texture* t, SDL_Renderer* owner, int w, int h);
    // Destroys the SDL textures of every live Texture2D made by `owner`, before
    // that renderer goes away (SDL frees them with it).
    static void releaseAllFor(SDL_Renderer* owner);

    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0, height_ = 0;
    bool repeat_ = false;
    bool opaque_ = false;
    uint64_t id_ = 0;
};

class TextureCache {
public:
    // Loads the file through the search paths on first use; null when missing
    // or undecodable (logged once per name).
    std::shared_ptr<Texture2D> addImage(const std::string& name);
    std::shared_ptr<Texture2D> getTextureForKey(const std::string& name) const;
    void removeAll() {
        textures_.clear();
        failed_.clear();
    }

    // Default format for textures made afterwards; kept as a setting only,
    // since every texture is uploaded as 32-bit RGBA.
    void setDefaultPixelFormat(PixelFormat f) { defaultFormat_ = f; }
    PixelFormat getDefaultPixelFormat() const { return defaultFormat_; }

private:
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, bool> failed_;
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
};

}  // namespace platform
