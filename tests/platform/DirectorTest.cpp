/*
 * Drives one real Director with no display: tests queue SDL events or call it directly, step it
 * with runFrame or mainLoop, then compare the recorded strings and counts. Input, scheduler
 * timers, the scene swap and drawing all take place inside a frame, so most checks come in pairs
 * around a step. The Director is a single shared instance that must be purged between tests; the
 * fixture does this in TearDown, while the idle test at the end has no fixture and purges by hand.
 * Callbacks write into the fixture or into locals of the test, so expected lists also fix the
 * order in which things happen.
 */
#include "platform/Director.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CompositeActions.h"
#include "platform/Fault.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"
#include "support/HeadlessDirector.h"

namespace platform {
namespace {

constexpr int kWidth = 64;
// Mouse rows are turned over with this height (48 - y), so the expected touch positions in the
// mouse test change if it does.
constexpr int kHeight = 48;

class DirectorTest : public ::testing::Test {
protected:
    // The driver name has to be in the environment before a test starts the director, because SDL
    // reads it when its video part starts. The final 1 overwrites a value set outside the tests.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setFaultHandler(
            [this](const std::string& message, const std::string&) { faults.push_back(message); });
    }
    // The order matters: purging exits the running scene, whose logger still writes to this
    // fixture, and a fault raised on the way is still recorded. Only then is the handler dropped,
    // since it holds a pointer to this fixture.
    void TearDown() override {
        Director::purge();
        setFaultHandler({});
    }

    // The quit test leaves maxFrames at -1 and ends its loop with a queued event; a test that
    // wants the loop to end by itself passes a count. EXPECT is used because ASSERT returns
    // without a value and can't stand in a function that returns a reference.
    Director& start(long maxFrames = -1, const std::string& screenshot = "") {
        DirectorOptions options = support::headlessOptions(kWidth, kHeight);
        options.maxFrames = maxFrames;
        options.screenshotPath = screenshot;
        EXPECT_TRUE(support::startHeadlessDirector(options));
        return Director::getInstance();
    }

    // A scene logging its events as "<name>:enter" and so on.
    Scene::Ptr loggedScene(const std::string& name) {
        auto scene = Scene::create();
        // The name is captured by copy, so it outlives the argument; the fixture is captured by
        // pointer, so a logged scene must not send events after the fixture is gone.
        scene->setNodeEventHandler([this, name](NodeEvent e) {
            events.push_back(name + (e == NodeEvent::Enter  ? ":enter"
                                     : e == NodeEvent::Exit ? ":exit"
                                                            : ":cleanup"));
        });
        return scene;
    }

    // SDL_PushEvent takes a non-const pointer, hence the copy, and returns 1 only when the event
    // was queued: 0 means filtered out, a negative value an error. A failed ASSERT leaves just
    // this helper; the calling test runs on.
    static void push(const SDL_Event& e) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    // SDL_Event is a union, so the position must go into the member that matches the type: motion
    // for moves, button for presses and releases. Here y counts down from the top, as SDL delivers
    // it. The button argument is ignored for a move.
    static void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        push(e);
    }
    // Window changes share one SDL event type; which change it was travels in window.event.
    static void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }

    std::vector<std::string> events;
    std::vector<std::string> faults;
};

