#pragma once
// The tutorials' pictures (frames of the UI2 atlas): the bobbing arrow, which
// points right with its tip at the right edge so that the game can turn it
// towards a target, and the panel behind the tutorial texts.

#include "SpriteAtlas.h"

#include <vector>

namespace picgen {

std::vector<FrameDef> tutorialFrames();

}  // namespace picgen
