#pragma once
// The dotted line of small stars under the top bar, from which the board
// hangs: the layout's "starLine" stretched to the window's width, its
// "templine" centred on it, and 13 copies of "lineStar" spread along it.

#include "platform/Node.h"

namespace HeadLine {

inline constexpr int kStarCount = 13;

// The head line node, taken out of its layout parent (the level scene adds
// it to the board). Null (logged) when the layout has no "starLine".
platform::Node::Ptr create();

}  // namespace HeadLine
