#pragma once
// What the world map asks of the social side, which lives in the online
// layer above this one; start-up hands its functions in (Composition.cpp).
// A missing function reads as "no": not logged in, offline, no id, no picture,
// and a request that does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Texture.h"

struct MapSocialHooks {
    std::function<bool()> isFacebookLogin;
    std::function<bool()> isNetworkConnect;
    // Hides the start screen's busy indicator and closes its failure dialog.
    std::function<void()> resetScoialNode;
    // Fetches the logged-in player's mail from the app server.
    std::function<void()> getMailIfo;
    // The player's stored social id.
    std::function<std::optional<std::string>()> playerSocialId;
    // The picture kept for a social id (null while it is loading).
    std::function<std::shared_ptr<platform::Texture2D>(const std::string& sid)> socialIconTexture;
};
