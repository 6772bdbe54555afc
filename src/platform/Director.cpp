#include "platform/Director.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/BMFontConfiguration.h"
#include "platform/Clock.h"
#include "platform/Fault.h"
#include "platform/LogSink.h"
#include "platform/PictureDecoder.h"
#include "platform/SpriteFrameCache.h"

namespace platform {

namespace {

Director* instance = nullptr;

constexpr double kFixedStep = 1.0 / 60.0;
// A frame after a stall (debugger, dragged window) must not throw the game far ahead.
constexpr double kMaxStep = 0.1;
// The longest sleep of an idle loop with no timer due at all.
constexpr double kMaxIdleWait = 1.0;

// The SDL event that ends an idle sleep early; 0 while no event queue runs.
std::atomic<uint32_t> wakeEventType{0};

}  // namespace

Director& Director::getInstance() {
    if (instance == nullptr) {
        instance = new Director();
    }
    return *instance;
}

bool Director::hasInstance() {
    return instance != nullptr;
}

void Director::purge() {
    Director* d = instance;
    if (d == nullptr) {
        return;
    }
    // The scene leaves while the director still exists, so its handlers may use it.
    if (Scene::Ptr scene = d->running_; scene && scene->isRunning()) {
        scene->onExit();
        scene->cleanup();
    }
    d->next_.reset();
    d->running_.reset();
    d->textures_.removeAll();
    // Pictures still queued for decoding are not wanted any more.
    PictureDecoder::shared().shutdown();
    // Cached frames and font pages hold textures of the renderer that closes below.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    BMFontConfiguration::purgeCache();
    d->animations_.removeAllAnimations();
    d->scheduler_.clear();
    d->actions_.clear();
    d->touches_.clear();
    d->notifications_.removeAllObservers();
    // From here on nodes dying elsewhere leave the (gone) director alone.
    instance = nullptr;
    wakeEventType = 0;
    d->renderer_.shutdown();
    delete d;
}

bool Director::init(const DirectorOptions& options) {
    options_ = options;
#if defined(__GLIBC__)
    // Pictures and textures are large buffers freed on other threads than
    // those that made them. With a fixed threshold glibc maps each on its own
    // and gives it back when freed, instead of raising the threshold and
    // keeping freed pictures in its heaps.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Textures of an earlier renderer are dead once it is replaced.
    textures_.removeAll();
    initialised_ = renderer_.init(options.width, options.height, options.headless, options.title,
                                  options.renderer);
    if (initialised_) {
        const uint32_t type = SDL_RegisterEvents(1);
        wakeEventType = type == static_cast<uint32_t>(-1) ? 0 : type;
    }
    // The new target holds nothing yet.
    SceneChanges::mark();
    return initialised_;
}

void Director::runWithScene(const Scene::Ptr& scene) {
    if (!scene) {
        logFormat("Director: runWithScene without a scene");
        return;
    }
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    running_->onEnter();
}

void Director::replaceScene(const Scene::Ptr& scene) {
    if (!scene) {
        logFormat("Director: replaceScene without a scene");
        return;
    }
    if (!running_) {
        runWithScene(scene);
        return;
    }
    if (scene == running_) {
        // Exiting and cleaning up the scene would stop its own timers for good.
        next_.reset();
        return;
    }
    next_ = scene;
}

void Director::swapScene() {
    if (!next_) {
        return;
    }
    Scene::Ptr incoming = std::move(next_);
    next_.reset();
    if (Scene::Ptr old = running_) {
        old->onExit();
        old->cleanup();
    }
    running_ = incoming;
    running_->onEnter();
    SceneChanges::mark();
}

void Director::enterBackground() {
    if (inBackground_) {
        return;
    }
    inBackground_ = true;
    if (mouseDown_) {
        // A press cannot finish while the window is away.
        mouseDown_ = false;
        touches_.dispatch(TouchPhase::Cancelled, touchLocation_);
    }
    if (onBackground_) {
        guardCall(onBackground_);
    }
}

void Director::enterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    if (onForeground_) {
        guardCall(onForeground_);
    }
}

