#pragma once
// The level scene's tool bar: the pause button and one in-level booster
// button (GameBooster) per entry of the catalogue's "booster" list, each at
// its holder node in the row "ToolbarAllBoosterHolder". The buttons are made
// at the first level load and refreshed (count, lock, selection) at each.

#include <functional>
#include <map>
#include <string>

#include "level/boosters/GameBooster.h"
#include "level/shooting/BulletQueue.h"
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
// `pauseButton` receives the pause button so the scene can list it. The
// buttons of an earlier scene are forgotten.
platform::Node::Ptr create(std::function<void()> onPause, platform::Node::Ptr* pauseButton);
// The booster row centred again, at its layout height plus the banner's.
void resetPosition(double bannerHeight);
// Level load: the row placed again, then each tool-bar booster made (first
// time) and refreshed for `level`.
void initBooster(int level, double bannerHeight);
void initOneChartbooster(const std::string& boostername, const std::string& holdername, int level);

// The in-level buttons by booster name.
const std::map<std::string, GameBooster::Ptr>& booster();
GameBooster::Ptr getBooster(const std::string& name);
// Adds `number` to the booster's stock through its button (the label
// follows), or to the saved stock alone without a button.
void changeBoosterCount(const std::string& name, int number);
// Gives back what a special bullet taken out of the launcher cost: one
// booster for the rainbow, lightning or bomb bubble; a full skill bar again
// for the skill bubble.
void refund(BulletQueue::Refund refund);
void refundFor(const std::string& loadedColor);
// The scene's buttons go with it (tests, the end of the process).
void clear();

}  // namespace ToolBar
