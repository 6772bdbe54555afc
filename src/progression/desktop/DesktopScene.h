#pragma once
// The host scene of a desktop editor build: one opaque, near-black layer that
// holds the current screen layer (the world map at first) and swaps it for
// another in place. The player build never creates it: Helper hands screens
// to it only when `isEditor` is set.

#include "platform/Node.h"
#include "platform/Scene.h"

class DesktopScene {
public:
    // The host layer, filled with Const::BACKGROUND_COLOR and kept; made on
    // first use with the world map as its screen, centred on it.
    static platform::LayerColor::Ptr instance;
    // The scene holding the host layer, made once.
    static platform::Scene::Ptr SceneInstance;

    // The host scene, made on the first call.
    static platform::Scene::Ptr create();
    // Detaches the current screen from `layer` without cleanup (it stays
    // alive), gives `scene` the position the current one had, and hosts
    // `scene` in `layer` instead.
    static void replaceScene(const platform::Node::Ptr& layer, const platform::Node::Ptr& scene);
    // The back key does nothing in the host.
    static void backPressed(const platform::Node::Ptr& layer);

    // The screen layer now hosted.
    static platform::Node::Ptr current();
    // Helper's editor branch: hosts the map or level layer of a play scene
    // and brings the host scene to the front.
    static void host(const platform::Scene::Ptr& playScene);

    // Tests: drop the host scene and its layer.
    static void purge();

private:
    static const platform::LayerColor::Ptr& hostLayer();
    static platform::Node::Ptr current_;
};
