/*
 * Builds the title screen once and answers its Play button, sound switches and back key. Creation
 * parses the layout, looks the buttons up by name and gives them callbacks, after which each entry
 * restarts the music and title actions, checks the stored log-in and refreshes the paired buttons.
 * Play stores the map loading as work for the loading scene and goes there. Advertising and the
 * social side are reached through a shared set of hooks, any of which may be empty.
 */
#include "progression/start/StartScene.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"
#include "engine/services/UserReport.h"
#include "engine/sound/MusicButtonUtil.h"
#include "engine/sound/Resource.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/dialogs/DialogParts.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartSceneHooksStore.h"

StartScene::Ptr StartScene::instance;
platform::Scene::Ptr StartScene::SceneInstance;

void StartScene::setHooks(StartSceneHooks hooks) {
    StartSceneHooksStore::get() = std::move(hooks);
}

const StartSceneHooks& StartScene::hooks() {
    return StartSceneHooksStore::get();
}

StartScene::Ptr StartScene::create() {
    if (instance) {
        return instance;
    }
    // These statics outlive a layer, so a newly built one starts them afresh. The map resource
    // flag is left alone here; purge is what resets it.
    scollViewPhotoContainer.clear();
    isAdShown = false;
    UserReport::postEvent("GameStarted");
    // A plain sky stays underneath should the layout be missing.
    auto layer = std::make_shared<StartScene>();
    layer->setKeypadEnable(true);
    layer->addChild(platform::LayerColor::create(platform::Color4B{66, 133, 214, 255}), -1);
    layer->layout_ = UiLayoutParser::parse(kLayoutFile);
    if (layer->layout_) {
        layer->addChild(layer->layout_);
    } else {
        xlog("StartScene: " + std::string(kLayoutFile) + " did not parse; a bare title screen");
    }
    // The layout has to be parsed by now, since the init methods find their nodes by name. The
    // layer must also be owned by a shared_ptr already, because initUI calls shared_from_this.
    layer->initUI();
    layer->initMusicButton();
    layer->initSoundButton();
    layer->connectingNode_ = ConnectingNode::create();
    instance = layer;
    isLoginChecked = false;
    Common::setNeedShowAndroidLoading(false);
    ShieldLayer::init();
    return instance;
}

platform::Scene::Ptr StartScene::getScene() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(create());
    }
    return SceneInstance;
}

void StartScene::purge() {
    // The scene holds the layer too, so both pointers have to go before the layer can be freed.
    instance.reset();
    SceneInstance.reset();
    isAdShown = false;
    isLoginChecked = false;
    mapResourceLoaded = false;
    postLoginMessage = false;
    scollViewPhotoContainer.clear();
}

void StartScene::initUI() {
    // The layer owns the buttons and dialogs that keep these callbacks. A weak pointer avoids an
    // ownership cycle and turns a late call into nothing.
    std::weak_ptr<StartScene> self = std::static_pointer_cast<StartScene>(shared_from_this());
    playButton_ = ObjectCreator::getObjectByName("StartScenePlayButton");
    DialogParts::wire(playButton_, self, &StartScene::enterMapScene);
    connectButton_ = ObjectCreator::getObjectByName("ConnectButton");
    DialogParts::wire(connectButton_, self, &StartScene::Login);
    disConnectButton_ = ObjectCreator::getObjectByName("DisConnectButton");
    DialogParts::wire(disConnectButton_, self, &StartScene::disConnectButtonCallback);
    connectFailedDialog_ = ConnectFailedDialog::create(self);
    // The disconnect button only opens this dialog; the log-out itself starts from the callback
    // given here.
    confirmDialog_ = ConfirmDialog::create(self, [self] {
        if (auto s = self.lock()) {
            s->LogOut();
        }
    });
}

namespace {

// Both buttons of a pair get the same action.
void wirePair(const platform::Node::Ptr& a, const platform::Node::Ptr& b,
              const std::function<void()>& action) {
    for (const auto& node : {a, b}) {
        if (auto button = std::dynamic_pointer_cast<Button>(node)) {
            // The callback's two numbers are dropped, as the action does not depend on where the
            // button was hit.
            button->setClickupCallback([action](double, double) { action(); });
        }
    }
}

}  // namespace

