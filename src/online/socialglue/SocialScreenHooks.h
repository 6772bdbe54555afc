#pragma once
// What the social glue asks of the screens above it: the world map, the start
// screen and the online screens (ranking strip, mail and send-life dialogs).
// Those sit in higher layers, so start-up fills these hooks (Composition.cpp).
// An unset hook does nothing; the ones marked required are logged at
// start-up when unset.

#include <functional>

struct SocialScreenHooks {
    // Required. When the map exists: its level buttons show again the friends
    // whose highest level is theirs.
    std::function<void()> updateFriendsOnMap;
    // Required. When the map exists: the highlighted level button again, with
    // the player's own picture.
    std::function<void()> highlightOnMap;
    // Required. When the map exists: its mail count read again.
    std::function<void()> setMapMailCount;
    // Required. When the start layer exists: its busy indicator hidden and its
    // failure dialog closed.
    std::function<void()> resetStartNodes;

    // The ranking strip: whether it is shown, re-sort and redraw it, ask for
    // its ranking again, and empty its lists at log-out.
    std::function<bool()> isRankShown;
    std::function<void()> updateRankInfo;
    std::function<void()> requestRankInfo;
    std::function<void()> clearRankLists;

    // The success step of a life request started from the mail dialog, or
    // from a row of the send-life dialog.
    std::function<void()> mailDialogRequestSucceeded;
    std::function<void()> sendLifeRowRequestSucceeded;
};
