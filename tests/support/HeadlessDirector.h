#pragma once
// Starts the director on a window-less render target for tests: the dummy
// video driver, a given size and fixed frame steps. Tests purge it themselves
// (Director::purge), after dropping what they hold of the scene.

#include <cstdlib>
#include <string>

#include "platform/Director.h"
#include "platform/SpriteFrame.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"

namespace support {

// The options of a headless width x height window stepped by fixed frames.
inline platform::DirectorOptions headlessOptions(int width, int height) {
    platform::DirectorOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.fixedStep = true;
    return options;
}

// False when the director cannot start.
inline bool startHeadlessDirector(const platform::DirectorOptions& options) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return platform::Director::getInstance().init(options);
}

inline bool startHeadlessDirector(int width, int height) {
    return startHeadlessDirector(headlessOptions(width, height));
}

// Runs `count` frames of `dt` seconds through the director's loop.
inline void runFrames(int count, double dt = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
        platform::Director::getInstance().runFrame(dt);
    }
}

// A sprite frame `name` in the cache, of a plain white w x h texture.
inline void addWhiteFrame(const std::string& name, int w, int h) {
    auto texture = platform::Texture2D::createWhite(
        platform::Director::getInstance().getRenderer().sdl(), w, h);
    platform::SpriteFrameCache::getInstance().addSpriteFrame(platform::SpriteFrame::create(texture),
                                                             name);
}

}  // namespace support
