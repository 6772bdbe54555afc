#pragma once
// Copies of layout nodes that screens reuse as templates (pictures of a
// friend, stars of a bar): a sprite showing the same frame at the same shown
// size, or an empty node of the same geometry. Copies are not attached.

#include <string>

#include "platform/Node.h"
#include "platform/Sprite.h"

namespace NodeUtil {

// A sprite of the source's current frame at its position, scaled to show the
// source's shown size (content size x scale), with its layout scale
// (originalX, originalY) and z-order. Anchor, colour, opacity, rotation and
// visibility are the new sprite's own.
platform::Sprite::Ptr cloneCCSprite(const platform::Sprite& sprite);

// An empty node with the source's anchor point, content size, position and z-order.
platform::Node::Ptr cloneCCNode(const platform::Node& node);

// A copy of any layout element, at the source's position and z-order: a
// button as a button (Button::clone, without its callbacks, its picture
// shown or hidden and tinted as the source's), a label with
// the same text and font, a sprite as cloneCCSprite, anything else as
// cloneCCNode. Children are not copied.
platform::Node::Ptr cloneLayoutNode(const platform::Node& node);

// A copy (cloneLayoutNode) of the layout template named `name`. Null, logged
// under `who`, when no parsed layout holds the template.
platform::Node::Ptr copyTemplate(const std::string& name, const char* who);

}  // namespace NodeUtil
