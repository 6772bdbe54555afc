#pragma once
// What the level scene needs from the layers above it (advertising, the
// social side, the world map's dialogs). The level layer cannot include
// them, so the wiring (src/Composition.cpp) installs each hook; an unset
// hook gives the offline, banner-less answer.

#include <functional>
#include <optional>
#include <string>

namespace LevelSeams {

struct Hooks {
    // Shows or hides the advertising banner.
    std::function<void(bool show)> showBannerAD;
    // The banner's height in points (0 without one).
    std::function<double()> getADHeight;
    // The player's Facebook id; absent when not logged in.
    std::function<std::optional<std::string>()> getPlayerFacebookId;
    // The key under which a level's best score is put to the app server.
    std::function<std::string(int level, const std::string& id)> makeUpdateScoreSting;
    // Starts the upload of the scores the app server has not acknowledged.
    std::function<void()> putUpdateScore;
    // At every level load: the start screen's busy indicator hidden and its
    // connection-failure dialog closed.
    std::function<void()> resetScoialNode;
    // The world map's dialogs shown over the level (not-enough-money, no-lives,
    // buy-booster) are hidden at a level load.
    std::function<void()> hideMapDialogs;
    // The long-line booster is deselected in the level-start dialog (which
    // saves the deselection and flushes).
    std::function<void()> deselectLongLine;
};

void setHooks(Hooks hooks);
const Hooks& hooks();

// The hooks with their fallbacks.
void showBannerAD(bool show);
double getADHeight();
std::optional<std::string> getPlayerFacebookId();
// Without the hook the deselection is still saved and flushed, so a booster
// without stock never stays selected.
void deselectLongLine();

}  // namespace LevelSeams
