#pragma once
// What the start screen asks of the social side and of advertising. Both live
// in the online layer above this one; the wiring (src/Composition.cpp) hands
// their functions in. A missing function reads as "no": not logged in, no
// network, no exit advertisement, and a request that does nothing.

#include <functional>
#include <string>

struct StartSceneHooks {
    using Done = std::function<void()>;
    using Failed = std::function<void(int reason)>;

    std::function<bool()> isNetworkConnect;
    std::function<bool()> isFacebookLogin;
    // Registers, in this order, the player-information handlers of the social
    // glue, the given log-in pair, the friends handlers and the picture handler.
    std::function<void(Done loginSuccess, Failed loginFail)> registerLoginHandlers;
    std::function<void(int timeout)> facebookLogin;
    std::function<void(int timeout)> ensureOpenFacebookSession;
    std::function<std::string()> getPlayerFacebookId;
    std::function<void(Done success, Done fail, int timeout)> facebookLogout;
    // After a log-out: forgets the player's uploaded score marks, the friends,
    // mail and ranking lists, and refreshes the map's friend pictures.
    std::function<void(const std::string& socialId)> forgetSocialData;

    std::function<bool()> exitAdShow;
    std::function<void()> showExitAd;
};