// With a limit of 5 the loop ends by itself, and each frame gets a step of 1/60 s whatever the
// real time taken. The five steps are compared exactly, so a measured time would fail here; their
// sum, 5/60 s, is compared with a rounding allowance.
TEST_F(DirectorTest, RunsMaxFramesWithFixedStepThenScreenshotAndQuit) {
    // A random part in the name keeps test runs that share the temp directory from finding each
    // other's picture.
    const auto shot = std::filesystem::temp_directory_path() /
                      ("hexpop-director-" + std::to_string(std::random_device{}()) + ".png");
    Director& d = start(5, shot.string());
    d.runWithScene(Scene::create());
    std::vector<double> steps;
    std::vector<std::string> order;
    // Interval 0 means once per frame, which gives one entry for each of the five frames.
    d.getScheduler().schedule([&](double dt) { steps.push_back(dt); }, 0);
    long framesAtFirstHook = -1;
    d.addFrameStartHook([&](double) { order.push_back("hook"); });
    d.setFirstFrameHook([&] {
        framesAtFirstHook = d.getFrameCount();
        order.push_back("first");
    });
    int quits = 0;
    d.setQuitHandler([&] {
        ++quits;
        EXPECT_TRUE(std::filesystem::exists(shot));  // saved before the quit handler
    });

    EXPECT_EQ(d.mainLoop(), 0);
    EXPECT_EQ(d.getFrameCount(), 5);
    EXPECT_EQ(steps, std::vector<double>(5, 1.0 / 60.0));
    EXPECT_DOUBLE_EQ(d.getTotalTime(), 5.0 / 60.0);
    // The first scene is presented before the first frame runs.
    EXPECT_EQ(framesAtFirstHook, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "hook", "hook", "hook", "hook", "hook"}));
    EXPECT_EQ(quits, 1);
    std::filesystem::remove(shot);
}

// Calls init itself instead of start(), so that headless can be false and the driver set in SetUp
// alone has to bring about the windowless renderer.
TEST_F(DirectorTest, DummyVideoDriverRunsHeadless) {
    DirectorOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = false;  // SDL_VIDEODRIVER=dummy has no display to open
    Director& d = Director::getInstance();
    ASSERT_TRUE(d.init(options));
    EXPECT_TRUE(d.getRenderer().isHeadless());
    EXPECT_EQ(d.getRenderer().window(), nullptr);
    EXPECT_EQ(d.getWinSize(), Size(kWidth, kHeight));
}

// No scene is run here, so a frame must also work without one. The second hook counting to 1 shows
// that a throw is caught around a single hook and not around the whole list.
TEST_F(DirectorTest, FaultingHookIsReportedAndTheFrameGoesOn) {
    Director& d = start();
    int later = 0;
    d.addFrameStartHook([](double) { throw std::runtime_error("hook broke"); });
    d.addFrameStartHook([&](double) { ++later; });
    d.runFrame(1.0 / 60);
    EXPECT_EQ(later, 1);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("hook broke"), std::string::npos);
}

// The event waits in the queue before the loop starts. The frame that reads it is still finished
// and counted, so the count is 1 and not 0, and the quit handler runs once.
TEST_F(DirectorTest, SdlQuitEndsTheLoop) {
    Director& d = start();
    d.runWithScene(Scene::create());
    int quits = 0;
    d.setQuitHandler([&] { ++quits; });
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    EXPECT_EQ(d.mainLoop(), 0);
    EXPECT_EQ(d.getFrameCount(), 1);
    EXPECT_EQ(quits, 1);
}

// The timer count goes 0, 1, 1, 2, 2 over five frames: it grows just in those where the node is in
// the running tree and its entry still exists.
TEST_F(DirectorTest, NodeEntriesWaitUntilTheNodeRuns) {
    Director& d = start();
    auto scene = Scene::create();
    d.runWithScene(scene);
    auto node = Node::create();
    int timer = 0;
    node->schedule([&](double) { ++timer; }, 0);
    d.runFrame(1.0 / 60);
    EXPECT_EQ(timer, 0);  // not in the running tree yet

    scene->addChild(node);
    d.runFrame(1.0 / 60);
    EXPECT_EQ(timer, 1);

    scene->removeChild(node, false);  // detached: kept but paused
    d.runFrame(1.0 / 60);
    EXPECT_EQ(timer, 1);
    scene->addChild(node);
    d.runFrame(1.0 / 60);
    EXPECT_EQ(timer, 2);

    // Cleanup drops the entry itself, so adding the node again doesn't bring the timer back; it
    // would have to be scheduled anew.
    scene->removeChild(node, true);  // cleaned up: gone for good
    scene->addChild(node);
    d.runFrame(1.0 / 60);
    EXPECT_EQ(timer, 2);
}

