/*
 * Turns picture files and raw pixels into SDL textures and keeps the file ones in a cache by name.
 * For a file, TextureCache::addImage calls load, which reads just enough to learn the size, hands
 * the decoding to PictureDecoder and returns a Texture2D that has a size but no SDL texture. The
 * first call that needs the pixels goes through sdl(), where upload() takes the decoded picture
 * and sends it to the renderer. Textures made from memory skip that path and upload at once. A
 * registry of live textures lets releaseAllFor detach them from a renderer that is closing.
 */
#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/LogSink.h"
#include "platform/PictureDecoder.h"

namespace platform {

namespace {

// Pictures come from downloaded packages too: a tiny file must not be able to
// declare a picture that takes gigabytes to decode.
constexpr int kMaxTextureSide = 8192;

// Every Texture2D alive, so a renderer shutting down can release its textures
// first. Never destroyed, so textures freed during static destruction still find it.
std::unordered_set<Texture2D*>& liveTextures() {
    static auto* live = new std::unordered_set<Texture2D*>();
    return *live;
}

struct Dimensions {
    int width = 0;
    int height = 0;
};

// Reads two bytes, high byte first: 0x01 0x2C gives 256 + 44 = 300. The casts matter where char is
// signed, as 0xFF would otherwise widen to -1. The caller must make sure that i + 1 is inside the
// string.
int be16(const std::string& b, size_t i) {
    return (static_cast<uint8_t>(b[i]) << 8) | static_cast<uint8_t>(b[i + 1]);
}

// The high half is made unsigned before the shift, since 0x8000 shifted by 16 does not fit a
// signed int.
uint32_t be32(const std::string& b, size_t i) {
    return (static_cast<uint32_t>(be16(b, i)) << 16) | static_cast<uint32_t>(be16(b, i + 2));
}

// The size a PNG or JPEG header declares, read before decoding; nullopt for
// other formats or a header too short to tell.
std::optional<Dimensions> declaredDimensions(const std::string& b) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    if (b.size() >= 24 && b.compare(0, 8, kPng, 8) == 0) {
        // A PNG's first chunk has its width at byte 16 and its height at byte 20, hence the 24
        // bytes asked for above. Values past INT32_MAX are clamped, not cast, so they stay
        // positive and acceptableSize turns them down as too large.
        uint32_t w = be32(b, 16), h = be32(b, 20);
        return Dimensions{w > INT32_MAX ? INT32_MAX : static_cast<int>(w),
                          h > INT32_MAX ? INT32_MAX : static_cast<int>(h)};
    }
    if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8) {
        size_t i = 2;
        // Walks the JPEG segments from just after the two-byte start marker. Nine bytes must
        // remain because a frame header's width ends at i + 8.
        while (i + 9 <= b.size()) {
            if (static_cast<uint8_t>(b[i]) != 0xFF) {
                return std::nullopt;
            }
            uint8_t marker = static_cast<uint8_t>(b[i + 1]);
            if (marker == 0xFF) {
                ++i;  // fill byte
                continue;
            }
            // 0xC4, 0xC8 and 0xCC lie in the frame range but do not start a frame, so their bytes
            // must not be read as a size.
            bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                marker != 0xC8 && marker != 0xCC;
            if (startOfFrame) {
                // After the marker come a two-byte length and one byte of precision, then the
                // height at i + 5 and the width at i + 7: height first.
                return Dimensions{be16(b, i + 7), be16(b, i + 5)};
            }
            // These markers stand alone with no length field, so only the marker itself is
            // skipped.
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
                i += 2;
            } else {
                // The length counts its own two bytes but not the marker. A segment at 2 with
                // length 16 puts the next one at 2 + 2 + 16 = 20. Even a length of 0 moves on by
                // 2, so the loop ends.
                i += 2 + static_cast<size_t>(be16(b, i + 2));
            }
        }
    }
    return std::nullopt;
}

// The start of a file, enough for a PNG header or a JPEG's first segments.
std::string readHead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

bool acceptableSize(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxTextureSide && h <= kMaxTextureSide;
}

}  // namespace

