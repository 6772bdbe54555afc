// The start screen's social log-in and log-out.

#include "engine/services/UserReport.h"
#include "level/dialogs/DialogParts.h"
#include "progression/start/StartScene.h"

namespace {

constexpr const char* kDialogName = "startScene";

// Calling an empty std::function throws, so the function is tested first and a missing one answers
// false.
bool ask(const std::function<bool()>& question) {
    return question && question();
}

}  // namespace

bool StartScene::isLoggedIn() const {
    return ask(hooks().isFacebookLogin);
}

void StartScene::showFailure(const char* reason) {
    if (!connectFailedDialog_) {
        return;
    }
    connectFailedDialog_->setReason(reason);
    // Plain show is used instead of showDialog, so no other dialog is remembered for the closing.
    connectFailedDialog_->show(this);
}

void StartScene::showConnecting() {
    if (connectingNode_) {
        connectingNode_->show(*this, *this);
    }
}

void StartScene::hideConnecting() {
    if (connectingNode_) {
        connectingNode_->hide();
    }
}

void StartScene::registerLoginHandlers() {
    if (!hooks().registerLoginHandlers) {
        return;
    }
    // The handlers are kept outside this class and may be called after the layer is gone, hence
    // the weak pointer.
    std::weak_ptr<StartScene> self = std::static_pointer_cast<StartScene>(shared_from_this());
    hooks().registerLoginHandlers(
        [self] {
            if (auto s = self.lock()) {
                s->LoginSuccessCallback();
            }
        },
        [self](int reason) {
            if (auto s = self.lock()) {
                s->LoginFailCallback(reason);
            }
        });
}

void StartScene::Login() {
    // Without a network the attempt ends here, before the handlers, the indicator or the report
    // flag are touched.
    if (!ask(hooks().isNetworkConnect)) {
        showFailure(FAILREASON_NET);
        return;
    }
    // Handlers, indicator and flag are all in place before the request goes out, so an answer that
    // arrives during the call itself is still handled properly.
    registerLoginHandlers();
    showConnecting();
    postLoginMessage = true;
    if (hooks().facebookLogin) {
        hooks().facebookLogin(TIME_FOR_LOGIN);
    }
}

void StartScene::LoginSuccessCallback() {
    // Log-ins from the button and silent re-openings end in this same callback. Only Login sets
    // the flag, so a silent success is not reported as a start-screen log-in.
    if (postLoginMessage) {
        UserReport::facebookLogin(kDialogName, true);
        postLoginMessage = false;
    }
    if (!isLoggedIn()) {
        return;
    }
    DialogParts::setVisible(disConnectButton_, true);
    DialogParts::setVisible(connectButton_, false);
    hideConnecting();
}

// The reason number is not used: whatever it is, the player reads the same general text.
void StartScene::LoginFailCallback(int /*reason*/) {
    postLoginMessage = false;
    UserReport::facebookLogin(kDialogName, false);
    hideConnecting();
    showFailure(FAILREASON_OTHER);
}

void StartScene::CheckFacebookLogin() {
    if (isLoginChecked) {
        resetScoialNode();
        return;
    }
    // Set before the log-in test, so a first entry without a stored log-in uses up the check as
    // well.
    isLoginChecked = true;
    if (!isLoggedIn()) {
        return;
    }
    showConnecting();
    registerLoginHandlers();
    if (hooks().ensureOpenFacebookSession) {
        hooks().ensureOpenFacebookSession(TIME_FOR_LOGIN);
    }
}

void StartScene::resetScoialNode() {
    hideConnecting();
    // Closing a dialog that is not up would still take the shield down and could show a remembered
    // dialog, so the state is tested first.
    if (connectFailedDialog_ && connectFailedDialog_->isShow()) {
        connectFailedDialog_->close();
    }
}

void StartScene::disConnectButtonCallback() {
    if (confirmDialog_) {
        confirmDialog_->show(this);
    }
}

void StartScene::LogOut() {
    if (!isLoggedIn()) {
        return;
    }
    // Tested before the indicator goes up, since without a request no callback would come to take
    // it down.
    if (!hooks().facebookLogout) {
        return;
    }
    // The id is read while the player is still logged in and kept in a member, because the success
    // callback needs it to forget that player's data. It is empty when the hook is missing.
    logouId_ = hooks().getPlayerFacebookId ? hooks().getPlayerFacebookId() : std::string();
    showConnecting();
    std::weak_ptr<StartScene> self = std::static_pointer_cast<StartScene>(shared_from_this());
    hooks().facebookLogout(
        [self] {
            if (auto s = self.lock()) {
                s->LogoutSuccessCallback();
            }
        },
        [self] {
            if (auto s = self.lock()) {
                s->LogoutFailCallback();
            }
        },
        TIME_FOR_LOGOUT);
}

void StartScene::LogoutSuccessCallback() {
    UserReport::facebookLogout(true);
    DialogParts::setVisible(connectButton_, true);
    DialogParts::setVisible(disConnectButton_, false);
    hideConnecting();
    if (hooks().forgetSocialData) {
        hooks().forgetSocialData(logouId_);
    }
}

// The button pair is left untouched, so the player can try to disconnect again.
void StartScene::LogoutFailCallback() {
    UserReport::facebookLogout(false);
    showFailure(FAILREASON_OTHER);
    hideConnecting();
}
