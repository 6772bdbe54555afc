// One frame of a screen holding 2,000 sprites of one atlas (the bubble
// sheet), drawn headless into the 540 x 960 offscreen target: SDL events,
// scheduler, actions and the draw of the whole scene (Director::runFrame).
// The median of the repetitions is the figure to watch; "draw_calls" shows
// whether the sprites still share one batch. Nearly all of the time is the
// SDL software rasteriser of the headless target, not the scene graph.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrameCache.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 2000;

const char* const kFrames[] = {"10000000.png", "20000000.png", "30000000.png", "40000000.png",
                               "50000000.png", "11000000.png", "20100000.png", "9.png"};

bool setUp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::DirectorOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.fixedStep = true;
    if (!platform::Director::getInstance().init(options)) {
        return false;
    }
    platform::FileUtils::getInstance().addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/hd");
    if (!platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("bubbles.plist")) {
        std::fprintf(stderr, "draw_sprites: no bubbles.plist under %s/hd\n", HEXPOP_DATA_ROOT);
        return false;
    }
    return true;
}

// Bubbles of board size (an 11-column board on 540 points) scattered over the
// screen. `busy`: a quarter turned and all partly faded, as during a level's
// removal animations; otherwise upright and opaque.
platform::Scene::Ptr makeScreen(bool busy) {
    platform::seedRandom(7);
    auto scene = platform::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = platform::Sprite::createWithSpriteFrameName(
            kFrames[platform::randomInt(0, static_cast<int>(std::size(kFrames)) - 1)]);
        if (!sprite) {
            return nullptr;
        }
        sprite->setPosition(platform::randomUnit() * kWidth, platform::randomUnit() * kHeight);
        sprite->setScale(0.38 + platform::randomUnit() * 0.1);
        if (busy) {
            sprite->setRotation(platform::randomInt(0, 3) == 0 ? platform::randomUnit() * 360 : 0);
            sprite->setOpacity(static_cast<uint8_t>(platform::randomInt(160, 254)));
        }
        scene->addChild(sprite);
    }
    return scene;
}

void BM_DrawSpriteScreen(benchmark::State& state) {
    static const bool ready = setUp();
    if (!ready) {
        state.SkipWithError("headless director or bubble atlas unavailable");
        return;
    }
    auto& director = platform::Director::getInstance();
    auto scene = makeScreen(state.range(0) != 0);
    if (!scene) {
        state.SkipWithError("a bubble frame is missing");
        return;
    }
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    director.runFrame(1.0 / 60);  // scene entry (and the texture upload) off the clock
    for (auto _ : state) {
        director.runFrame(1.0 / 60);
    }
    state.counters["sprites"] = kSprites;
    state.counters["draw_calls"] = director.getRenderer().drawCallsLastFrame();
}
// Argument 0: upright opaque sprites; 1: the busy screen.
BENCHMARK(BM_DrawSpriteScreen)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::SpriteFrameCache::getInstance().removeSpriteFrames();
    platform::Director::purge();
    return 0;
}
