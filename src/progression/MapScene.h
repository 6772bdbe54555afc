#pragma once
// The world map. Built on the first entry and kept for the life of the
// process; every entry runs the entry sequence again.

#include <functional>
#include <memory>
#include <optional>

#include "platform/Scene.h"

class MapScene : public platform::Layer {
public:
    using Ptr = std::shared_ptr<MapScene>;

    static Ptr create();
    static platform::Scene::Ptr getScene();
    static Ptr getInstance() { return instance; }
    static void purge();

    // The advertising side sits above this layer: start-up hands in what an
    // entry asks of it (hide the banner, request the configuration).
    static void setAdvertisingHooks(std::function<void()> hideBanner,
                                    std::function<void()> requestConfiguration);

    // The next entry opens the start dialog of `level` (the complete
    // dialog's Next stores the next level here before it enters the map).
    void playNewLevel(int level) { newlevel = level; }

    void onEnter() override;

private:
    std::optional<int> newlevel;

    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;
};
