#pragma once
// Scene switching, search paths and the app's background/foreground handling.
//
// The scenes themselves live in higher layers; the wiring hands Helper the
// functions that make them, so this layer never includes them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CommonBridge.h"
#include "engine/core/GameConst.h"
#include "engine/services/HelperSound.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Texture.h"

namespace Helper {

struct SceneProviders {
    std::function<platform::Scene::Ptr()> startScene;
    std::function<platform::Scene::Ptr()> loadingScene;
    // Creates the map scene on first use and returns it.
    std::function<platform::Scene::Ptr()> mapScene;
    // Creates the level scene on first use, loads the level into it and returns it.
    std::function<platform::Scene::Ptr(int level)> gameScene;
    // Used instead of gameScene when both are set: the level scene made on
    // first use, and the loading of a level into it. Helper then names the
    // level scene in front before the level loads, as the loading code may ask.
    // A level that loadLevel refuses (false) does not take the screen: the
    // player stays on, or returns to, the map.
    std::function<platform::Scene::Ptr()> levelScene;
    std::function<bool(const platform::Scene::Ptr& scene, int level)> loadLevel;
};

void setSceneProviders(SceneProviders providers);
// The providers set last (the wiring checks them).
const SceneProviders& sceneProviders();

// The play scene in front: the map or the level scene (unchanged by the start scene).
platform::Scene::Ptr RunningInstance();

extern double enterTime;
extern platform::PixelFormat defaultPixelFormat;

void enterStartScene();
bool isJustEnter();
void enterLoadingScene();
void enterMapScene();
void enterGameScene(int level);

// Adds root, root+"hd", root+"scene", root+"data", root+"music": each at the head
// in turn (so they end up reversed in front) or each at the tail. A root added
// again is moved there, never listed twice. The shipped (empty) root is the
// exception: its first entry is the same text as the platform's own entry,
// which keeps its own place.
void addSearchPath(const std::string& root, bool fromHead = false);
void removeSearchPath(const std::string& root);

// An editor build (`isEditor`) hosts the map and level screens in one host
// scene instead of replacing the running scene: the host is handed the play
// scene whose screen it takes in. The composition fills it; the player build
// never reaches it.
void setEditorHost(std::function<void(const platform::Scene::Ptr& scene)> host);
bool hasEditorHost();

// Going to the background flushes the saved data, pauses the music and every
// effect; coming back asks for the advertising configuration, hides the
// Android loading picture and resumes the music if its switch is on (paused
// effects stay paused).
void enterBackground();
void enterForeground();
// The advertising layer sits above the engine: the wiring hands in its
// configuration request, which coming back to the foreground calls.
void setForegroundAdRequest(std::function<void()> request);
bool hasForegroundAdRequest();

// The bridge class of the app's activity.
inline constexpr const char* PACKAGE = Common::kAppActivityClass;

// White for the aiming dots and the development aids; light grey for the level
// scene's background.
inline constexpr platform::Color3B COLOR_WHITE{255, 255, 255};
inline constexpr platform::Color3B COLOR_LIGHT_GREY{220, 220, 220};

// --- resources ---
// Caches "white.png" and the shared atlases (the loading scene, when made).
void cacheResource();
// The map atlases and the map's frame animations (once, before the first map).
void loadingMapResource();
// The frame-animation loader: loads a named animation file once so animated
// sprites can be made from it later. The wiring sets it.
void setAnimationLoader(std::function<void(const std::string& file)> loader);
bool hasAnimationLoader();
// The frame-animation files of the map, in loading order.
const std::vector<std::string>& mapAnimationFiles();

// --- small helpers ---
std::string formatSecondToMinuteString(double seconds);  // "mm:ss"
// The desktop scale.
extern double SCALE;
double getScale();  // sets SCALE to 0.5 and returns it
void scaleObject(const platform::Node::Ptr& node);

// Frame rate and its factor.
extern int fps;
extern double fpsscale;
// Sets fps, fpsscale = max(55 / fps, 1) and the director's frame interval; a
// rate of 0 or less is refused (logged).
void changeFPS(int rate);

// The store key, made on first use from the build's six key numbers. A secret:
// never log or print it.
const std::string& AES_KEY();
// The store cipher with AES_KEY; null only when the crypto library fails.
std::optional<std::string> encryptString(std::string_view text);
std::optional<std::string> decryptString(std::string_view text);

}  // namespace Helper
