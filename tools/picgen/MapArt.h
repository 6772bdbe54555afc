#pragma once

#include "SpriteAtlas.h"

namespace picgen {

// The world map: eight stacked pictures "ditu_1.png" (bottom) to
// "ditu_8.png" (top), each in its own atlas "ditu<n>", 1080 x 1000 design
// units, with one winding road through every level's place. The first atlas
// also holds the map's own pieces: level discs, the countdown board, the
// mail and send-life buttons and the player's frame.
AtlasDef mapAtlas(int n);

}  // namespace picgen
