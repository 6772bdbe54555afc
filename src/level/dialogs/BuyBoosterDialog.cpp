/*
 * Sells a booster package for coins and leads the player back to the level or the map afterwards.
 * A booster button stores the name with setContent and calls show, which opens the dialog through
 * the installed hook. buyBooster then either pays and updates stock, coins and labels, or gives
 * way to the not-enough-money dialog. close slides the dialog out, and ChangeGameState finishes
 * the job when that movement ends. The static state carries the offered name and the pending
 * resume between these steps, and refers to the dialog only weakly.
 */
#include "level/dialogs/BuyBoosterDialog.h"

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/ButtonHelper.h"
#include "level/GameScene.h"
#include "level/LevelInFront.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/boosters/GameBooster.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "platform/Director.h"
#include "platform/Sprite.h"

// A living dialog answers for itself; the flag from setShow counts only while there is none.
bool BuyBoosterDialog::isShow() {
    if (auto d = getDialog()) {
        return d->isShow();
    }
    return state().shown;
}

// The name is kept even without a dialog, and create fills the new dialog from it later.
void BuyBoosterDialog::setContent(const std::string& name) {
    state().boostername = name;
    if (auto d = getDialog()) {
        d->fill(name);
    }
}

bool BuyBoosterDialog::show() {
    const State& s = state();
    if (!s.boostername) {
        return false;
    }
    const ShowHook& open = hooks().show;
    // The hook gets a callback for the end of the entry. The coins are read again there because
    // they may have changed while the not-enough-money dialog was up.
    if (!open || !open(*s.boostername, [] {
            DialogSeams::hideNoMoneyDialog();
            updateBuyBoosterCoin();
        })) {
        xlog("BuyBoosterDialog: no buy-booster dialog to show; " + *s.boostername +
             " cannot be bought here");
        return false;
    }
    return true;
}

void BuyBoosterDialog::updateBuyBoosterCoin() {
    if (auto d = getDialog()) {
        d->updateCoin();
    }
}

BuyBoosterDialog::Dialog::Dialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

