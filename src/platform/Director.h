#pragma once
// The director runs the frame loop and owns the running scene and the shared
// services of the scene graph (scheduler, touch dispatcher, notification
// centre, action manager, animation cache, texture cache, renderer).
//
// One frame: SDL events and touches, frame-start hooks (completed HTTP
// requests are delivered there), scheduler, actions, draw. 60 frames a second;
// with fixedStep every frame advances exactly 1/60 s.
//
// A frame in which nothing visible changed (SceneChanges) is neither drawn nor
// presented. In a window the loop then sleeps on the event queue while
// nothing is due: no per-frame update, action or frame hook wants the next
// frame, until the scheduler's next timed entry or the next input, whichever
// comes first. The step after such a sleep is the time slept, so timers keep
// their exact times.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ActionManager.h"
#include "platform/AnimationCache.h"
#include "platform/NotificationCenter.h"
#include "platform/Renderer.h"
#include "platform/RendererChoice.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Texture.h"
#include "platform/TouchDispatcher.h"

union SDL_Event;

namespace platform {

struct DirectorOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    bool fixedStep = false;
    long maxFrames = -1;         // quit after this many frames; -1 runs until closed
    std::string screenshotPath;  // saved from the last frame when set
    std::string title = "Hexpop";
    RendererMode renderer = RendererMode::Auto;  // for a window; headless draws in software
};

class Director {
public:
    static Director& getInstance();
    // Tears the instance down (tests; the end of main): the running scene exits
    // and is cleaned up, then the window closes.
    static void purge();
    // True while an instance exists (nodes dying after purge must not make a new one).
    static bool hasInstance();

    // Opens the window or the headless target. False on failure (logged).
    bool init(const DirectorOptions& options);
    const DirectorOptions& options() const { return options_; }
    bool isInitialised() const { return initialised_; }

    // The first scene, entered at once; the frame loop starts with mainLoop.
    void runWithScene(const Scene::Ptr& scene);
    // The scene shown from the draw of the current frame on (the swap comes after
    // the scheduler and actions); the old one exits then.
    void replaceScene(const Scene::Ptr& scene);
    Scene::Ptr getRunningScene() const { return running_; }

    Scheduler& getScheduler() { return scheduler_; }
    // Stepped every frame after the scheduler, with the scheduler's time scale.
    ActionManager& getActionManager() { return actions_; }
    // Frame animations by name.
    AnimationCache& getAnimationCache() { return animations_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }
    NotificationCenter& getNotificationCenter() { return notifications_; }
    TextureCache& getTextureCache() { return textures_; }
    Renderer& getRenderer() { return renderer_; }

    Size getWinSize() const { return Size(options_.width, options_.height); }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setClearColor(const Color4B& c) {
        if (!(c == clearColor_)) {
            clearColor_ = c;
            SceneChanges::mark();
        }
    }
    // Frames in which nothing changed are skipped, and the software renderer
    // redraws only what a frame changed (the default); off, every frame is
    // drawn whole (tests compare the two).
    void setSkipUnchangedFrames(bool on) {
        skipUnchanged_ = on;
        renderer_.setRedrawChangedRegionsOnly(on);
    }
    bool skipsUnchangedFrames() const { return skipUnchanged_; }
    // Frames drawn and presented, apart from the frames run.
    long getDrawnFrameCount() const { return renderer_.drawnFrames(); }
    // The next frame is drawn even if nothing changed: its picture is wanted
    // (a screenshot of a frame that would have been skipped).
    void drawNextFrame() { drawNextFrame_ = true; }
    // Seconds a window's loop may sleep after a frame that drew nothing: 0
    // while anything wants the next frame (a per-frame update, an action, a
    // frame hook, a change), else up to the scheduler's next timed entry.
    double idleSeconds() const;

    // Runs until the window closes, end() is called or maxFrames have run.
    // Returns the process exit code.
    int mainLoop();
    // Runs a single frame with the given step (tests drive the loop this way):
    // SDL events, frame-start hooks, scheduler, actions, scene swap, draw, present.
    void runFrame(double dt);
    void end() { quit_ = true; }
    long getFrameCount() const { return frames_; }
    double getTotalTime() const { return totalTime_; }

    // Called at the start of every frame, after input.
    // A hook that needs every frame keeps the loop from sleeping past one; a
    // hook that only delivers what another thread finished passes false and
    // has that thread call wakeUp.
    using FrameHook = std::function<void(double dt)>;
    void addFrameStartHook(FrameHook hook, bool needsEveryFrame = true) {
        frameStartHooks_.push_back(std::move(hook));
        if (needsEveryFrame) {
            ++everyFrameHooks_;
        }
    }
    // Ends the loop's sleep early; safe from any thread.
    static void wakeUp();
    // Called once after the first frame was presented (start-up timing). The
    // loop presents the first scene before its first frame runs.
    void setFirstFrameHook(std::function<void()> hook) { firstFrameHook_ = std::move(hook); }
    // The app's background and foreground notifications (window minimised/restored).
    void setLifecycleHandlers(std::function<void()> onBackground,
                              std::function<void()> onForeground) {
        onBackground_ = std::move(onBackground);
        onForeground_ = std::move(onForeground);
    }
    // Called when the loop ends, before the window closes (the desktop flushes saved data here).
    void setQuitHandler(std::function<void()> onQuit) { onQuit_ = std::move(onQuit); }

    // Input as the SDL events would give it (used by replays and tests).
    void injectTouch(TouchPhase phase, double x, double y) { touches_.dispatch(phase, Vec2(x, y)); }
    void injectBackKey() { touches_.dispatchBackKey(); }
    void enterBackground();
    void enterForeground();

private:
    Director() = default;
    void handleEvent(const SDL_Event& event);
    void pollEvents();
    void swapScene();
    void drawScene();
    void waitForEvents(double seconds);
    // Logs the time of the first presentation and runs the first-frame hook.
    void firstFramePresented();
    // Lets go of the pixels of pictures from files that no frame has shown
    // for a while (TextureCache::releaseIdle).
    void releaseIdlePictures();
    static constexpr double kPictureIdleSeconds = 10;

    DirectorOptions options_;
    bool initialised_ = false;
    Scheduler scheduler_;
    ActionManager actions_;
    AnimationCache animations_;
    TouchDispatcher touches_;
    NotificationCenter notifications_;
    TextureCache textures_;
    Renderer renderer_;
    Scene::Ptr running_;
    Scene::Ptr next_;
    double interval_ = 1.0 / 60.0;
    Color4B clearColor_{0, 0, 0, 255};
    bool quit_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    Vec2 touchLocation_;
    long frames_ = 0;
    double totalTime_ = 0;
    double nextPictureSweep_ = 0;
    bool skipUnchanged_ = true;
    bool drawNextFrame_ = false;  // the next frame is drawn whatever happens
    bool firstPresented_ = false;
    size_t everyFrameHooks_ = 0;
    std::vector<FrameHook> frameStartHooks_;
    std::function<void()> firstFrameHook_;
    std::function<void()> onBackground_, onForeground_, onQuit_;
};

}  // namespace platform
