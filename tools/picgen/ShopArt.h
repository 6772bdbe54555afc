#pragma once
// The coin shop's pictures (frames of the UI2 atlas): the plate behind each
// pack button and the five packs, from a handful of coins to a treasure chest.

#include "SpriteAtlas.h"

#include <vector>

namespace picgen {

// "coinshop_row.png" and "coinshop_pack_1.png" to "coinshop_pack_5.png".
std::vector<FrameDef> shopFrames();

}  // namespace picgen
