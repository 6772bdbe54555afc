#pragma once
// A node's layout scale: the X and Y scale the layout build gave it
// (`originalX`, `originalY` of LayoutInfo). Scale steps of action sequences
// multiply it, so a pulse on a sprite the layout scaled to 0.5 pulses around
// 0.5, not around 1.
//
// A node the layout never sized has no such fields; its scale when it is
// first asked for is remembered as its layout scale, so a second pulse that
// interrupts a first one still returns to the same size.

#include "platform/Node.h"

namespace LayoutScale {

struct Factors {
    double x = 1;
    double y = 1;
};

Factors of(platform::Node& node);

// The scale a layout sprite gives the space of its children: its layout
// scale, or 1 when the node's parent is no sprite of a layout. The layout
// build places and sizes a child in screen points (design units x MinScale),
// so under a scaled sprite it divides this back out, and the child comes out
// at its layout size instead of being scaled twice.
Factors ofSpriteParent(const platform::Node& node);
// Entries remembered for nodes outside any layout (tests).
void forgetRemembered();

}  // namespace LayoutScale