BuyBoosterDialog::Dialog::Ptr BuyBoosterDialog::Dialog::create() {
    auto node = ObjectCreator::getObjectByName(kName);
    if (!node) {
        xlog("BuyBoosterDialog: no layout holds BuyBoosterDialog; boosters cannot be bought");
        return nullptr;
    }
    // The dialog must already be owned by a shared_ptr before initUI runs, since weak_from_this
    // yields an empty pointer until then. That is why the wiring is not done in the constructor.
    auto d = std::make_shared<Dialog>(node, ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    detach(node, false);
    d->buyBoosterCoin_ = ObjectCreator::getObjectByName("BuyBoosterCoinLabel");
    d->initUI();
    BuyBoosterDialog::setDialog(d);
    // Catches up on a setContent that came before the dialog existed.
    if (const auto& name = BuyBoosterDialog::boostername()) {
        d->fill(*name);
    }
    return d;
}

void BuyBoosterDialog::Dialog::initUI() {
    // The buttons get a weak pointer, so their handlers do not keep the dialog alive.
    std::weak_ptr<Dialog> self = weak_from_this();
    DialogParts::wire(ObjectCreator::getObjectByName("PayForBoosterButton"), self,
                      &Dialog::buyBooster);
    DialogParts::wire(ObjectCreator::getObjectByName("CloseBuyBoosterButton"), self,
                      &Dialog::close);
    costlabel_ = ObjectCreator::getObjectByName("BuyBoosterDialogCostLabel");
    icon_ = ObjectCreator::getObjectByName("BuyDialogCBIcon");
    title_ = ObjectCreator::getObjectByName("BuyBoosterDialogTitle");
    countlabel_ = ObjectCreator::getObjectByName("BuyDialogPackageCountLabel");
    explain_ = ObjectCreator::getObjectByName("BuyBoosterExplainLabel");
}

void BuyBoosterDialog::Dialog::show(platform::Node* parent, Callback callback) {
    GameDialog::show(parent, std::move(callback));
    node_->setVisible(true);
}

bool BuyBoosterDialog::Dialog::isShow() const {
    // Both conditions are needed: the node is hidden separately at the end of a move-out.
    return GameDialog::isShow() && node_->isVisible();
}

void BuyBoosterDialog::Dialog::fill(const std::string& name) {
    // A missing icon node, or one that is not a sprite, is skipped and the texts are still filled
    // in.
    if (auto* sprite = dynamic_cast<platform::Sprite*>(icon_.get())) {
        const std::string icon = ChartboosterUtil::getChartboosterIcon(name);
        if (icon.empty() || !sprite->setSpriteFrame(icon)) {
            xlog("BuyBoosterDialog: no icon picture for " + name);
        }
    }
    DialogParts::setText(title_, ChartboosterUtil::getChartboosterPackageTitle(name));
    DialogParts::setText(countlabel_,
                         "+" + std::to_string(ChartboosterUtil::getChartboosterPackageCount(name)));
    DialogParts::setText(explain_, ChartboosterUtil::getChartboosterPackageExplain(name));
    const int cost = ChartboosterUtil::getCost(name);
    // A negative cost means the booster has no price, so a dash is shown; 0 is shown as a price.
    DialogParts::setText(costlabel_, cost >= 0 ? std::to_string(cost) : std::string("-"));
    updateCoin();
}

void BuyBoosterDialog::Dialog::updateCoin() {
    DialogParts::setText(buyBoosterCoin_, std::to_string(DataHelper::getCoin()));
}

// Buys one package of the booster on offer. Stock, selection and coins are all changed before the
// single flush, and the labels are refreshed after it.
void BuyBoosterDialog::Dialog::buyBooster() {
    const auto& offered = BuyBoosterDialog::boostername();
    if (!offered) {
        return;
    }
    // A copy, because `offered` refers to the shared state, which setContent or reset can change.
    const std::string name = *offered;
    const int cost = ChartboosterUtil::getCost(name);
    const int count = ChartboosterUtil::getChartboosterPackageCount(name);
    if (cost < 0 || count <= 0) {
        // A booster the catalogue does not sell: a negative price would pay the player.
        xlog("BuyBoosterDialog: " + name + " is not for sale");
        return;
    }
    // The exact amount is enough: with 70 coins and a cost of 70 the purchase goes through and
    // leaves 0. With a package of 3 and a stock of 1, the new stock is 4.
    if (cost <= DataHelper::getCoin()) {
        DataHelper::setChartboosterCount(name, DataHelper::getChartboosterCount(name) + count);
        // Outside a level the purchase also selects the booster, ready for the next start. During
        // play the player still has to tap the button to use it.
        if (!BuyBoosterDialog::isInGameScene()) {
            DataHelper::setChartboosterSelect(name, true);
        }
        DataHelper::changeCoin(-cost);
        DataHelper::flush();
        updateCoin();
        if (buyBoosterCoin_) {
            ActionOperator::playActionByName(buyBoosterCoin_, "CoinScaleShow");
        }
        // Posted after the stock is stored, so the tool-bar button that listens for this name
        // reads the new count.
        if (levelInFront()) {
            platform::Director::getInstance().getNotificationCenter().postNotification(
                GameBooster::EVENT_UPDATE_BOOSTER + name);
        }
        if (const auto& updateMapCoin = BuyBoosterDialog::mapHooks().updateMapCoin) {
            updateMapCoin();
        }
        // The dialog stays open after a purchase, so the player can buy another package or close
        // it.
        return;
    }
    // Not enough coins: nothing is charged; the not-enough-money dialog explains.
    std::weak_ptr<Dialog> self = weak_from_this();
    // Uses moveOut and not close, so the level stays in shopping and no other dialog is brought
    // back. The weak pointer covers a dialog destroyed before the movement ends.
    moveOut([self] {
        if (auto s = self.lock()) {
            s->node_->setVisible(false);
        }
    });
    Helper::playEffect(Resource::SOUND_PANELIN);
    DialogSeams::showNoMoneyDialog(DialogSeams::kOutOfGoldMessage);
}

void BuyBoosterDialog::Dialog::close() {
    Helper::playEffect(Resource::SOUND_PANELOUT);
    // Keeps further taps out during the slide; ChangeGameState switches the buttons on again.
    ButtonHelper::disableAllButton();
    std::weak_ptr<Dialog> self = weak_from_this();
    moveOut([self] {
        if (auto s = self.lock()) {
            s->ChangeGameState();
        }
    });
    // Tells the three ways out apart. In-level shopping resumes play once the slide ends, a level
    // that is over shows its over dialog again, and with no level in front the map's level-start
    // dialog returns.
    const bool shoppingInLevel =
        GameScene::exists() && GameScene::getInstance()->getState() == GameScene::STATE_SHOPING;
    BuyBoosterDialog::setIsInGameScene(false);
    auto level = levelInFront();
    if (level && !shoppingInLevel) {
        if (level->getState() == GameScene::STATE_OVER && level->overdialog()) {
            level->overdialog()->show(level->getLevel());
        }
    } else if (const auto& showPlayDialog = BuyBoosterDialog::mapHooks().showPlayDialog;
               !level && showPlayDialog) {
        showPlayDialog();
    }
    if (shoppingInLevel) {
        // Only noted here; ChangeGameState acts on it when the dialog has left the screen, so play
        // does not restart behind it.
        BuyBoosterDialog::state().changeGameState = true;
    }
}

void BuyBoosterDialog::Dialog::ChangeGameState() {
    ButtonHelper::enableAllDisabledButton();
    // The dialog has slid away: it is no longer on screen.
    node_->setVisible(false);
    State& s = BuyBoosterDialog::state();
    // Without a pending resume the work ends here, as after closing on the map or from a finished
    // level.
    if (!s.changeGameState) {
        return;
    }
    // Cleared before the next check, so one close leads to at most one resume.
    s.changeGameState = false;
    // While the not-enough-money dialog is up, the level stays in shopping and its mask stays in
    // place.
    if (const auto& shown = BuyBoosterDialog::mapHooks().isNoMoneyDialogShown; shown && shown()) {
        return;
    }
    if (GameScene::exists()) {
        GameScene::getInstance()->setState(GameScene::STATE_GAMING);
    }
    // The mask is taken off together with the return to play, and a layout without one is
    // accepted.
    if (auto mask = ObjectCreator::getObjectByName("MaskLayer")) {
        mask->removeFromParentAndCleanup(false);
    }
}