// The stored size starts equal to the counted one and is corrected by upload() if a smaller
// picture arrives. Ids start at 1. The counter and the registry take no lock of their own.
Texture2D::Texture2D(SDL_Texture* t, SDL_Renderer* owner, int w, int h)
    : texture_(t), owner_(owner), width_(w), height_(h), storedWidth_(w), storedHeight_(h) {
    static uint64_t nextId = 0;
    id_ = ++nextId;
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    // A job nobody will take any more is given up here. texture_ may already be null when
    // releaseAllFor ran first, and then there is nothing left to destroy.
    if (pending_) {
        PictureDecoder::shared().abandon(pending_->job);
    }
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

// Const for its callers, yet it may do the upload, which is why the fields upload() changes are
// mutable. That happens once per pending picture, as upload() empties pending_.
SDL_Texture* Texture2D::sdl() const {
    if (pending_) {
        upload();
    }
    return texture_;
}

int Texture2D::storedWide() const {
    // The stored size is known only after the upload, so that is forced first. If it fails, the
    // counted size is returned.
    sdl();
    return storedWidth_;
}

int Texture2D::storedHigh() const {
    sdl();
    return storedHeight_;
}

namespace {

SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface& rgba, const std::string& name) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, &rgba);
    if (tex == nullptr) {
        logFormat("Texture: cannot upload %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

}  // namespace

// On failure texture_ stays null and later sdl() calls return null without another attempt. On
// success only the stored size changes: a 1024x512 picture loaded from a 512x256 copy still counts
// as 1024x512, so rectangles measured on the full picture stay valid.
void Texture2D::upload() const {
    // Taken first: a failed picture is not tried again.
    const std::unique_ptr<Pending> pending = std::move(pending_);
    DecodedPicture picture = PictureDecoder::shared().take(pending->job);
    if (!picture.rgba) {
        logFormat("Texture: %s: %s", pending->name.c_str(), picture.error.c_str());
        return;
    }
    texture_ = uploadSurface(owner_, *picture.rgba, pending->name);
    if (texture_ != nullptr) {
        storedWidth_ = picture.rgba->w;
        storedHeight_ = picture.rgba->h;
        opaque_ = picture.opaque;
    }
}

std::shared_ptr<Texture2D> Texture2D::createDeferred(SDL_Renderer* renderer,
                                                     std::shared_ptr<PictureJob> job, int w, int h,
                                                     const std::string& debugName) {
    // Plain new, because std::make_shared cannot reach the private constructor.
    auto texture = std::shared_ptr<Texture2D>(new Texture2D(nullptr, renderer, w, h));
    texture->pending_ = std::make_unique<Pending>(Pending{std::move(job), debugName});
    return texture;
}

// Needs a picture that is uploaded and has a source_, so failed pictures and those made from
// memory are refused. The object, its id and its counted size survive. The new pending job makes
// the next sdl() upload again, so holders of the texture notice nothing.
bool Texture2D::releasePixels() {
    if (texture_ == nullptr || pending_ || !source_) {
        return false;
    }
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    pending_ = std::make_unique<Pending>(
        Pending{PictureDecoder::shared().parkFile(source_->path, source_->maxSide, source_->halve),
                source_->path});
    return true;
}

// The objects themselves outlive this call. Nulling texture_ keeps the destructor from destroying
// it a second time, and dropping pending_ keeps sdl() from uploading to a renderer that is gone.
void Texture2D::releaseAllFor(SDL_Renderer* owner) {
    for (Texture2D* t : liveTextures()) {
        if (t->owner_ != owner) {
            continue;
        }
        if (t->pending_) {
            PictureDecoder::shared().abandon(t->pending_->job);
            t->pending_.reset();
        }
        if (t->texture_ != nullptr) {
            SDL_DestroyTexture(t->texture_);
            t->texture_ = nullptr;
        }
    }
}

std::shared_ptr<Texture2D> Texture2D::createFromImageData(SDL_Renderer* renderer,
                                                          const std::string& bytes,
                                                          const std::string& debugName) {
    if (renderer == nullptr) {
        logFormat("Texture: no renderer to load %s", debugName.c_str());
        return nullptr;
    }
    // A declared size is checked before any decoding memory is spent. Formats that declare none
    // pass on to decodePicture, which is given the same side limit.
    if (auto declared = declaredDimensions(bytes);
        declared && !acceptableSize(declared->width, declared->height)) {
        logFormat("Texture: %s declares an unacceptable size %dx%d", debugName.c_str(),
                  declared->width, declared->height);
        return nullptr;
    }
    DecodedPicture picture = decodePicture(bytes, kMaxTextureSide);
    if (!picture.rgba) {
        logFormat("Texture: %s: %s", debugName.c_str(), picture.error.c_str());
        return nullptr;
    }
    SDL_Texture* tex = uploadSurface(renderer, *picture.rgba, debugName);
    if (tex == nullptr) {
        return nullptr;
    }
    // source_ stays unset here, so releasePixels() refuses this texture and its pixels remain for
    // as long as it lives.
    auto texture =
        std::shared_ptr<Texture2D>(new Texture2D(tex, renderer, picture.rgba->w, picture.rgba->h));
    texture->opaque_ = picture.opaque;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::createWhite(SDL_Renderer* renderer, int w, int h) {
    if (renderer == nullptr || !acceptableSize(w, h)) {
        return nullptr;
    }
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (tex == nullptr) {
        logFormat("Texture: cannot create a %dx%d texture: %s", w, h, SDL_GetError());
        return nullptr;
    }
    // Setting every byte to 0xFF makes each pixel white with full alpha.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 0xFF);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture2D>(new Texture2D(tex, renderer, w, h));
}

std::shared_ptr<Texture2D> Texture2D::createFromPixels(SDL_Renderer* renderer, const void* rgba,
                                                       int w, int h, const std::string& debugName) {
    if (renderer == nullptr || rgba == nullptr || !acceptableSize(w, h)) {
        logFormat("Texture: cannot make %s (%dx%d)", debugName.c_str(), w, h);
        return nullptr;
    }
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (tex == nullptr) {
        logFormat("Texture: cannot create %s: %s", debugName.c_str(), SDL_GetError());
        return nullptr;
    }
    // Rows must be packed with no padding: a 100-pixel row is 400 bytes. SDL copies the pixels, so
    // the caller may free the buffer afterwards.
    SDL_UpdateTexture(tex, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::shared_ptr<Texture2D>(new Texture2D(tex, renderer, w, h));
}

// Both outcomes are remembered under the name as given, until removeAll(). A picture whose
// decoding fails later, at upload, still counts as loaded here: it stays in textures_ and its
// sdl() returns null.
std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    if (failed_.count(name) != 0) {
        return nullptr;
    }
    SDL_Renderer* renderer = Director::getInstance().getRenderer().sdl();
    if (renderer == nullptr) {
        // Not remembered as failed: the same name may load once the renderer is up.
        logFormat("TextureCache: no renderer yet for %s", name.c_str());
        return nullptr;
    }
    auto texture = load(renderer, name);
    if (!texture) {
        failed_[name] = true;
        return nullptr;
    }
    textures_[name] = texture;
    return texture;
}

std::shared_ptr<Texture2D> TextureCache::load(SDL_Renderer* renderer, const std::string& name) {
    const FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(name);
    if (path.empty()) {
        logFormat("TextureCache: cannot find %s", name.c_str());
        return nullptr;
    }
    // The file to decode, and the size the picture counts as when that file
    // is its half-size copy.
    std::string source = path;
    std::optional<Dimensions> counted;
    if (halfSize_) {
        // The copy must sit beside this very picture: a package's own picture
        // is never paired with the shipped copy of another one.
        const std::filesystem::path full(path);
        // For "pics/a.png" this is "pics/half/a.png".
        const std::string half = (full.parent_path() / "half" / full.filename()).string();
        if (FileUtils::fileExists(half)) {
            // The copy is used only if the full picture's own header tells its size, since that is
            // the size the texture must count as.
            counted = declaredDimensions(readHead(path));
            if (counted) {
                source = half;
            }
        }
    }
    const std::optional<Dimensions> declared = declaredDimensions(readHead(source));
    if (!declared) {
        // A format whose size only decoding tells.
        const std::optional<std::string> bytes = FileUtils::readWholeFile(source);
        if (!bytes) {
            logFormat("TextureCache: cannot read %s", name.c_str());
            return nullptr;
        }
        // Decoded right here instead of by a submitted job, as a deferred texture needs its size
        // in advance.
        return Texture2D::createFromImageData(renderer, *bytes, name);
    }
    // With a 1024x512 picture and a 512x256 copy, size is 1024x512 and declared is 512x256;
    // without a copy both are the same. Both are checked, one being what gets decoded and the
    // other what callers see.
    const Dimensions size = counted.value_or(*declared);
    if (!acceptableSize(declared->width, declared->height) ||
        !acceptableSize(size.width, size.height)) {
        logFormat("Texture: %s declares an unacceptable size %dx%d", name.c_str(), declared->width,
                  declared->height);
        return nullptr;
    }
    // Without a half-size copy of its own, a picture for a small window is
    // halved as it is decoded: it never shows larger, and holds a quarter.
    // The file is read when it is decoded.
    const bool halve = halfSize_ && !counted;
    auto job = PictureDecoder::shared().submitFile(source, kMaxTextureSide, halve);
    auto texture =
        Texture2D::createDeferred(renderer, std::move(job), size.width, size.height, name);
    // Keeps the same path, limit and halving for decoding again after releasePixels(). source is
    // moved from here, so the job must be submitted before this.
    texture->source_ = std::make_unique<Texture2D::Source>(
        Texture2D::Source{std::move(source), kMaxTextureSide, halve});
    return texture;
}

// Only looks up and never loads; null means either not yet asked for or failed.
std::shared_ptr<Texture2D> TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace platform
