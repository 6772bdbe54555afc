#pragma once
// The level scene's tool bar: the pause button and the row that holds the
// in-level booster buttons, plus the booster names of the level. The booster
// buttons themselves are set up per level by `initBooster`.

#include <functional>

#include "platform/Node.h"

namespace ToolBar {

inline constexpr const char* BOOSTER_NAME_CHANGE_COLOR = "ChangeColor";
inline constexpr const char* BOOSTER_NAME_MORE_BUBBLE = "MoreBubble";
inline constexpr const char* BOOSTER_NAME_LONG_LINE = "AuxiliaryLine";
inline constexpr const char* BOOSTER_NAME_LIGHT = "lightBubble";
inline constexpr const char* BOOSTER_NAME_BOMB = "bombBubble";

inline constexpr const char* kToolBarName = "ToolBar";
inline constexpr const char* kHolderName = "ToolbarAllBoosterHolder";
inline constexpr const char* kPauseButtonName = "PauseButton";

// Centres the booster row on the screen and makes the pause button call
// `onPause`. Returns the layout node "ToolBar" (null, logged, without one);
// `pauseButton` receives the pause button so the scene can list it.
platform::Node::Ptr create(std::function<void()> onPause, platform::Node::Ptr* pauseButton);
// The booster row centred again, at its layout height plus the banner's.
void resetPosition(double bannerHeight);
// Sets up the tool-bar boosters for `level`: the row is placed again; the
// booster buttons come with the in-level boosters.
void initBooster(int level, double bannerHeight);

}  // namespace ToolBar
