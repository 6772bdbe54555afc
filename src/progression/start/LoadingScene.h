#pragma once
// The loading scene: shows the loading picture and runs one stored piece of
// work on the frame after it comes to the front. Every change to a screen that
// needs heavy loading goes through it.

#include <functional>
#include <memory>

#include "engine/widgets/LayerExtend.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"

class LoadingScene : public LayerExtend {
public:
    using Ptr = std::shared_ptr<LoadingScene>;
    static constexpr const char* kLayoutFile = "LoadingScene.json";
    static constexpr const char* kAtlas = "Loading.plist";

    // Stores the work to run; a later call before the scene runs replaces it.
    static void setLoadingCallback(std::function<void()> cb);
    static bool hasLoadingCallback();
    // The single loading layer, built on the first call: the shared atlases,
    // the loading atlas and the loading layout.
    static Ptr create();
    // The retained scene holding the loading layer, built on the first call.
    static platform::Scene::Ptr getScene();
    // Runs the stored work once and forgets it.
    static void executeCallback();
    // Drops the single instance (tests).
    static void purge();

    void onEnter() override;

private:
    static std::function<void()> callback;
    static platform::ScheduleHandle scriptScheduleEntry;
    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;
};
