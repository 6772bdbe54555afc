// Start-up: the seed rule, the search-path order, the values start-up derives
// from the window, and the loading scene's stored work.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "GameProcess.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/Globals.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

// Pairs a clock reading with the seed it must give. The decimal digits are reversed, cut to the
// first nine and read as a number, so zeros at the front of the reversed text vanish.
struct SeedCase {
    long long seconds;
    unsigned long long seed;
};

TEST(StartupSeed, ReversesTheTimeAndKeepsNineDigits) {
    // The rows without a note cover the edges: 1799999999 reverses to 9999999971 and keeps
    // 999999997, while 5 and 0 have fewer than nine digits, so the cut takes nothing from them.
    const SeedCase cases[] = {
        {1700000000, 7},         // "0000000071" -> "000000007"
        {1234567890, 98765432},  // "0987654321" -> "098765432"
        {1767139200, 2931767},   // "0029317671" -> "002931767"
        {5, 5},
        {1799999999, 999999997},
        {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Startup::seedFromTime(c.seconds), c.seed) << c.seconds;
    }
}

// Gives start-up tests a small headless configuration and stops the game after each of them,
// because start-up changes process-wide state that the next test would otherwise inherit.
class StartupFixture : public ::testing::Test {
protected:
    // Runs even when a fatal assertion ended the test body early. It also follows a test that
    // never started the game and one that already stopped it, so stop() has to accept both.
    void TearDown() override { gameprocess::stop(); }
    // Fixed steps and a constant seed keep runs repeatable, and the save folder lies under this
    // test's own directory so no saved progress carries over from another test.
    DesktopOptions options(int w, int h) {
        DesktopOptions o;
        o.width = w;
        o.height = h;
        o.headless = true;
        o.fixedStep = true;
        o.dataRoot = HEXPOP_DATA_ROOT;
        o.writableDir = dir_.file("save");
        o.seed = 42;
        return o;
    }
    TempDir dir_;
};

TEST_F(StartupFixture, WithoutAPackageOnlyTheShippedRootIsSearched) {
    auto& files = platform::FileUtils::getInstance();
    // The search paths belong to a singleton, so they are reset before the baseline is read;
    // entries left by an earlier test would otherwise be counted as the platform's own.
    files.resetSearchPaths();
    auto expected = files.getSearchPaths();  // the platform's own entries
    for (const char* s : {"", "hd", "scene", "data", "music"}) {
        expected.emplace_back(s);
    }
    ASSERT_TRUE(Startup::start(options(540, 960)));
    EXPECT_EQ(files.getSearchPaths(), expected);
}

TEST_F(StartupFixture, APackageRootGoesInFrontReversed) {
    auto& files = platform::FileUtils::getInstance();
    files.resetSearchPaths();
    auto platformOwn = files.getSearchPaths();
    Helper::addSearchPath("/pkg/", true);
    Helper::addSearchPath("", false);
    // With the flag true each entry goes before those already present, so the order of adding
    // comes out reversed: music is added last and searched first. With false the entries go behind
    // the platform's own.
    std::vector<std::string> expected = {"/pkg/music", "/pkg/data", "/pkg/scene", "/pkg/hd",
                                         "/pkg/"};
    expected.insert(expected.end(), platformOwn.begin(), platformOwn.end());
    for (const char* s : {"", "hd", "scene", "data", "music"}) {
        expected.emplace_back(s);
    }
    EXPECT_EQ(files.getSearchPaths(), expected);
    // Removing the root has to take its four subfolders along. If only "/pkg/" itself went,
    // "/pkg/music" would still be at the front.
    Helper::removeSearchPath("/pkg/");
    EXPECT_EQ(files.getSearchPaths().front(), platformOwn.front());
}

struct WindowCase {
    int w, h;
    double bubbleSpeed;
};

TEST_F(StartupFixture, BubbleSpeedAndScalesFollowTheWindow) {
    // The speed is 2400 for a window 1080 wide and shrinks in proportion: 2400 * 720 / 1080 =
    // 1600. Each size has the same 9:16 shape, so both scales agree, for example 540 / 1080 = 960
    // / 1920 = 0.5.
    const WindowCase cases[] = {{1080, 1920, 2400}, {720, 1280, 1600}, {540, 960, 1200}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Startup::start(options(c.w, c.h)));
        EXPECT_DOUBLE_EQ(BUBBLE_SPEED, c.bubbleSpeed) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(UiLayoutParser::XScale, c.w / 1080.0);
        EXPECT_DOUBLE_EQ(UiLayoutParser::YScale, c.h / 1920.0);
        // Stops here as well as in TearDown, so that the next size goes through a whole start-up
        // instead of starting over a running game.
        gameprocess::stop();
    }
}

