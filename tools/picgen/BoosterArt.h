#pragma once
// The booster pictures: one icon per booster of the catalogue, the lock, the
// count badge and the selection mark of the booster buttons.

#include "SpriteAtlas.h"

#include <vector>

namespace picgen {

std::vector<FrameDef> boosterFrames();

}  // namespace picgen