// replaceScene only notes the next scene; the swap happens inside runFrame, after the scheduler
// pass. Code that runs right after the call therefore still sees the old scene running.
TEST_F(DirectorTest, ReplaceSceneSwapsBeforeTheFramesDraw) {
    Director& d = start();
    auto a = loggedScene("a");
    d.runWithScene(a);
    EXPECT_EQ(events, (std::vector<std::string>{"a:enter"}));
    int aTimer = 0;
    a->schedule([&](double) { ++aTimer; }, 0);

    auto b = loggedScene("b");
    auto c = loggedScene("c");
    d.replaceScene(b);
    d.replaceScene(c);  // the later replacement wins; b never enters
    EXPECT_EQ(d.getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());

    d.runFrame(1.0 / 60);
    // The old scene has both exited and been cleaned up before the new one enters, so the two
    // never run at once.
    EXPECT_EQ(events, (std::vector<std::string>{"a:enter", "a:exit", "a:cleanup", "c:enter"}));
    EXPECT_EQ(d.getRunningScene(), c);
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(aTimer, 1);  // the old scene ran this frame's scheduler pass, then left
    d.runFrame(1.0 / 60);
    EXPECT_EQ(aTimer, 1);

    // Replacing with the running scene changes nothing.
    d.replaceScene(c);
    d.runFrame(1.0 / 60);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_TRUE(c->isRunning());
}

// The director purges again in TearDown, so purge must also accept that there is no instance.
TEST_F(DirectorTest, PurgeExitsTheRunningScene) {
    Director& d = start();
    d.runWithScene(loggedScene("a"));
    Director::purge();
    EXPECT_EQ(events, (std::vector<std::string>{"a:enter", "a:exit", "a:cleanup"}));
    EXPECT_FALSE(Director::hasInstance());
}

// All queued events are handled in one frame, in queue order. Of six mouse events three reach the
// handler, with rows turned over: 48 - 8 = 40, 48 - 18 = 30 and 48 - 48 = 0.
TEST_F(DirectorTest, MouseAndEscapeReachTheDispatcher) {
    Director& d = start();
    d.runWithScene(Scene::create());
    std::vector<std::string> log;
    auto record = [&](const char* phase, const Touch& t) {
        log.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(t.location.x)) +
                      "," + std::to_string(static_cast<int>(t.location.y)));
    };
    TouchHandler h;
    // Returning true claims the touch; the later moves and the end are then delivered to this
    // handler.
    h.onBegan = [&](const Touch& t) {
        record("began", t);
        return true;
    };
    h.onMoved = [&](const Touch& t) { record("moved", t); };
    h.onEnded = [&](const Touch& t) { record("ended", t); };
    h.onCancelled = [&](const Touch& t) { record("cancelled", t); };
    d.getTouchDispatcher().addHandler(h, 0, true);
    int backs = 0;
    d.getTouchDispatcher().addBackKeyHandler([&] { ++backs; });

    pushMouse(SDL_MOUSEMOTION, 1, 1);                         // no press: no touch
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 8);                    // y down 8 = y up 40
    pushMouse(SDL_MOUSEBUTTONDOWN, 11, 9, SDL_BUTTON_RIGHT);  // not a second touch
    pushMouse(SDL_MOUSEMOTION, 20, 18);
    pushMouse(SDL_MOUSEBUTTONUP, 21, 48);
    pushMouse(SDL_MOUSEMOTION, 30, 30);  // released: no touch
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    key.key.repeat = 1;  // auto-repeat is not another press
    push(key);
    d.runFrame(1.0 / 60);

    EXPECT_EQ(log, (std::vector<std::string>{"began 10,40", "moved 20,30", "ended 21,0"}));
    EXPECT_EQ(backs, 1);

    // Injected input takes the same path.
    d.injectTouch(TouchPhase::Began, 5, 6);
    d.injectTouch(TouchPhase::Ended, 5, 6);
    d.injectBackKey();
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "began 5,6");
    EXPECT_EQ(backs, 2);
}

