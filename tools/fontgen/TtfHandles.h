/*
 * Ties SDL_ttf's init count, fonts and surfaces to C++ scopes. Declare the TtfLibrary before any
 * FontPtr, as bakeFont does, so that the fonts close before TTF_Quit runs.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace fontgen {

// Keeps SDL_ttf initialised for one scope (TTF_Init counts its callers).
class TtfLibrary {
public:
    TtfLibrary() : ok_(TTF_Init() == 0) {}
    ~TtfLibrary() {
        if (ok_)
            TTF_Quit();
    }
    // A copy would call TTF_Quit twice for one TTF_Init.
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

}  // namespace fontgen
