// Frames that change nothing are skipped in the game as it is wired: what a
// replay shows is the same picture for picture with and without the skipping,
// and a level left alone draws nothing while its timers keep their times,
// and lets a window's loop sleep until its next timer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "DialogRunFixture.h"
#include "engine/core/Common.h"
#include "platform/Director.h"
#include "support/GoldenImage.h"

namespace {

namespace fs = std::filesystem;
using dialogrun::DialogRun;

// The game as a process: level 1 won by its two shots, photographed at its
// last frame; every run starts from nothing, as a player's would.
std::string runReplay(const fs::path& dir, const fs::path& replay, int frames, bool everyFrame) {
    const std::string name = std::to_string(frames) + (everyFrame ? "-all" : "-skip");
    const fs::path shot = dir / (name + ".png");
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                            HEXPOP_BINARY + " --headless --fixed-step --seed 7 --offline" +
                            " --level 1 --frames " + std::to_string(frames) + " --replay " +
                            replay.string() + " --writable-dir " + (dir / name).string() +
                            " --screenshot " + shot.string() +
                            (everyFrame ? " --draw-every-frame" : "") + " > " +
                            (dir / (name + ".log")).string() + " 2>&1";
    return std::system(cmd.c_str()) == 0 ? shot.string() : "";
}

TEST(FrameSkipReplay, AReplaysPicturesAreTheSameWithAndWithoutSkipping) {
    const fs::path dir = replayscript::freshRunDir("frameskip");
    replayscript::writeReplay(dir / "replay.json", dialogrun::kWinningShots);
    // While a bullet flies, while the board clears, and as the level ends.
    const std::vector<int> frames = {200, 330, 470};
    std::vector<std::future<std::string>> runs;
    for (int n : frames) {
        for (bool everyFrame : {false, true}) {
            runs.push_back(
                std::async(std::launch::async, runReplay, dir, dir / "replay.json", n, everyFrame));
        }
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string skipped = runs[2 * i].get(), drawn = runs[2 * i + 1].get();
        ASSERT_FALSE(skipped.empty() || drawn.empty()) << "frame " << frames[i];
        std::string error;
        const auto a = golden::loadPng(skipped, error);
        const auto b = golden::loadPng(drawn, error);
        ASSERT_TRUE(a && b) << error;
        const golden::Comparison c = golden::compare(*a, *b, 0);
        EXPECT_TRUE(c.sameSize);
        EXPECT_EQ(c.matchFraction, 1.0)
            << "frame " << frames[i] << ": largest difference " << c.maxDifference;
    }
    // The skipping did skip: most frames of the replay changed nothing.
    std::ifstream log(dir / "470-skip.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    long run = 0, drawnFrames = 0;
    const size_t at = text.rfind("Director: ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(
        std::sscanf(text.c_str() + at, "Director: %ld frames run, %ld drawn", &run, &drawnFrames),
        2);
    EXPECT_EQ(run, 470);
    EXPECT_LT(drawnFrames, run);
    if (!::testing::Test::HasFailure()) {
        fs::remove_all(dir);
    }
}

class FrameSkipRun : public DialogRun {};

TEST_F(FrameSkipRun, ALevelWonDrawnByRegionsLooksAsDrawnWhole) {
    // Each frame the renderer draws by regions is drawn whole as well and
    // compared: the shots, the board clearing, the win and its dialog.
    start(dialogrun::kWinningShots);
    platform::Renderer& renderer = platform::Director::getInstance().getRenderer();
    renderer.setCheckRegions(true);
    ASSERT_TRUE(waitFor("CompleteNextButton", 30));
    EXPECT_GT(renderer.regionFrames(), 200);
    EXPECT_EQ(renderer.regionMismatches(), 0);
}

TEST_F(FrameSkipRun, AnIdleLevelDrawsNothingForASecondWhileItsTimersFireOnTime) {
    start({});
    auto& director = platform::Director::getInstance();
    // The level comes in and settles.
    ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 10));
    seconds(3);
    const long drawnBefore = director.getDrawnFrameCount();

    long frame = 0;
    long onceAt = -1;
    std::vector<long> repeats;
    Common::delayExecute([&] { onceAt = frame; }, 0.5);
    const auto repeating =
        director.getScheduler().schedule([&](double) { repeats.push_back(frame); }, 0.25);
    for (frame = 1; frame <= 60; ++frame) {
        director.runFrame(1.0 / 60);
    }
    director.getScheduler().unschedule(repeating);

    EXPECT_EQ(director.getDrawnFrameCount(), drawnBefore) << "an idle level drew frames";
    // On time: on the first frame by which their time has passed, summed as
    // the scheduler sums the steps.
    const auto firstFrameReaching = [](double due) {
        long n = 0;
        for (double elapsed = 0; elapsed < due; elapsed += 1.0 / 60) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(onceAt, firstFrameReaching(0.5));
    ASSERT_GE(repeats.size(), 3u);
    EXPECT_EQ(repeats[0], firstFrameReaching(0.25));
    for (size_t i = 1; i < repeats.size(); ++i) {
        EXPECT_LE(repeats[i] - repeats[i - 1], firstFrameReaching(0.25) + 1);
    }
}

TEST_F(FrameSkipRun, AnIdleLevelSleepsUntilItsNextTimerInsteadOfWakingEveryFrame) {
    // No replay: its touches would want every frame.
    DesktopOptions o = options();
    o.level = 1;
    startWith(o);
    auto& director = platform::Director::getInstance();
    ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 10));
    seconds(3);

    // Run as a window's loop runs it: after a frame that drew nothing it
    // sleeps as long as idleSeconds allows, and the next step is the time slept.
    const double frame = director.getAnimationInterval();
    double now = 0;
    std::vector<double> firedAt;
    Common::delayExecute([&] { firedAt.push_back(now); }, 0.5);
    Common::delayExecute([&] { firedAt.push_back(now); }, 1.5);
    int wakes = 0;
    double step = frame;
    while (now < 2) {
        const long drawnBefore = director.getDrawnFrameCount();
        now += step;
        director.runFrame(step);
        ++wakes;
        const double idle =
            director.getDrawnFrameCount() == drawnBefore ? director.idleSeconds() : 0;
        step = idle > frame ? idle : frame;
    }
    // 120 frames would have run without sleeping.
    EXPECT_LT(wakes, 20);
    // Each delayed call came on the wake that reached its time, not later.
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0], 0.5, frame + 1e-9);
    EXPECT_NEAR(firedAt[1], 1.5, frame + 1e-9);
}

}  // namespace
