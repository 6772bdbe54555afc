/*
 * Forwards the level dialogs' requests to the installed hooks and keeps the level moving when a
 * hook is empty or reports failure. Only the requests to show the no-lives and not-enough-money
 * dialogs have such a fallback, which acts as if the player had closed the dialog; the others do
 * nothing without a hook.
 */
#include "level/dialogs/DialogSeams.h"

#include "engine/core/Common.h"
#include "engine/services/Helper.h"
#include "level/GameScene.h"
#include "level/HookSlot.h"
#include "level/LevelInFront.h"
#include "level/dialogs/BuyBulletDialog.h"
#include "level/dialogs/CancelInfectDialog.h"

namespace DialogSeams {

void setHooks(Hooks hooks) {
    HookSlot<Hooks>::set(std::move(hooks));
}

const Hooks& hooks() {
    return HookSlot<Hooks>::get();
}

bool showNoLifeDialog(platform::Node& parent, std::function<void()> movedIn,
                      std::function<void()> closed) {
    // The callbacks are passed as copies, so closed can still run below when the hook answers
    // false. movedIn is not run by the fallback.
    if (hooks().showNoLifeDialog && hooks().showNoLifeDialog(parent, movedIn, closed)) {
        return true;
    }
    xlog("DialogSeams: no no-lives dialog to show; closing it at once");
    if (closed) {
        closed();
    }
    return false;
}

void hideNoLifeDialog() {
    if (hooks().hideNoLifeDialog) {
        hooks().hideNoLifeDialog();
    }
}

void showNoMoneyDialog(const std::string& message) {
    if (hooks().showNoMoneyDialog && hooks().showNoMoneyDialog(message)) {
        return;
    }
    xlog("DialogSeams: no not-enough-money dialog to show; closing it at once");
    noMoneyDialogClosed();
}

void hideNoMoneyDialog() {
    if (hooks().hideNoMoneyDialog) {
        hooks().hideNoMoneyDialog();
    }
}

bool noMoneyDialogClosed() {
    if (BuyBulletDialog::isBuyBulletNoMoney()) {
        // Cleared first, so one refusal loses the level once.
        BuyBulletDialog::resetBuyBulletState();
        if (GameScene::exists()) {
            GameScene::getInstance()->notBuyBullet(nullptr);
        }
        return true;
    }
    auto scene = levelInFront();
    // A shots refusal is handled above, before this test; isnotBuyBullet keeps an already lost
    // level from being lost again.
    if (scene && scene->isHoneyColorInfected() && !scene->isnotBuyBullet()) {
        CancelInfectDialog::notBuy();
        return true;
    }
    return false;
}

void playNewLevel(int level) {
    if (hooks().playNewLevel) {
        hooks().playNewLevel(level);
    }
}

void hideMapPlayDialog() {
    if (hooks().hideMapPlayDialog) {
        hooks().hideMapPlayDialog();
    }
}

void showRank(const platform::Node::Ptr& dialog, int level) {
    if (hooks().showRank) {
        hooks().showRank(dialog, level);
    }
}

void moveOutRank() {
    if (hooks().moveOutRank) {
        hooks().moveOutRank();
    }
}

}  // namespace DialogSeams
