#pragma once
// The title screen: Play (through the loading scene to the world map), the
// social log-in and log-out buttons, the music and sound switches, and the
// back-key exit (the exit advertisement once per run, else the Android exit
// dialog). Also the home of the social log-in's shared constants.

#include <map>
#include <memory>
#include <string>

#include "engine/core/SocialTimeouts.h"
#include "engine/widgets/LayerExtend.h"
#include "platform/Scene.h"
#include "progression/start/ConfirmDialog.h"
#include "progression/start/ConnectFailedDialog.h"
#include "progression/start/ConnectingNode.h"
#include "progression/start/StartSceneHooks.h"

// The time-out handed to the social log-in and to its silent re-opening.
inline constexpr int TIME_FOR_LOGIN = 5;
inline constexpr const char* FAILREASON_NET =
    "No Internet connection \ndetected. Please check \nyour connection and \ntry again.";
inline constexpr const char* FAILREASON_COUNT =
    "30 moves could be \nsent everyday, \nplease come back \nlater.";
inline constexpr const char* FAILREASON_OTHER =
    "Oops! There was a  \nproblem connecting \nto Facebook. \nPlease try again.";

class StartScene : public LayerExtend {
public:
    using Ptr = std::shared_ptr<StartScene>;
    static constexpr const char* kLayoutFile = "StartScene.json";

    // The single start layer and its retained scene, built on the first call.
    static Ptr create();
    static platform::Scene::Ptr getScene();
    // Null until create.
    static Ptr getInstance() { return instance; }
    // Forgets the layer and the run's flags (tests, between directors).
    static void purge();

    static void setHooks(StartSceneHooks hooks);
    static const StartSceneHooks& hooks();

    // The exit advertisement was already shown in this run.
    static inline bool isAdShown = false;
    // The stored social log-in was already checked in this run.
    static inline bool isLoginChecked = false;
    // The map's sprite sheets and animations are loaded.
    static inline bool mapResourceLoaded = false;
    // The next log-in result is reported as a start-screen log-in.
    static inline bool postLoginMessage = false;
    // Social id -> retained picture sprite, filled by the map.
    static inline std::map<std::string, platform::Node::Ptr> scollViewPhotoContainer;

    void onEnter() override;
    void onExit() override;
    void onBackKeyClicked() override;

    void resetUI();
    // Play: through the loading scene to the map.
    void enterMapScene();
    // The loading scene's work stored by Play.
    static void loadingMapResource();

    void Login();
    void LoginSuccessCallback();
    void LoginFailCallback(int reason);
    void disConnectButtonCallback();
    void LogOut();
    void LogoutSuccessCallback();
    void LogoutFailCallback();
    void CheckFacebookLogin();
    // Hides the busy indicator and closes the failure dialog (every later
    // entry of the start screen, the map and the level load).
    void resetScoialNode();

    const ConnectFailedDialog::Ptr& connectFailedDialog() const { return connectFailedDialog_; }
    const ConnectingNode::Ptr& connectingNode() const { return connectingNode_; }
    const ConfirmDialog::Ptr& confirmDialog() const { return confirmDialog_; }
    const platform::Node::Ptr& connectButton() const { return connectButton_; }
    const platform::Node::Ptr& disConnectButton() const { return disConnectButton_; }
    const std::string& logouId() const { return logouId_; }

private:
    void initUI();
    void initMusicButton();
    void initSoundButton();
    void registerLoginHandlers();
    void showFailure(const char* reason);
    void showConnecting();
    void hideConnecting();
    bool isLoggedIn() const;

    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;

    platform::Node::Ptr layout_;
    platform::Node::Ptr playButton_, connectButton_, disConnectButton_;
    platform::Node::Ptr startMusicButton_, startNoMusicButton_, startSoundButton_,
        startNoSoundButton_;
    ConnectFailedDialog::Ptr connectFailedDialog_;
    ConnectingNode::Ptr connectingNode_;
    ConfirmDialog::Ptr confirmDialog_;
    std::string logouId_;
};
