#pragma once
// SDL2 window and renderer. Draws transformed, tinted quads through
// SDL_RenderGeometry, batching consecutive quads of one texture and blend mode.
// Headless mode renders into an offscreen software surface, so screenshots work
// without a display. A window gets an accelerated renderer only on real
// graphics hardware (RendererChoice); otherwise SDL's software renderer draws
// straight into the window's framebuffer.
//
// A frame's quads are gathered (DrawList) and handed to SDL at endFrame. The
// software renderer's target keeps its pixels from frame to frame, so there
// only the rectangles whose drawing changed since the last drawn frame
// (FrameDamage) are cleared, drawn again and presented; the picture is the
// same, pixel for pixel, as drawing all of it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/FrameDamage.h"
#include "platform/Geometry.h"
#include "platform/RendererChoice.h"
#include "platform/ScaledCopyCache.h"
#include "platform/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Opens a window (or the offscreen target when headless). False on failure (logged).
    bool init(int width, int height, bool headless, const std::string& title,
              RendererMode mode = RendererMode::Auto);
    void shutdown();
    bool isHeadless() const { return headless_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    void beginFrame(const Color4B& clear);
    // corners: lower-left, lower-right, upper-right, upper-left in window points (y up);
    // uv: texture coordinates (0..1) for the same corners, v down as in images.
    // A texture whose renderer is gone draws nothing.
    void drawQuad(const Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4],
                  const Color4B& tint, bool additive = false);
    void fillQuad(const Vec2 corners[4], const Color4B& color);
    // Cuts what is drawn from now on to a window rectangle (points, y up;
    // not empty: a caller with nothing to show skips its drawing); nothing
    // draws everywhere again. Quads already batched are drawn under the old
    // cut first. Every frame begins uncut.
    void setClipRect(const std::optional<Rect>& rect);
    const std::optional<Rect>& clipRect() const { return clip_; }
    void endFrame();  // draws what changed and presents it
    // A frame in which nothing changed: nothing is drawn or presented, and the
    // prepared copies age as if the last frame had been drawn again, so the
    // frames drawn later come out as they would have without the skipping.
    void skipFrame();
    // Frames drawn and presented since init.
    long drawnFrames() const { return drawnFrames_; }
    // The software renderer draws (always so when headless).
    bool isSoftware() const { return software_; }

    // Saves the last presented frame as PNG.
    bool saveScreenshot(const std::string& path);
    // A window's back buffer is undefined after presenting, so a windowed
    // renderer copies each frame before presenting while this is on. The
    // headless target always holds the last frame.
    void setKeepLastFrame(bool on) { keepLastFrame_ = on; }

    // The next frame is drawn whole: the target's pixels are gone or stale
    // (a window exposed or resized).
    void invalidate() { haveLast_ = false; }
    // On (the default), the software renderer redraws only the regions a
    // frame changed; off, every frame is drawn whole.
    void setRedrawChangedRegionsOnly(bool on) { regionsOnly_ = on; }
    // Headless tests: each frame drawn by regions is drawn whole as well and
    // the two compared; frames that came out different are counted.
    void setCheckRegions(bool on) { checkRegions_ = on; }
    long regionMismatches() const { return regionMismatches_; }
    // Frames since init that were drawn by regions (not whole).
    long regionFrames() const { return regionFrames_; }
    // The unique ids of the textures the last drawn frame drew, sorted: what
    // the screen shows until the next one.
    std::vector<uint64_t> texturesShown() const;
    // What the last drawn frame redrew.
    const FrameDamage& lastDamage() const { return lastDamage_; }

    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    // Seconds the last frame spent inside SDL's drawing calls (with the
    // software renderer, its rasterising), apart from the game's own work.
    double rasterSecondsLastFrame() const { return rasterSecondsLastFrame_; }

private:
    // Ends the current batch: counts it as one call.
    void flush();
    // The software renderer's triangle filler is about ten times slower than
    // its rectangle copy, so upright, unturned quads are copied as rectangles.
    bool copyAsRect(const Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4],
                    const Color4B& tint);
    // Hands the frame's operations to SDL: all of them, or those reaching
    // `clip`, clipped to it.
    void play(const SDL_Rect* clip);
    void playCopy(const DrawOp& op);
    void submitTriangles();
    void drawWhole();
    void drawRegions(const std::vector<SDL_Rect>& regions);
    // Draws the frame whole over its region drawing and counts a difference.
    void checkAgainstWhole();
    SDL_Surface* readPixels() const;
    SDL_Renderer* openWindowRenderer(RendererMode mode,
                                     const std::optional<AcceleratedRendererInfo>& probed);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Surface* lastFrame_ = nullptr;  // windowed copy kept for screenshots
    bool keepLastFrame_ = false;
    uint32_t subsystems_ = 0;  // SDL subsystems this renderer initialised
    std::shared_ptr<Texture2D> white_;
    std::optional<Rect> clip_;
    std::optional<SDL_Rect> clipPx_;  // clip_ in window pixels, y down
    bool headless_ = false;
    bool software_ = false;  // SDL's software renderer (always so when headless)
    int width_ = 0, height_ = 0;

    ScaledCopyCache scaledCopies_;
    DrawList frame_;  // this frame's drawing
    DrawList last_;   // the last drawn frame's, whose pixels the target holds
    bool haveLast_ = false;
    Color4B clear_{0, 0, 0, 255};
    Color4B lastClear_{0, 0, 0, 255};
    bool regionsOnly_ = true;
    bool checkRegions_ = false;
    long regionMismatches_ = 0;
    std::vector<uint8_t> checkCopy_;  // the region drawing, while it is checked
    long regionFrames_ = 0;
    FrameDamage lastDamage_;
    // Consecutive triangles of one texture and blend, handed to SDL at once.
    std::vector<DrawVertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchSdl_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    // Draw-call counting while the frame is gathered.
    const Texture2D* batchTexture_ = nullptr;
    bool batchAdditive_ = false;
    bool batchUsed_ = false;  // the current batch holds at least one quad
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    long drawnFrames_ = 0;
    double rasterSeconds_ = 0;
    double rasterSecondsLastFrame_ = 0;
};

}  // namespace platform
