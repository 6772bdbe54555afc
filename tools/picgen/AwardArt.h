#pragma once
// The daily award's pictures: the day tiles and the marker of the day due
// (frames of the UI2 atlas) and the digit strip its amounts are drawn from
// (a file of its own).

#include "SpriteAtlas.h"

#include <vector>

namespace picgen {

std::vector<FrameDef> awardFrames();
// "jainglishuzi.png": the digits 0 to 9, 31 by 30 pixels each, in a row.
std::vector<FrameDef> awardPictures();

}  // namespace picgen
