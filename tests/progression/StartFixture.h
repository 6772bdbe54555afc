#pragma once
// Shared set-up of the start and loading screen tests: the bar tests' headless
// director and data root, the real layouts and atlases, the game's own wiring
// (Composition::wire), a recording Android bridge (the desktop build passes as
// Android so the bridge calls are seen) and a scripted social network: the
// log-in and log-out answers of the outside service, failures included, which
// the desktop simulation cannot give on demand, stand in for the facade's
// hooks of the start screen.

#include <string>
#include <vector>

#include "Composition.h"
#include "engine/core/CommonNet.h"
#include "engine/services/Helper.h"
#include "engine/sprites/XBatchAnimation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/BarsFixture.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/hud/LevelStarBar.h"
#include "platform/bridge/AndroidBridge.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "support/DeviceFiles.h"

namespace starttest {

// Records the bridge calls; answers the interstitial question as told.
class RecordingBridge : public platform::AndroidBridge {
public:
    platform::BridgeResult callStaticMethod(const std::string&, const std::string& method,
                                            const platform::BridgeArgs& args,
                                            const std::string&) override {
        if (auto files = support::deviceFileCall(method, args)) {
            return *files;
        }
        std::string call = method;
        if (!args.empty()) {
            call += "(" + nlohmann::json(args[0]).dump() + ")";
        }
        calls.push_back(call);
        if (method == "isTextInterstitialADReady") {
            return {true, adReady};
        }
        return {true, nullptr};
    }
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> calls;
    bool adReady = false;
};

// The social side and the exit advertisement as the start screen sees them.
struct FakeSocial {
    bool network = true;
    bool loggedIn = false;
    bool exitAdAllowed = true;
    std::string playerId = "p-17";
    std::vector<std::string> calls;
    StartSceneHooks::Done loginOk, logoutOk, logoutFail;
    StartSceneHooks::Failed loginFail;

    // The game's hooks of the start screen with the social ones scripted.
    StartSceneHooks hooks() {
        StartSceneHooks h = StartScene::hooks();
        h.isNetworkConnect = [this] { return network; };
        h.isFacebookLogin = [this] { return loggedIn; };
        h.registerLoginHandlers = [this](StartSceneHooks::Done ok, StartSceneHooks::Failed fail) {
            calls.push_back("register");
            loginOk = std::move(ok);
            loginFail = std::move(fail);
        };
        h.facebookLogin = [this](int t) { calls.push_back("login " + std::to_string(t)); };
        h.ensureOpenFacebookSession = [this](int t) {
            calls.push_back("ensure " + std::to_string(t));
        };
        h.getPlayerFacebookId = [this] { return playerId; };
        h.facebookLogout = [this](StartSceneHooks::Done ok, StartSceneHooks::Done fail, int t) {
            calls.push_back("logout " + std::to_string(t));
            logoutOk = std::move(ok);
            logoutFail = std::move(fail);
        };
        h.exitAdShow = [this] { return exitAdAllowed; };
        h.showExitAd = [this] { calls.push_back("exit ad"); };
        return h;
    }
};

class StartFixture : public barstest::BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        ActionOperator::reset();
        Common::setNetworkOverride(false);  // no reports leave the test
        platform::setSimulatedAndroid(true);
        platform::setAndroidBridge(bridge);
        Composition::wire();
        StartScene::setHooks(social.hooks());
    }

    void TearDown() override {
        StartScene::purge();
        MapScene::purge();
        NoLifeDialog::purge();
        NotEnoughMoneyDialog::purge();
        BuyBoosterDialog::reset();
        LevelStarBar::resetTemplate();
        LoadingScene::purge();
        ShieldLayer::purge();
        Composition::unwire();
        XBatchAnimationLoader::clear();
        platform::setAndroidBridge(nullptr);
        platform::setSimulatedAndroid(false);
        Common::setNetworkOverride(std::nullopt);
        ActionOperator::reset();
        BarsFixture::TearDown();
    }

    // Whether the world map is the scene in front.
    static bool mapInFront() {
        return platform::Director::getInstance().getRunningScene() == MapScene::getScene();
    }
    // Whether every animation file of the map is loaded.
    static bool mapAnimationsLoaded() {
        for (const auto& file : Helper::mapAnimationFiles()) {
            if (!XBatchAnimationLoader::isLoaded(file)) {
                return false;
            }
        }
        return true;
    }

    // The loading layer (atlases) first, then the start screen in front.
    StartScene::Ptr enterStart() {
        LoadingScene::create();
        Helper::enterStartScene();
        frames(2);
        return StartScene::getInstance();
    }

    static bool onScreen(const platform::Node::Ptr& n) {
        return n && n->getParent() != nullptr && n->isVisible();
    }

    // A touch pressed and released on the centre of `node`.
    static void tap(const platform::Node::Ptr& node) {
        ASSERT_NE(node, nullptr);
        const platform::Vec2 p = node->convertToWorldSpaceAR(platform::Vec2(0, 0));
        auto& d = platform::Director::getInstance();
        d.injectTouch(platform::TouchPhase::Began, p.x, p.y);
        d.injectTouch(platform::TouchPhase::Ended, p.x, p.y);
    }

    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
    FakeSocial social;
};

}  // namespace starttest
