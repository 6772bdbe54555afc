#pragma once
// What the level's dialogs need from the layers above the level: the world
// map's no-lives and not-enough-money dialogs, its level-start dialog, the
// order to open a level's start dialog at the next map entry, and the
// friends' ranking strip. The wiring (src/Composition.cpp) installs these
// hooks; when a hook is missing or cannot show its dialog, each call has a
// logged fallback that keeps the level's flow going (see the functions below).

#include <functional>
#include <string>

#include "platform/Node.h"

namespace DialogSeams {

// What the not-enough-money dialog says when a purchase in a level lacks coins.
inline constexpr const char* kOutOfGoldMessage =
    "OH! Out of gold! \nPlay more levels \nand get more golds!";

struct Hooks {
    // Shows the no-lives dialog over `parent`. `movedIn` runs when its entry
    // sequence has ended, `closed` when the player closes it (may be empty).
    // False when no dialog could be shown.
    std::function<bool(platform::Node& parent, std::function<void()> movedIn,
                       std::function<void()> closed)>
        showNoLifeDialog;
    // Makes the no-lives dialog invisible (it stays where it is).
    std::function<void()> hideNoLifeDialog;
    // Shows the not-enough-money dialog with `message` over the scene in
    // front; its close calls noMoneyDialogClosed. False when none could be shown.
    std::function<bool(const std::string& message)> showNoMoneyDialog;
    // Makes the not-enough-money dialog invisible and detaches it.
    std::function<void()> hideNoMoneyDialog;
    // The map opens the start dialog of `level` on its next entry.
    std::function<void(int level)> playNewLevel;
    // The map's level-start dialog is made invisible.
    std::function<void()> hideMapPlayDialog;
    // The ranking strip of `level` inside `dialog`; and taking it away.
    std::function<void(const platform::Node::Ptr& dialog, int level)> showRank;
    std::function<void()> moveOutRank;
};

void setHooks(Hooks hooks);
const Hooks& hooks();

// Without a dialog on screen the player can do nothing but close it, so
// the fallback closes it at once: `closed` runs (logged) and the answer is
// false (nothing is on screen: callers put up no shield for it).
bool showNoLifeDialog(platform::Node& parent, std::function<void()> movedIn,
                      std::function<void()> closed);
void hideNoLifeDialog();
// Fallback: logged, and closed at once (noMoneyDialogClosed).
void showNoMoneyDialog(const std::string& message);
void hideNoMoneyDialog();
// What the not-enough-money dialog's close does in a level: a refused
// shots purchase loses the level without a cause bubble; a refused cure,
// while the level scene is in front with its goal bubble infected and not
// yet lost, loses it with the infected bubble. True when the level took the
// close; false leaves it to the caller (the buy-booster dialog comes back).
bool noMoneyDialogClosed();
void playNewLevel(int level);
void hideMapPlayDialog();
void showRank(const platform::Node::Ptr& dialog, int level);
void moveOutRank();

}  // namespace DialogSeams
