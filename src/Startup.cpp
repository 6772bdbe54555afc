#include "Startup.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "Composition.h"
#include "engine/core/Common.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/EventCenter.h"
#include "engine/core/Globals.h"
#include "engine/core/Trackback.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/sound/SoundManager.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/LineNode.h"
#include "level/TouchReplay.h"
#include "online/ad/AdUtil.h"
#include "platform/Director.h"
#include "platform/Fault.h"
#include "platform/FileUtils.h"
#include "platform/HostScreen.h"
#include "platform/Random.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpFrameHook.h"
#include "progression/start/LoadingScene.h"

namespace Startup {

namespace {

std::string defaultDataRoot() {
    std::string base = "./";
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return base + "res";
}

void configurePlatform(const DesktopOptions& options) {
    auto& files = platform::FileUtils::getInstance();
    files.setDataRoot(options.dataRoot.empty() ? defaultDataRoot() : options.dataRoot);
    files.resetSearchPaths();
    if (!options.writableDir.empty()) {
        files.setWritablePath(options.writableDir);
    }
    // Filled on the main thread before the HTTP worker can ask for it.
    files.getWritablePath();
    Common::setNetworkOverride(options.online);
}

// Everything after the settings and flags, run under the top-level fault
// handler.
void startServices(const DesktopOptions& options) {
    auto& director = platform::Director::getInstance();

    // The helper modules, reports, the loading scene and advertising: every
    // seam between the layers is filled in one place, and one left unset is
    // logged.
    Composition::wire();
    Composition::checkRequiredSeams();

    // Core services.
    Helper::defaultPixelFormat = platform::PixelFormat::RGBA4444;
    director.getTextureCache().setDefaultPixelFormat(Helper::defaultPixelFormat);
    EventCenter::init();
    SoundManager::init();
    unsigned long long seed =
        options.seed ? *options.seed : seedFromTime(static_cast<long long>(std::time(nullptr)));
    platform::seedRandom(seed);
    addStartupSearchPaths();

    // The engine's coordinates equal the window's; layouts scale from 1080 x 1920.
    platform::Size win = director.getWinSize();
    DeviceScreen::width = win.width;
    DeviceScreen::height = win.height;
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
    // A window that draws every picture at half its design size or less
    // (540 x 960 and smaller) loads the half-size picture set.
    director.getTextureCache().setHalfSizePictures(
        std::max(UiLayoutParser::XScale, UiLayoutParser::YScale) <= 0.5);
    // Layout records of the widget kinds are made as their classes from here on.
    WidgetFactories::registerAll();
    LineNode::registerLayoutKind();

    BUBBLE_SPEED = DeviceScreen::height / 1280.0 * 1600.0;

    // Minimising and restoring the window are the app's background and foreground.
    director.setLifecycleHandlers(Helper::enterBackground, Helper::enterForeground);
    // The desktop build keeps what was played when the window closes.
    director.setQuitHandler([] { DataHelper::flush(); });

    AdUtil::requestConfiguration();

    // The loading scene's work: the scene modules are linked in, so only the
    // entry of the start scene remains.
    if (options.level) {
        // --level: the loading scene's work enters that level instead.
        const int level = *options.level;
        LoadingScene::setLoadingCallback([level] {
            Helper::cacheResource();
            Helper::enterGameScene(level);
        });
    } else {
        LoadingScene::setLoadingCallback([] { Helper::enterStartScene(); });
    }
    if (!options.replay.empty()) {
        TouchReplay::install(options.replay);
    }

    director.runWithScene(LoadingScene::getScene());
}

}  // namespace

unsigned long long seedFromTime(long long seconds) {
    std::string text = std::to_string(seconds);
    std::reverse(text.begin(), text.end());
    text = text.substr(0, 9);
    unsigned long long seed = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;  // a clock before the epoch: the reversed minus sign ends the number
        }
        seed = seed * 10 + static_cast<unsigned long long>(c - '0');
    }
    return seed;
}

void addStartupSearchPaths() {
    if (auto package = DataHelper::getSearchPath()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(*package, ec)) {
            // Removed by hand or by a cleaner: the shipped data serves again.
            xlog("Startup: the level package directory " + *package + " is gone; it is forgotten");
            DataHelper::setSearchPath(std::nullopt);
        } else if (!package->empty() && package->back() == '/') {
            Helper::addSearchPath(*package, true);
        }
    }
    Helper::addSearchPath("", false);
}

bool start(const DesktopOptions& options) {
    // The engine layer is linked in; the fault handler takes over every fault
    // that escapes a platform callback.
    Trackback::install();
    configurePlatform(options);

    platform::DirectorOptions d;
    d.width = options.width;
    d.height = options.height;
    d.headless = options.headless;
    d.fixedStep = options.fixedStep;
    d.maxFrames = options.frames;
    d.screenshotPath = options.screenshot;
    d.renderer = options.renderer;
    auto& director = platform::Director::getInstance();
    director.setSkipUnchangedFrames(!options.drawEveryFrame);
    if (!director.init(d)) {
        xlog("Startup: the window could not be opened");
        return false;
    }
    // Completed HTTP requests are delivered at the start of each frame.
    platform::installHttpFrameHook();
    // The screen as the host reports it, until step 5 sets the window's size.
    const platform::HostScreenSize host = platform::hostScreenSize();
    DeviceScreen::load(host.width, host.height);

    // The settings are read on first use; the desktop build has no remote
    // debugger. Then the flags.
    isPlayer = true;
    isEditor = false;
    RELEASE = true;
    BUBBLE_SPEED = 0;

    // The services start under the fault handler: a fault ends start-up where it happened.
    platform::guardCall([&] { startServices(options); });
    return true;
}

int run(const DesktopOptions& options) {
    if (!start(options)) {
        return 1;
    }
    auto& director = platform::Director::getInstance();
    if (!options.dumpLayout.empty()) {
        // The atlases the layouts name, then the layout itself; no frame runs.
        Helper::cacheResource();
        bool ok = UiLayoutParser::dumpLayout(options.dumpLayout);
        platform::HttpClient::purge();
        platform::Director::purge();
        return ok ? 0 : 1;
    }
    if (!director.getRunningScene()) {
        // Start-up faulted before the first scene: show an empty one rather than nothing.
        director.runWithScene(platform::Scene::create());
    }
    int code = director.mainLoop();
    platform::HttpClient::purge();
    platform::Director::purge();
    return code;
}

}  // namespace Startup
