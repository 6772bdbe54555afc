// One frame of the tutorial cover over a full screen, drawn headless with
// SDL's software renderer: the cover alone with no hole, with the three box
// holes a tutorial cuts at most, and with one round hole (drawn in 1-point
// bands), beside a plain full-screen colour layer of the same opacity for
// comparison; at 540 x 960 and 1080 x 1920. "pieces" is the number of quads
// the cover is drawn as.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchMain.h"
#include "platform/CoverGeometry.h"
#include "platform/Director.h"
#include "platform/InvertedClippingNode.h"
#include "platform/Scene.h"

namespace {

enum Kind { kPlainLayer, kNoHole, kThreeBoxes, kOneCircle };

bool startAt(int width) {
    if (platform::Director::hasInstance() &&
        platform::Director::getInstance().getWinSize().width == width) {
        return true;
    }
    platform::Director::purge();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::DirectorOptions options;
    options.width = width;
    options.height = width * 16 / 9;
    options.headless = true;
    options.fixedStep = true;
    return platform::Director::getInstance().init(options);
}

void BM_DrawCover(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const Kind kind = static_cast<Kind>(state.range(1));
    if (!startAt(width)) {
        state.SkipWithError("headless director unavailable");
        return;
    }
    auto& director = platform::Director::getInstance();
    const platform::Size win = director.getWinSize();
    auto scene = platform::Scene::create();
    std::size_t pieces = 1;
    if (kind == kPlainLayer) {
        scene->addChild(platform::LayerColor::create(platform::Color4B{0, 0, 0, 100}));
    } else {
        auto cover = platform::InvertedClippingNode::create();
        cover->setContentSize(win);
        cover->setColor(platform::Color3B{0, 0, 0});
        cover->setOpacity(100);
        auto hole = [&](double x, double y, double w, double h) {
            auto n = platform::Node::create();
            n->setContentSize(platform::Size(w * win.width, h * win.height));
            n->setPosition(x * win.width, y * win.height);
            cover->getStencil()->addChild(n);
            return n;
        };
        if (kind == kThreeBoxes) {
            hole(0, 0.3, 1, 0.55);
            hole(0.2, 0.1, 0.1, 0.06);
            hole(0.7, 0.02, 0.1, 0.06);
        } else if (kind == kOneCircle) {
            cover->setRoundHole(hole(0.35, 0.45, 0.3, 0.3 * win.width / win.height), true);
        }
        scene->addChild(cover);
        pieces =
            platform::CoverGeometry::uncoveredPieces(cover->coverInWindow(), cover->holesInWindow())
                .size();
    }
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    director.runFrame(1.0 / 60);
    for (auto _ : state) {
        director.runFrame(1.0 / 60);
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_DrawCover)
    ->ArgNames({"width", "kind"})
    ->ArgsProduct({{540, 1080}, {kPlainLayer, kNoHole, kThreeBoxes, kOneCircle}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, [] { platform::Director::purge(); });
}
