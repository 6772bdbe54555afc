#pragma once

#include "SpriteAtlas.h"

namespace picgen {

// The loading and title screens: backdrop, logo, buttons with their words,
// the busy spinner. Names start with "start_" so they never clash with the
// frames of the other atlases in the shared frame cache.
AtlasDef loadingAtlas();

}  // namespace picgen
