#pragma once
// Landing results and drawing orders shared by the board and the level scene.

namespace GameConst {

// The flying bubble stuck and stays; nothing to remove.
inline constexpr int IS_COLLISION = 1;
// Bubbles are flagged; the level scene plays their removal after TRIGGER_REMOVE_DELAY.
inline constexpr int NEED_REMOVE_BUBBLE = 2;
// Defined for completeness; no landing produces it.
inline constexpr int NEED_REMOVE_BUBBLE_BY_STONE = 3;
// Seconds between a landing and the start of the removal animation.
inline constexpr double TRIGGER_REMOVE_DELAY = 0.3;
// Drawing order of labels, particles, effects and dialogs on the level scene.
inline constexpr int UI_LAYER = 4;

}  // namespace GameConst