void StartScene::initMusicButton() {
    startMusicButton_ = ObjectCreator::getObjectByName("StartMusicButton");
    startNoMusicButton_ = ObjectCreator::getObjectByName("StartNoMusicButton");
    // Each button stores a callback that refers to both buttons, so strong pointers would make the
    // pair keep itself alive.
    std::weak_ptr<platform::Node> on = startMusicButton_, off = startNoMusicButton_;
    wirePair(startMusicButton_, startNoMusicButton_, [on, off] {
        // The setting is reset before the pair is refreshed; resetUI makes the same refresh
        // without the reset.
        MusicButtonUtil::resetMusic();
        MusicButtonUtil::setMusicButtonEnable(on.lock(), off.lock(), Resource::MUSIC_HALL);
    });
}

void StartScene::initSoundButton() {
    startSoundButton_ = ObjectCreator::getObjectByName("StartVoiceButton");
    startNoSoundButton_ = ObjectCreator::getObjectByName("StartNoVoiceButton");
    std::weak_ptr<platform::Node> on = startSoundButton_, off = startNoSoundButton_;
    wirePair(startSoundButton_, startNoSoundButton_, [on, off] {
        MusicButtonUtil::resetSound();
        MusicButtonUtil::setSoundButtonEnable(on.lock(), off.lock());
    });
}

void StartScene::onEnter() {
    LayerExtend::onEnter();
    Helper::playBackgroundMusic(Resource::MUSIC_HALL);
    if (auto b = ObjectCreator::getObjectByName("StartButtonB")) {
        ActionOperator::playActionByName(b, "StartButtonAction");
    }
    if (auto t = ObjectCreator::getObjectByName("GameTitle")) {
        ActionOperator::playActionByName(t, "StartTitleAction_1");
    }
    // The first entry may re-open a stored session, while later ones only clear away leftover
    // social nodes. The refresh below reads the log-in state anew, after that check.
    CheckFacebookLogin();
    resetUI();
}

void StartScene::onExit() {
    // Memory goes back as soon as the last owner lets go: nothing to collect.
    LayerExtend::onExit();
}

void StartScene::resetUI() {
    const bool loggedIn = isLoggedIn();
    DialogParts::setVisible(disConnectButton_, loggedIn);
    DialogParts::setVisible(connectButton_, !loggedIn);
    MusicButtonUtil::setMusicButtonEnable(startMusicButton_, startNoMusicButton_,
                                          Resource::MUSIC_HALL);
    MusicButtonUtil::setSoundButtonEnable(startSoundButton_, startNoSoundButton_);
}

void StartScene::enterMapScene() {
    if (Helper::isJustEnter()) {
        return;
    }
    Helper::playEffect(Resource::SOUND_PLAY);
    // The work must be stored before the switch, because the loading scene runs whatever is stored
    // when its timer fires, and with nothing stored the map would not be entered.
    LoadingScene::setLoadingCallback(&StartScene::loadingMapResource);
    Helper::enterLoadingScene();
}

void StartScene::loadingMapResource() {
    if (!mapResourceLoaded) {
        Helper::loadingMapResource();
        // Set only after the loading returns: if that throws, the flag stays false and the next
        // Play loads again. Later visits skip straight to the map.
        mapResourceLoaded = true;
    }
    Helper::enterMapScene();
}

void StartScene::onBackKeyClicked() {
    // While either dialog is up the back key does nothing, so no exit prompt or advertisement can
    // open over it.
    if ((connectFailedDialog_ && connectFailedDialog_->isShow()) ||
        (confirmDialog_ && confirmDialog_->isShow())) {
        return;
    }
    const auto& hooks = StartSceneHooksStore::get();
    const bool adReady = Common::isTextInterstitialADReady().value_or(false);
    // An empty hook counts as a refusal, which leads to the exit dialog.
    const bool allowed = hooks.exitAdShow && hooks.exitAdShow();
    // All three conditions must hold. With an advertisement ready and allowed, the first press
    // shows it and sets the flag, so the second press gets the exit dialog.
    if (adReady && allowed && !isAdShown) {
        if (hooks.showExitAd) {
            hooks.showExitAd();
        }
        isAdShown = true;
    } else {
        Common::showExitDialog();
    }
}
