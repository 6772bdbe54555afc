/*
 * Exercises a cache that hands out scaled copies of a texture once the same size and tint have
 * been asked for often enough. Tests call ask() as a drawing pass would and endFrame() to let time
 * pass; a null answer means there is no copy to use.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/ScaledCopyCache.h"

namespace platform {
namespace {

// The cache on its own, over a software renderer drawing into a surface.
class ScaledCopyCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The software renderer draws into this surface, so the surface has to outlive it.
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
        source =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 32, 32);
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        // Destroying an SDL renderer also frees its textures, so the cache lets go of its copies
        // while the renderer still exists.
        cache.clear();
        SDL_DestroyTexture(source);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    SDL_Texture* ask(int w, int h, SDL_Color tint = {255, 255, 255, 255}) {
        // Source, number and rectangle stay fixed, so asks differ just in size and tint.
        return cache.find(renderer, source, 7, SDL_Rect{0, 0, 32, 32}, w, h, tint);
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* source = nullptr;
    ScaledCopyCache cache;
};

TEST_F(ScaledCopyCacheTest, ACopyIsMadeOnTheThirdAskAndKeptWhileUsed) {
    EXPECT_EQ(ask(24, 24), nullptr);
    EXPECT_EQ(ask(24, 24), nullptr);
    SDL_Texture* copy = ask(24, 24);
    ASSERT_NE(copy, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(cache.bytes(), 24u * 24u * 4u);
    // Far more frames than the 200 that empty an idle cache below: being asked for is what keeps
    // the copy.
    for (int frame = 0; frame < 500; ++frame) {
        EXPECT_EQ(ask(24, 24), copy);
        cache.endFrame();
    }
    // Another tint is another copy.
    EXPECT_EQ(ask(24, 24, {10, 20, 30, 255}), nullptr);
}

TEST_F(ScaledCopyCacheTest, UnusedCopiesAndSightingsAreLetGo) {
    ask(24, 24);
    ask(24, 24);
    ASSERT_NE(ask(24, 24), nullptr);
    ask(40, 40);  // seen once, never copied
    // size() counts the copy and the mere sighting; bytes() would count pixels of copies.
    EXPECT_EQ(cache.size(), 2u);
    for (int frame = 0; frame < 200; ++frame) {
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(ScaledCopyCacheTest, SizesOutsideTheLimitsAreNeverCopied) {
    // Five asks go past the third, at which an allowed size gets its copy.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ask(4, 4), nullptr);      // too small to be worth it
        EXPECT_EQ(ask(4096, 16), nullptr);  // too large
        EXPECT_EQ(ask(0, 16), nullptr);
    }
}

}  // namespace
}  // namespace platform
