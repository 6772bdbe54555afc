// The board's two heavy steps on a full board of 11 columns and 40 rows:
// resolving one landing (snap, match, drop, flags) and loading a 40-row
// level file into the board.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "board/BoardHost.h"
#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/BubbleKind.h"
#include "board/BubbleMatrix.h"
#include "board/BulletPool.h"
#include "board/LevelFile.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"

namespace {

// Stands in for the running level with fixed answers: the state is always gaming, and the score,
// launcher and effect callbacks do nothing, so a timed call covers the board's own work and not a
// game's reaction to it.
class BenchHost : public BoardHost {
public:
    // The board gets these two nodes as raw pointers through gameLayer() and effectLayer(), so the
    // host has to outlive the board.
    platform::Node::Ptr layer = platform::Node::create();
    platform::Node::Ptr scene = platform::Node::create();
    std::optional<std::string> last;
    int same = 0;

    int state() const override { return STATE_GAMING; }
    bool isnotBuyBullet() const override { return false; }
    bool isAutoShoot() const override { return false; }
    double auxiliaryEndY() const override { return -1; }
    void setAuxiliaryEndY(double) override {}
    std::optional<std::string> lastCreateBulletColor() const override { return last; }
    int sameBulletCount() const override { return same; }
    void setSameBulletData(const std::string& c) override { last = c; }
    platform::Node* gameLayer() override { return layer.get(); }
    platform::Node* effectLayer() override { return scene.get(); }
    double headLineY() const override { return 1700; }
    double bottomLineY() const override { return 400; }
    double dropLineY() const override { return 0; }
    double autoShootTopLineY() const override { return 1500; }
    void prepareBullet() override {}
    void shootComplete() override {}
    void checkBulletCount() override {}
    void playBubbleRemoveAnimation() override {}
    void reflection(Bubble&) override {}
    void changeScore(int) override {}
    void setToAddScore(int) override {}
    void changeScorebyToAddScore() override {}
    void particlebulletshoot(platform::Vec2, const std::optional<std::string>&, int,
                             bool) override {}
};

// Rows 1 to 39 full of colours 2 to 5; (4, 1) and (5, 1) colour 1, the only
// ones; row 0 empty but for its edges, so a colour-1 bullet landing at (5, 0)
// makes a group of three.
LevelFileData fullBoard() {
    // Row 0 keeps just columns 0 and 10, and the other 39 rows are full, so the list ends with 2 +
    // 39 * 11 = 431 bubbles.
    LevelFileData data;
    data.totalHeight = 40;
    // A fixed seed gives the same colours on every run, which keeps results comparable. Changing
    // the order or number of the random draws below changes the board.
    platform::seedRandom(3);
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 11; ++column) {
            if (row == 0 && column > 0 && column < 10) {
                continue;
            }
            bool one = row == 1 && (column == 4 || column == 5);
            int colour = one ? 1 : platform::randomInt(2, 5);
            data.bubbles.push_back({column, row, std::to_string(colour) + ".png"});
        }
    }
    return data;
}

// Member order matters: the board is created with a reference to `host`, and members are destroyed
// in reverse, so the host is still there while the board goes.
struct Setup {
    BenchHost host;
    BubbleMatrix::Ptr board;
    std::string bytes;

    Setup() {
        // Has to come before the director starts, as SDL reads the variable when its video part is
        // initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = 108;
        options.height = 192;
        options.headless = true;
        options.fixedStep = true;
        platform::Director::getInstance().init(options);
        DeviceScreen::setSize(1080, 1920);
        UiLayoutParser::MinScale = 1;
        const std::string root = HEXPOP_DATA_ROOT;
        BubbleConfig::setSource([root]() -> std::optional<nlohmann::json> {
            auto text = platform::FileUtils::readWholeFile(root + "/data/bubbleconfig.json");
            if (!text) {
                return std::nullopt;
            }
            // With exceptions turned off, malformed text gives a discarded JSON value instead of a
            // throw.
            return nlohmann::json::parse(*text, nullptr, false);
        });
        BubbleConfig::resetInstance();
        BubbleKinds::reset();
        BubbleAtlas::setSource(
            [root] { return platform::FileUtils::readWholeFile(root + "/hd/bubbles.json"); });
        board = BubbleMatrix::create(host);
        host.layer->addChild(board);
        auto encoded = LevelFile::encode(fullBoard());
        bytes.assign(encoded.begin(), encoded.end());
        // Every level name gets the same encoded bytes from memory, so no level file is read from
        // disk. The lambda holds `this`, so a Setup must not be copied or moved.
        board->setLevelReader([this](const std::string&) { return bytes; });
    }
};

// Built on the first call and then shared by both benchmarks and all their repetitions, so neither
// may count on the board being as it was first set up.
Setup& setup() {
    static Setup s;
    return s;
}

void BM_ResolveLanding(benchmark::State& state) {
    Setup& s = setup();
    BubbleMatrix& board = *s.board;
    // The library calls this function several times, for repetitions and to find an iteration
    // count; loading here starts each call from the full board.
    if (!board.loadLevel(1)) {
        state.SkipWithError("level did not load");
        return;
    }
    const platform::Vec2 target = board.geometry().cellCentre({5, 0});
    const platform::Vec2 touched = board.geometry().cellCentre({5, 1});
    auto bullet = BulletPool::getBulletFromPool("10000000.png");
    s.host.layer->addChild(bullet);
    // Places the bullet a fifth of the way from the empty cell (5, 0) towards the bubble at (5,
    // 1): near enough to touch it, yet closer to the cell it should snap to. Adding the board's
    // position turns cell coordinates into those of the layer.
    bullet->setPosition(board.getPosition() + target + (touched - target) * 0.2);
    bullet->speed = 0;
    long removed = 0;
    for (auto _ : state) {
        auto code = board.isCollision(*bullet);
        benchmark::DoNotOptimize(code);
        // The clean-up below is kept off the clock, so only isCollision() is measured.
        state.PauseTiming();
        // Undo the landing: the flags go, the lander goes back to the pool.
        for (Bubble* b : board.getNeedRemovedBubble()) {
            ++removed;
            // The lander is told from the loaded bubbles by its home position, which is exactly
            // the centre of the target cell. It leaves the board, while the others stay and merely
            // lose their flags.
            if (b->oriX == target.x && b->oriY == target.y) {
                board.resetToPool(*b);
                continue;
            }
            b->removed = b->hang = b->samecolor = b->canskill = false;
        }
        board.setDirty();
        // Otherwise the combo could carry over from one landing to the next, and iterations would
        // not start alike.
        board.combo = 0;
        state.ResumeTiming();
    }
    // The total is divided by the iterations: 3000 flagged over 1000 landings shows as 3. A change
    // in this figure means the landing no longer does the same work.
    state.counters["flagged"] =
        benchmark::Counter(static_cast<double>(removed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ResolveLanding)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadLevel(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        bool ok = s.board->loadLevel(1);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bubbles"] = static_cast<double>(s.board->batch().getChildrenCount());
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
