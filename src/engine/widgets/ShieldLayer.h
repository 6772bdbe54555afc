#pragma once
// One shared full-screen touch barrier: while shown it takes every touch at
// priority -128, swallowing, so only handlers served before it (the buttons
// of the dialog above it, raised to -129) still get touches. The layer is
// made once and kept for the process; at most one screen shows it at a time.

#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/TouchDispatcher.h"

class Button;

class ShieldLayer {
public:
    static constexpr int kPriority = -128;
    static constexpr int kButtonPriority = -129;
    static constexpr int kRisePriority = -408;

    // Makes the window-sized layer (anchor (0, 0)); again does nothing.
    static void init();
    // Null before init.
    static const platform::Layer::Ptr& layer();

    // Adds the layer to `parent` and registers the barrier. Taken from where
    // it was shown before, so it is never registered twice.
    static void addShieldLayer(platform::Node& parent);
    // Unregisters and detaches it (with cleanup); it stays for the next use.
    static void removeShieldLayer();
    static bool isShown();

    // The button takes -129 (effective if it has not been shown yet).
    static void addButtonPriority(Button& button);
    // The button's registered handler moves to -408.
    static void riseButtonPriority(Button& button);

    // Drops the layer and its registration (tests, between directors).
    static void purge();

private:
    struct State {
        platform::Layer::Ptr layer;
        platform::TouchDispatcher::HandlerId handlerId = 0;
    };
    static State& state();
};
