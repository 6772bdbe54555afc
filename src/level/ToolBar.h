#pragma once
// The booster names of the level, and the tool bar in its least form: the
// level scene asks it to set up the boosters of a level; the bar with its
// buttons comes with the booster catalogue later.

namespace ToolBar {

inline constexpr const char* BOOSTER_NAME_CHANGE_COLOR = "ChangeColor";
inline constexpr const char* BOOSTER_NAME_MORE_BUBBLE = "MoreBubble";
inline constexpr const char* BOOSTER_NAME_LONG_LINE = "AuxiliaryLine";
inline constexpr const char* BOOSTER_NAME_LIGHT = "lightBubble";
inline constexpr const char* BOOSTER_NAME_BOMB = "bombBubble";

// Sets up the tool-bar boosters for `level` (nothing yet).
inline void initBooster(int level) {
    (void)level;
}

}  // namespace ToolBar
