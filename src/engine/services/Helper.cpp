/*
 * Switches between the game's scenes and prepares what they need: search paths, atlases,
 * animations, frame rate and the store cipher. Scenes come from the provider functions, so
 * setSceneProviders has to run before the enter functions can show anything. The map and level
 * paths record their scene for RunningInstance and then go through showPlayScene, which picks the
 * editor host or the director. The other hooks (editor host, advertising request, animation
 * loader) may stay unset, and their callers test them before use.
 */
#include "engine/services/Helper.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iostream>

#include "engine/core/Common.h"
#include "engine/core/CommonCrypto.h"
#include "engine/core/Globals.h"
#include "engine/store/DataHelper.h"
#include "engine/store/StoreKeyParts.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"
#include "platform/audio/AudioEngine.h"

namespace Helper {

double enterTime = 0;
platform::PixelFormat defaultPixelFormat = platform::PixelFormat::RGBA4444;
double SCALE = 0.5;
int fps = 60;
double fpsscale = 1;

namespace {

SceneProviders& providers() {
    static SceneProviders p;
    return p;
}

// Held weakly, so this record does not keep a play scene alive; once the scene is destroyed,
// RunningInstance returns null.
std::weak_ptr<platform::Scene>& runningInstance() {
    static std::weak_ptr<platform::Scene> scene;
    return scene;
}

void show(const platform::Scene::Ptr& scene, const char* which) {
    if (!scene) {
        std::cout << "Helper: no " << which << " scene to enter" << std::endl;
        return;
    }
    auto& director = platform::Director::getInstance();
    // runWithScene starts the director's first scene; once a scene is running, the new one has to
    // replace it.
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

std::function<void(const platform::Scene::Ptr&)>& editorHost() {
    static std::function<void(const platform::Scene::Ptr&)> host;
    return host;
}

// The map and level scenes go to the editor's host scene in an editor build.
void showPlayScene(const platform::Scene::Ptr& scene, const char* which) {
    // A null scene skips the host and falls through to show, which logs it and leaves the screen
    // as it is.
    if (isEditor && scene) {
        if (editorHost()) {
            editorHost()(scene);
            return;
        }
        std::cout << "Helper: no editor host; the " << which << " scene replaces the running one"
                  << std::endl;
    }
    show(scene, which);
}

// The empty first entry stands for the root itself. The names are appended without a separator, so
// a root has to end in its own slash.
const std::array<const char*, 5> kSubDirectories = {"", "hd", "scene", "data", "music"};

std::function<void()>& foregroundAdRequest() {
    static std::function<void()> request;
    return request;
}

std::function<void(const std::string&)>& animationLoader() {
    static std::function<void(const std::string&)> loader;
    return loader;
}

void loadAtlases(std::initializer_list<const char*> atlases) {
    auto& frames = platform::SpriteFrameCache::getInstance();
    for (const char* atlas : atlases) {
        frames.addSpriteFramesWithFile(atlas);
    }
}

}  // namespace

void setSceneProviders(SceneProviders p) {
    providers() = std::move(p);
}

const SceneProviders& sceneProviders() {
    return providers();
}

platform::Scene::Ptr RunningInstance() {
    return runningInstance().lock();
}

void enterStartScene() {
    // Kept in milliseconds, and set even when there is no start scene to show.
    enterTime = platform::wallSeconds() * 1000.0;
    if (providers().startScene) {
        show(providers().startScene(), "start");
    }
}

bool isJustEnter() {
    return platform::wallSeconds() * 1000.0 < enterTime;
}

void enterLoadingScene() {
    if (providers().loadingScene) {
        show(providers().loadingScene(), "loading");
    }
}

void enterMapScene() {
    if (!providers().mapScene) {
        std::cout << "Helper: the map scene is not available" << std::endl;
        return;
    }
    auto scene = providers().mapScene();
    // Recorded before the scene is shown, so code that runs during the switch already gets the new
    // scene from RunningInstance.
    runningInstance() = scene;
    showPlayScene(scene, "map");
}

void enterGameScene(int level) {
    if (providers().levelScene && providers().loadLevel) {
        auto scene = providers().levelScene();
        // Locked into a strong pointer, so the previous play scene stays alive during the loading
        // and can be named again if the level is refused.
        const auto before = runningInstance().lock();
        runningInstance() = scene;
        // A missing level scene takes the same way back as a level that does not load.
        if (scene && providers().loadLevel(scene, level)) {
            showPlayScene(scene, "level");
            return;
        }
        // A broken level never shows: back to the map (or stay on it).
        std::cout << "Helper: level " << level << " could not be loaded; the map stays in front"
                  << std::endl;
        // Undoes the early naming of the level scene. Without a map provider, or when it returns
        // null, this restored scene is the final result.
        runningInstance() = before;
        auto map = providers().mapScene ? providers().mapScene() : nullptr;
        // If another scene is running, the map has to be entered properly; if the map is already
        // running, only the record needs setting and the scene is not replaced by itself.
        if (map && platform::Director::getInstance().getRunningScene() != map) {
            enterMapScene();
        } else if (map) {
            runningInstance() = map;
        }
        return;
    }
    if (!providers().gameScene) {
        std::cout << "Helper: the level scene is not available" << std::endl;
        return;
    }
    auto scene = providers().gameScene(level);
    runningInstance() = scene;
    showPlayScene(scene, "level");
}

void addSearchPath(const std::string& root, bool fromHead) {
    auto& files = platform::FileUtils::getInstance();
    for (const char* sub : kSubDirectories) {
        // Removing the old entry first is what moves a root that is added again. With fromHead and
        // root "pkg/", the five entries end up as pkg/music, pkg/data, pkg/scene, pkg/hd, pkg/.
        if (!root.empty()) {
            files.removeSearchPath(root + sub);
        }
        files.addSearchPath(root + sub, fromHead);
    }
}

void setEditorHost(std::function<void(const platform::Scene::Ptr& scene)> host) {
    editorHost() = std::move(host);
}

bool hasEditorHost() {
    return static_cast<bool>(editorHost());
}

void removeSearchPath(const std::string& root) {
    auto& files = platform::FileUtils::getInstance();
    for (const char* sub : kSubDirectories) {
        files.removeSearchPath(root + sub);
    }
}

// Saved data is flushed first, before any sound is touched, since the system may end an app that
// is in the background.
void enterBackground() {
    std::cout << "Helper: entering the background" << std::endl;
    DataHelper::flush();
    pauseBackgroundMusic();
    platform::AudioEngine::getInstance().pauseAllEffects();
}

void enterForeground() {
    std::cout << "Helper: back in the foreground" << std::endl;
    if (foregroundAdRequest()) {
        foregroundAdRequest()();
    }
    Common::showLoadingBackground(false);
    // The switch is tested here because resumeBackgroundMusic itself ignores it.
    if (isMusicEnable()) {
        resumeBackgroundMusic();
    }
}

void setForegroundAdRequest(std::function<void()> request) {
    foregroundAdRequest() = std::move(request);
}

bool hasForegroundAdRequest() {
    return static_cast<bool>(foregroundAdRequest());
}

void cacheResource() {
    auto& textures = platform::Director::getInstance().getTextureCache();
    textures.addImage("white.png");
    loadAtlases({"UI1.plist", "UI2.plist"});
    // The default format counts for textures loaded after it is set, so the order of these calls
    // matters: the next three atlases get 8 bits a channel, and the last call restores the usual
    // format for everything loaded later.
    textures.setDefaultPixelFormat(platform::PixelFormat::RGBA8888);
    loadAtlases({"bubbles.plist", "UI_new1.plist", "UI_new2.plist"});
    textures.setDefaultPixelFormat(defaultPixelFormat);
}

const std::vector<std::string>& mapAnimationFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names = {"10001.json", "10002.json", "10003.json",
                                          "10007.json", "10008.json", "10009.json"};
        // The number is appended to "1000", so 10 gives "100010.json" and 23 gives "100023.json".
        // With the six names above, the list has 20 files.
        for (int n = 10; n <= 23; ++n) {
            names.push_back("1000" + std::to_string(n) + ".json");
        }
        return names;
    }();
    return files;
}