// Seven events give three log entries, as the director remembers whether it is in the background
// and acts only on a change. The open touch is cancelled before the background handler runs, so
// that handler finds no press in progress.
TEST_F(DirectorTest, MinimiseAndRestoreNotifyOncePerChange) {
    Director& d = start();
    d.runWithScene(Scene::create());
    std::vector<std::string> log;
    d.setLifecycleHandlers([&] { log.push_back("background"); },
                           [&] { log.push_back("foreground"); });
    TouchHandler h;
    h.onBegan = [](const Touch&) { return true; };
    h.onCancelled = [&](const Touch&) { log.push_back("cancelled"); };
    d.getTouchDispatcher().addHandler(h, 0, true);

    pushWindow(SDL_WINDOWEVENT_RESTORED);  // not in the background: nothing
    pushMouse(SDL_MOUSEBUTTONDOWN, 3, 3);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushMouse(SDL_MOUSEBUTTONUP, 3, 3);  // the press was cancelled already
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    d.runFrame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled", "background", "foreground"}));
}

}  // namespace
}  // namespace platform

namespace platform {

// What wants a frame and what may sleep: a still scene sleeps until its next
// timer; a change, a running action (on a hidden node only one with a
// callback) or a per-frame update wants the next frame.
TEST(DirectorIdleTest, ASceneSleepsUntilItsNextTimerUnlessSomethingWantsAFrame) {
    // Without a fixture the start and the purge at the end are this test's own job.
    ASSERT_TRUE(support::startHeadlessDirector(640, 480));
    Director& d = Director::getInstance();
    auto scene = Scene::create();
    auto node = Node::create();
    scene->addChild(node);
    d.runWithScene(scene);
    // Lets the drawing caused by entering the scene finish, so the count taken next is that of a
    // scene at rest.
    support::runFrames(2);
    const long drawn = d.getDrawnFrameCount();
    support::runFrames(3);
    EXPECT_EQ(d.getDrawnFrameCount(), drawn) << "a still scene is not drawn again";

    node->scheduleOnce([](double) {}, 0.5);
    // idleSeconds gives the time the loop may sleep: 0.5 s to the only timer. Each frame run below
    // takes 1/60 s off it, and 0 means the next frame is wanted now.
    EXPECT_NEAR(d.idleSeconds(), 0.5, 1e-9);
    node->setPosition(10, 10);
    EXPECT_EQ(d.idleSeconds(), 0) << "a change is drawn on the next frame";
    support::runFrames(1);
    EXPECT_EQ(d.getDrawnFrameCount(), drawn + 1);
    EXPECT_NEAR(d.idleSeconds(), 0.5 - 1.0 / 60, 1e-9);

    // Hidden, a node's changes are not drawn.
    node->setVisible(false);
    // Hiding the node is itself a visible change, so one frame must draw it before the scene is
    // still again; the timer then has 0.5 - 2/60 s left.
    support::runFrames(1);
    node->setPosition(20, 20);
    EXPECT_NEAR(d.idleSeconds(), 0.5 - 2.0 / 60, 1e-9);

    // An action that only moves a hidden node lets the loop sleep; the next
    // frame steps it by the time slept. One that calls back does not.
    node->runAction(MoveBy::create(1, Vec2(5, 0)));
    EXPECT_NEAR(d.idleSeconds(), 0.5 - 2.0 / 60, 1e-9) << "a hidden node's move waits";
    // The callback is a full second away, behind the delay, yet its presence in the sequence is
    // enough to keep the frames coming.
    node->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([] {})));
    EXPECT_EQ(d.idleSeconds(), 0) << "a callback comes on its frame";
    node->stopAllActions();
    node->setVisible(true);
    // Draws the node's return to view; otherwise that pending change would give 0 by itself and
    // the next check would prove nothing about the action.
    support::runFrames(1);
    node->runAction(MoveBy::create(1, Vec2(5, 0)));
    EXPECT_EQ(d.idleSeconds(), 0) << "a shown node's action steps every frame";
    node->stopAllActions();
    node->scheduleUpdate();
    EXPECT_EQ(d.idleSeconds(), 0) << "a per-frame update runs every frame";
    node->unscheduleUpdate();
    node.reset();
    scene.reset();
    Director::purge();
}

}  // namespace platform
