// One frame of a running level, headless: the level scene built from the
// shipped "GameScene.json" with a full board (40 rows of plain colours), the
// go banner over, the board slid into place and the aiming line held up, then
// Director::runFrame (SDL events, scheduler, actions, the draw of the whole
// scene into the offscreen target). At 1080 x 1920 and 540 x 960; the
// median of the repetitions is the figure to watch, and its "raster_ms" the
// share of it spent in SDL's (headless: software) rasteriser.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/LevelFile.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/LineNode.h"
#include "level/GameScene.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "platform/SpriteFrameCache.h"

namespace {

constexpr int kRows = 40;

// Every cell of 40 rows holds one of the five plain colours.
std::string fullBoardBytes() {
    LevelFileData data;
    data.totalHeight = kRows;
    platform::seedRandom(11);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < BoardGeometry::kCellsAcross; ++column) {
            data.bubbles.push_back(
                {column, row, std::to_string(platform::randomInt(1, 5)) + ".png"});
        }
    }
    auto encoded = LevelFile::encode(data);
    return std::string(encoded.begin(), encoded.end());
}

// The game's engine set up as start-up leaves it, on a headless window.
class LevelScreen {
public:
    LevelScreen(int width, int height)
        : writable_(std::filesystem::temp_directory_path() /
                    ("hexpop-bench-level-" + std::to_string(width))) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        options.fixedStep = true;
        if (!platform::Director::getInstance().init(options)) {
            return;
        }
        DeviceScreen::setSize(width, height);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        WidgetFactories::registerAll();
        ActionOperator::install();
        LineNode::registerLayoutKind();
        EventCenter::init();
        Helper::addSearchPath(root() + "/", true);
        std::filesystem::remove_all(writable_);
        std::filesystem::create_directories(writable_);
        UserDefault::resetForTesting(writable_.string() + "/");
        GameSetup::resetForTesting(root() + "/setup.json");
        BubbleConfig::setSource([]() -> std::optional<nlohmann::json> {
            auto text = platform::FileUtils::getInstance().getDataFromFile("bubbleconfig.json");
            if (!text) {
                return std::nullopt;
            }
            return nlohmann::json::parse(*text, nullptr, false);
        });
        BubbleAtlas::setSource(
            [] { return platform::FileUtils::getInstance().getDataFromFile("bubbles.json"); });
        Helper::cacheResource();

        scene_ = GameScene::create();
        auto& director = platform::Director::getInstance();
        director.runWithScene(GameScene::getScene());
        director.runFrame(1.0 / 60);
        const std::string bytes = fullBoardBytes();
        scene_->bubbles()->setLevelReader([bytes](const std::string&) { return bytes; });
        if (!scene_->loadLevel(1)) {
            return;
        }
        // The go banner and the slide of the board until seven rows show.
        for (int i = 0; i < 1800 && !playing(); ++i) {
            director.runFrame(1.0 / 60);
        }
        if (!playing()) {
            return;
        }
        // A finger held above the launcher: the aiming line is drawn.
        ready_ = scene_->onTouchBegan(width * 0.3, height * 0.6);
    }

    ~LevelScreen() {
        scene_.reset();
        GameScene::purge();
        BubbleAtlas::setSource({});
        BubbleConfig::setSource({});
        BubbleConfig::resetInstance();
        Helper::removeSearchPath(root() + "/");
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        UiLayoutParser::reset();
        std::filesystem::remove_all(writable_);
    }

    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    bool ready() const { return ready_; }
    std::size_t bubbles() const { return scene_->bubbles()->getBubblesFromMatrix()->size(); }

private:
    static std::string root() { return HEXPOP_DATA_ROOT; }
    bool playing() const {
        return scene_->getState() == GameScene::STATE_GAMING && scene_->bubbles()->isLoadComplete();
    }

    std::filesystem::path writable_;
    GameScene::Ptr scene_;
    bool ready_ = false;
};

// One screen per size, kept over the repetitions (building it takes seconds).
std::unique_ptr<LevelScreen> current;
int currentWidth = 0;

void BM_LevelFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    if (!current || currentWidth != width) {
        current.reset();
        current = std::make_unique<LevelScreen>(width, width * 16 / 9);
        currentWidth = width;
    }
    LevelScreen& screen = *current;
    if (!screen.ready()) {
        state.SkipWithError("the level scene did not reach play");
        return;
    }
    auto& director = platform::Director::getInstance();
    double rasterSeconds = 0;
    for (auto _ : state) {
        director.runFrame(1.0 / 60);
        rasterSeconds += director.getRenderer().rasterSecondsLastFrame();
    }
    // The part of a frame spent in SDL's drawing calls; the rest is the game's
    // update, scene walk and batching.
    state.counters["raster_ms"] =
        benchmark::Counter(rasterSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["bubbles"] = static_cast<double>(screen.bubbles());
    state.counters["draw_calls"] = director.getRenderer().drawCallsLastFrame();
}
// Argument: the window width (the height is 16:9 to it).
BENCHMARK(BM_LevelFrame)
    ->ArgName("width")
    ->Arg(1080)
    ->Arg(540)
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
    current.reset();
    return 0;
}
