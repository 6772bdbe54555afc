#pragma once
// The fields that the layout build leaves on a node and that the rest of the
// game reads: remembered design size, layout scale, last placed position,
// z-order and the kind flags that pick the right property operation.
//
// Platform nodes carry no such fields, so they live in a side table keyed by
// the node and checked against a weak reference: an entry of a freed node is
// never returned, even when a new node later takes the same address.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Node.h"

struct LayoutInfo {
    std::optional<double> originalWidth, originalHeight;  // design units
    double originalX = 1, originalY = 1;                  // scales after the layout sized it
    std::optional<double> posX, posY;                     // points, from the position commands
    std::optional<int> zorder;

    bool isSprite = false;
    bool isBackground = false;
    bool samescale = false;
    bool isbutton = false;
    bool isStrokeTTFFont = false;
    bool isLineNode = false;
    bool isXBMPLabel = false;
    bool isRepeatSprite = false;
    bool isH = false;  // line node: a row (true) or a column

    std::string clicksound;  // button: stored, never played
    std::string font;        // button: caption font
    // Repeating sprite: its tiling region in pixels.
    double repeatWidth = 0, repeatHeight = 0;

    // Nodes of the same layout left without a parent: the root of their file
    // holds them so the registries (weak) can still hand them out.
    std::vector<platform::Node::Ptr> retained;

    // The node's fields, made on first use.
    static LayoutInfo& of(platform::Node& node);
    // Nothing when the layout never touched the node.
    static LayoutInfo* find(const platform::Node& node);
    // Drops the entries of freed nodes (also done now and then by of()).
    static void sweep();
    static std::size_t entryCount();
};
