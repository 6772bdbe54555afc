#pragma once
// The start screen's hooks, shared by its files.

#include "progression/start/StartSceneHooks.h"

namespace StartSceneHooksStore {

inline StartSceneHooks& get() {
    static StartSceneHooks hooks;
    return hooks;
}

}  // namespace StartSceneHooksStore
