#pragma once
// The record kinds of the layout format and which records the base step
// sizes. Plain constants and rules with no dependency, so the layout checker
// (tools/layoutcheck) applies exactly the rules the layout build applies.

#include <array>
#include <string_view>

namespace LayoutKind {
// The engine's own node kinds.
inline constexpr const char* kLayer = "Layer";
inline constexpr const char* kLayerColor = "LayerColor";
inline constexpr const char* kNode = "Node";
inline constexpr const char* kSprite = "Sprite";
inline constexpr const char* kScale9Sprite = "Scale9Sprite";
inline constexpr const char* kRepeatSprite = "RepeatSprite";
inline constexpr const char* kLabelBMFont = "LabelBMFont";
// The game's own kinds.
inline constexpr const char* kButton = "XButton";
inline constexpr const char* kStrokeTTFFont = "StrokeTTFFont";
inline constexpr const char* kLineNode = "XLineNode";
inline constexpr const char* kExplosionNode = "XExplosionNode";
inline constexpr const char* kBMPLabel = "XBMPLabel";

// The three texts of "TextAlignment".
inline constexpr const char* kAlignLeft = "left";
inline constexpr const char* kAlignCenter = "center";
inline constexpr const char* kAlignRight = "right";

inline constexpr std::array<const char*, 12> kAll = {
    kLayer,       kLayerColor, kNode,          kSprite,   kScale9Sprite,  kRepeatSprite,
    kLabelBMFont, kButton,     kStrokeTTFFont, kLineNode, kExplosionNode, kBMPLabel};

// Whether `type` names a kind the layout build makes.
constexpr bool isKind(std::string_view type) {
    for (const char* kind : kAll) {
        if (type == kind) {
            return true;
        }
    }
    return false;
}

// Whether the base step sizes a record of this kind: every record with a
// parent except the root and "XBMPLabel", and an "XButton" even without one
// (it takes all its properties either way). Such a record must give "width"
// and "height" as numbers, or its size is left as it happens to be.
constexpr bool takesBaseStep(std::string_view type, bool hasParent, bool isRoot) {
    if (isRoot || type == kBMPLabel) {
        return false;
    }
    return hasParent || type == kButton;
}
}  // namespace LayoutKind
