/*
 * Forwards requests for dialogs and map actions to one static set of hooks, which setHooks()
 * replaces as a whole. A request without its hook does nothing, except that the no-lives and
 * no-money ones act as if their dialog had closed at once, so the waiting flow goes on.
 */
#include "level/DialogSeams.h"

#include "engine/XLog.h"
#include "level/BuyBulletDialog.h"
#include "level/CancelInfectDialog.h"
#include "level/GameScene.h"

namespace DialogSeams {

namespace {
Hooks& stored() {
    static Hooks h;
    return h;
}
}  // namespace

void setHooks(Hooks hooks) {
    stored() = std::move(hooks);
}

const Hooks& hooks() {
    return stored();
}

bool showNoLifeDialog(platform::Node& parent, std::function<void()> movedIn,
                      std::function<void()> closed) {
    if (stored().showNoLifeDialog) {
        stored().showNoLifeDialog(parent, std::move(movedIn), std::move(closed));
        return true;
    }
    XLog::info("DialogSeams: no no-lives dialog installed; closing it at once");
    // Here movedIn is dropped without a call; closed has already run when false is returned.
    if (closed) {
        closed();
    }
    return false;
}

void hideNoLifeDialog() {
    if (stored().hideNoLifeDialog) {
        stored().hideNoLifeDialog();
    }
}

void showNoMoneyDialog(const std::string& message) {
    if (stored().showNoMoneyDialog) {
        stored().showNoMoneyDialog(message);
        return;
    }
    XLog::info("DialogSeams: no not-enough-money dialog installed; closing it at once");
    noMoneyDialogClosed();
}

void noMoneyDialogClosed() {
    // Both offers end in the same no-money dialog, and this flag tells which one led here. It is
    // cleared before the scene is told, and also when no scene exists; otherwise the next closing
    // would be taken for the shots offer again.
    if (BuyBulletDialog::isBuyBulletNoMoney()) {
        BuyBulletDialog::resetBuyBulletState();
        if (GameScene::exists()) {
            GameScene::getInstance()->notBuyBullet(nullptr);
        }
        return;
    }
    CancelInfectDialog::notBuy();
}

void playNewLevel(int level) {
    if (stored().playNewLevel) {
        stored().playNewLevel(level);
    }
}

void hideMapPlayDialog() {
    if (stored().hideMapPlayDialog) {
        stored().hideMapPlayDialog();
    }
}

void showRank(const platform::Node::Ptr& dialog, int level) {
    if (stored().showRank) {
        stored().showRank(dialog, level);
    }
}

void moveOutRank() {
    if (stored().moveOutRank) {
        stored().moveOutRank();
    }
}

}  // namespace DialogSeams
