#pragma once

#include "SpriteAtlas.h"

#include <vector>

namespace picgen {

// The game's pictures as data: each table lists frame name, canvas size and
// drawing. Add a row to add a picture.

AtlasDef ui1Atlas();     // panels, buttons, progress bar, white and dot
AtlasDef ui2Atlas();     // icons, round buttons, glow, particle, award and tutorial art
AtlasDef bubbleAtlas();  // every bubble picture, also described in bubbles.json
AtlasDef uiNew1Atlas();  // level screen: top bar, score bar, goal panel, shooter base
AtlasDef uiNew2Atlas();  // level screen: star slots, shots badge, pause and swap buttons

// Pictures written as files of their own.
std::vector<FrameDef> standalonePictures();

}  // namespace picgen
