/*
 * Lends out raw pointers to SDL_ttf fonts that fonts_ owns by path and size. get() clamps the size
 * before the lookup, so 600 and 512 share one entry, and starts the library on the first miss.
 * Failures are remembered: clear() forgets failed files, but not a failed start.
 */
#include "platform/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/LogSink.h"

namespace platform {

namespace {

// Open fonts kept at once; a few sizes of a few fonts is what screens use.
constexpr size_t kMaxOpenFonts = 32;

}  // namespace

void FontCache::FontCloser::operator()(TTF_Font* f) const {
    TTF_CloseFont(f);
}

FontCache& FontCache::getInstance() {
    static FontCache instance;
    return instance;
}

FontCache::~FontCache() {
    // The fonts must be closed while SDL_ttf still runs.
    fonts_.clear();
    if (started_) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::get(const std::string& fullPath, int pointSize) {
    pointSize = std::clamp(pointSize, 1, kMaxPointSize);
    auto key = std::make_pair(fullPath, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    if (!started_) {
        if (startFailed_) {
            return nullptr;
        }
        if (TTF_Init() != 0) {
            logFormat("FontCache: cannot start SDL_ttf: %s", TTF_GetError());
            startFailed_ = true;
            return nullptr;
        }
        started_ = true;
    }
    if (failed_.count(fullPath) != 0) {
        return nullptr;
    }
    FontPtr font(TTF_OpenFont(fullPath.c_str(), pointSize));
    if (!font) {
        logFormat("FontCache: cannot open %s: %s", fullPath.c_str(), TTF_GetError());
        failed_[fullPath] = true;
        return nullptr;
    }
    // A full cache is emptied whole, which ends every pointer handed out before. The new font is
    // not in the map yet, so it survives.
    if (fonts_.size() >= kMaxOpenFonts) {
        fonts_.clear();
    }
    TTF_Font* raw = font.get();
    fonts_.emplace(std::move(key), std::move(font));
    return raw;
}

void FontCache::clear() {
    fonts_.clear();
    failed_.clear();
}

}  // namespace platform