// The engine layer reads the host's screen when it loads and prints both
// sides; start-up then gives every later reader the window's size.
TEST_F(StartupFixture, TheHostScreenIsReadAndPrintedThenTheWindowTakesOver) {
    std::vector<std::string> lines;
    // The capture has to begin before start(), because the lines looked for are printed while it
    // runs.
    support::captureLog(lines);
    ASSERT_TRUE(Startup::start(options(540, 960)));
    support::releaseLog(lines);
    EXPECT_TRUE(support::anyLineHas(lines, "DeviceScreen.width:"));
    EXPECT_TRUE(support::anyLineHas(lines, "DeviceScreen.height:"));
    EXPECT_DOUBLE_EQ(DeviceScreen::width, 540);
    EXPECT_DOUBLE_EQ(DeviceScreen::height, 960);
}

TEST_F(StartupFixture, TheLoadingSceneRunsItsWorkOnTheFrameAfterItShowsOnce) {
    ASSERT_TRUE(Startup::start(options(540, 960)));
    auto& director = platform::Director::getInstance();
    // Lets start-up's own scene changes finish first, so the frames counted below belong to the
    // loading scene alone.
    for (int i = 0; i < 3; ++i) {
        director.runFrame(1.0 / 60);
    }
    ASSERT_EQ(director.getRunningScene(), StartScene::getScene());

    int runs = 0;
    LoadingScene::setLoadingCallback([&] { ++runs; });
    // The two callbacks add different amounts, so the total tells them apart: 10 means only the
    // later one ran, 1 only the earlier, 11 both.
    LoadingScene::setLoadingCallback([&] { runs += 10; });  // a later call replaces the work
    Helper::enterLoadingScene();
    director.runFrame(1.0 / 60);  // the loading scene is drawn
    EXPECT_EQ(director.getRunningScene(), LoadingScene::getScene());
    EXPECT_EQ(runs, 0);
    director.runFrame(1.0 / 60);
    EXPECT_EQ(runs, 10);
    // Work that stayed stored would add 10 on every further frame. It also captures a local of
    // this test by reference, so it must be gone before the test returns.
    for (int i = 0; i < 5; ++i) {
        director.runFrame(1.0 / 60);
    }
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(LoadingScene::hasLoadingCallback());
}

TEST_F(StartupFixture, StartUpEndsInTheStartScene) {
    ASSERT_TRUE(Startup::start(options(540, 960)));
    auto& director = platform::Director::getInstance();
    for (int i = 0; i < 4; ++i) {
        director.runFrame(1.0 / 60);
    }
    EXPECT_EQ(director.getRunningScene(), StartScene::getScene());
}

TEST(DesktopOptionsTest, ParsesEveryOption) {
    std::string error;
    auto o =
        parseDesktopOptions({"--window", "720x1280", "--headless", "--frames", "60", "--fixed-step",
                             "--seed", "9", "--screenshot", "a.png", "--data-root", "/d",
                             "--writable-dir", "/w", "--renderer", "software"},
                            error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 60);
    EXPECT_TRUE(o->fixedStep);
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->dataRoot, "/d");
    EXPECT_EQ(o->writableDir, "/w");
    EXPECT_EQ(o->renderer, platform::RendererMode::Software);
    // An empty argument list is valid and yields the defaults.
    auto plain = parseDesktopOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->renderer, platform::RendererMode::Auto);
}

TEST(DesktopOptionsTest, RefusesBadOptions) {
    // In order: a size without a height, a zero width, a missing value, a negative count, a seed
    // that is no number, an unknown option, a missing renderer and an unknown renderer.
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "720"}, {"--window", "0x10"}, {"--frames"},   {"--frames", "-3"},
        {"--seed", "x"},     {"--bogus"},          {"--renderer"}, {"--renderer", "gpu"},
    };
    for (const auto& args : bad) {
        // Declared afresh for each row, so a message left by an earlier row cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(parseDesktopOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