void Director::handleEvent(const SDL_Event& event) {
    // SDL's window pixels are y down; the game's points are y up.
    auto toPoint = [this](int x, int y) {
        return Vec2(x, static_cast<double>(options_.height) - y);
    };
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                touches_.dispatchBackKey();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The left button is the one touch; other buttons would start a second one.
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                touchLocation_ = toPoint(event.button.x, event.button.y);
                touches_.dispatch(TouchPhase::Began, touchLocation_);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) {
                touchLocation_ = toPoint(event.motion.x, event.motion.y);
                touches_.dispatch(TouchPhase::Moved, touchLocation_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touchLocation_ = toPoint(event.button.x, event.button.y);
                touches_.dispatch(TouchPhase::Ended, touchLocation_);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                enterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                enterForeground();
            }
            // The window's pixels may be gone or stale: the next frame draws them anew.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SceneChanges::mark();
                    renderer_.invalidate();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void Director::pollEvents() {
    if (!initialised_) {
        return;  // SDL's event queue is not running
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
}

void Director::drawScene() {
    if (renderer_.sdl() == nullptr) {
        return;
    }
    renderer_.beginFrame(clearColor_);
    if (Scene::Ptr scene = running_) {
        scene->visit(renderer_, AffineTransform::identity(), 1.0);
    }
    renderer_.endFrame();
}

void Director::runFrame(double dt) {
    pollEvents();
    // Hooks added by a hook first run on the next frame.
    const size_t hookCount = frameStartHooks_.size();
    for (size_t i = 0; i < hookCount && i < frameStartHooks_.size(); ++i) {
        FrameHook hook = frameStartHooks_[i];
        guardCall([&] { hook(dt); });
    }
    scheduler_.update(dt);
    actions_.update(dt * scheduler_.getTimeScale());
    // A scene asked for during this frame is shown by this frame's draw, and
    // timers it starts on entering first fire on the next frame.
    swapScene();
    const bool changed = SceneChanges::take();
    if (changed || !skipUnchanged_ || drawNextFrame_) {
        drawNextFrame_ = false;
        drawScene();
    } else {
        renderer_.skipFrame();
    }
    ++frames_;
    totalTime_ += dt;
    releaseIdlePictures();
    if (renderer_.drawnFrames() > 0) {
        firstFramePresented();
    }
}

void Director::releaseIdlePictures() {
    // Once a second of game time is plenty for pictures left for seconds.
    if (totalTime_ < nextPictureSweep_) {
        return;
    }
    nextPictureSweep_ = totalTime_ + 1.0;
    const std::vector<uint64_t> shown = renderer_.texturesShown();
    textures_.releaseIdle(
        [&](uint64_t id) { return std::binary_search(shown.begin(), shown.end(), id); }, totalTime_,
        kPictureIdleSeconds);
}

void Director::firstFramePresented() {
    if (firstPresented_) {
        return;
    }
    firstPresented_ = true;
    // Start-up timing (bench_startup) reads this clock against its own.
    logFormat("Director: first frame presented at monotonic %.6f s", monotonicSeconds());
    if (firstFrameHook_) {
        std::function<void()> hook = std::move(firstFrameHook_);
        firstFrameHook_ = nullptr;
        guardCall(hook);
    }
}

double Director::idleSeconds() const {
    if (everyFrameHooks_ > 0 || next_ || SceneChanges::pending() || scheduler_.hasActiveUpdates() ||
        actions_.hasActiveActions()) {
        return 0;
    }
    return std::min(scheduler_.secondsUntilNextEntry().value_or(kMaxIdleWait), kMaxIdleWait);
}

void Director::waitForEvents(double seconds) {
    if (seconds <= 0) {
        return;
    }
    // Rounded up: waking a hair before a timer is due would cost it a frame.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    // Input, a window event or wakeUp ends the wait; the event stays queued
    // for the next frame.
    SDL_WaitEventTimeout(nullptr, ms);
}

void Director::wakeUp() {
    const uint32_t type = wakeEventType.load();
    if (type == 0) {
        return;
    }
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

int Director::mainLoop() {
    if (!initialised_) {
        logFormat("Director: mainLoop before a successful init");
        return 1;
    }
    renderer_.setKeepLastFrame(!options_.screenshotPath.empty());
    // The first scene is shown before the first frame runs its timers: the
    // loading scene is on screen when its work runs, on the frame after.
    if (running_ && frames_ == 0 && renderer_.drawnFrames() == 0) {
        SceneChanges::take();
        drawScene();
        firstFramePresented();
    }
    double last = monotonicSeconds();
    bool first = true;
    // A planned sleep is frame time that passed, not a stall to cut short.
    double longestStep = kMaxStep;
    while (!quit_ && (options_.maxFrames < 0 || frames_ < options_.maxFrames)) {
        const double start = monotonicSeconds();
        double dt = kFixedStep;
        if (!options_.fixedStep) {
            dt = first ? interval_ : std::clamp(start - last, 0.0, longestStep);
        }
        last = start;
        first = false;
        // The screenshot shows the last frame as drawn, skipped or not.
        if (!options_.screenshotPath.empty() && frames_ + 1 == options_.maxFrames) {
            drawNextFrame();
        }
        const long drawnBefore = renderer_.drawnFrames();
        runFrame(dt);
        longestStep = kMaxStep;
        if (!renderer_.isHeadless()) {
            const double spent = monotonicSeconds() - start;
            // A fixed step is game time by frames: sleeping longer would slow the game.
            const double idle =
                !options_.fixedStep && renderer_.drawnFrames() == drawnBefore ? idleSeconds() : 0;
            if (idle > interval_) {
                longestStep = std::max(kMaxStep, idle + interval_);
                waitForEvents(idle - spent);
            } else if (spent < interval_) {
                SDL_Delay(static_cast<uint32_t>((interval_ - spent) * 1000.0));
            }
        }
    }
    // Frames drawn against frames run tell what the skipping saved.
    logFormat("Director: %ld frames run, %ld drawn, %ld of them by regions", frames_,
              renderer_.drawnFrames(), renderer_.regionFrames());
    int code = 0;
    if (!options_.screenshotPath.empty() && !renderer_.saveScreenshot(options_.screenshotPath)) {
        code = 1;
    }
    if (onQuit_) {
        guardCall(onQuit_);
    }
    quit_ = false;
    return code;
}

}  // namespace platform