void loadingMapResource() {
    auto& textures = platform::Director::getInstance().getTextureCache();
    // The map atlases are loaded without an alpha channel. The default is restored before the
    // loader check, so the early return cannot leave RGB888 in force.
    textures.setDefaultPixelFormat(platform::PixelFormat::RGB888);
    loadAtlases({"ditu1.plist", "ditu2.plist", "ditu3.plist", "ditu4.plist", "ditu5.plist",
                 "ditu6.plist", "ditu7.plist", "ditu8.plist"});
    textures.setDefaultPixelFormat(defaultPixelFormat);
    if (!animationLoader()) {
        std::cout << "Helper: no animation loader, the map animations are not loaded" << std::endl;
        return;
    }
    for (const std::string& file : mapAnimationFiles()) {
        animationLoader()(file);
    }
}

void setAnimationLoader(std::function<void(const std::string& file)> loader) {
    animationLoader() = std::move(loader);
}

bool hasAnimationLoader() {
    return static_cast<bool>(animationLoader());
}

std::string formatSecondToMinuteString(double seconds) {
    return Common::formatSecondToMinuteString(seconds);
}

// Each call writes SCALE again and so discards a value set elsewhere; scaleObject uses SCALE as it
// stands.
double getScale() {
    SCALE = 0.5;
    return SCALE;
}

void scaleObject(const platform::Node::Ptr& node) {
    if (node) {
        node->setScale(SCALE);
    }
}

void changeFPS(int rate) {
    if (rate <= 0) {
        std::cout << "Helper: refused frame rate " << rate << std::endl;
        return;
    }
    fps = rate;
    // At 60 frames a second 55 / 60 is below 1, so the factor stays 1; at 30 it is about 1.83. The
    // refusal of rates of 0 or less above also protects both divisions.
    fpsscale = std::max(55.0 / rate, 1.0);
    platform::Director::getInstance().setAnimationInterval(1.0 / rate);
}

// Made once and then shared by encryptString and decryptString, so both always work with the same
// key.
const std::string& AES_KEY() {
    static const std::string key = Common::makeCryptoKey(StoreKeyParts::kParts);
    return key;
}

std::optional<std::string> encryptString(std::string_view text) {
    return Common::Encrypt(text, AES_KEY());
}

std::optional<std::string> decryptString(std::string_view text) {
    return Common::Decrypt(text, AES_KEY());
}

}  // namespace Helper
