#pragma once
// The offer of a level without shots: 5 extra shots for coins. The price is
// the setting "CostCoin" at every level load and doubles after each purchase
// within the level. Declining, or lacking the coins, loses the level. Made
// once from the level scene's layout ("buyBulletNode") on the dialog base.

#include <memory>
#include <optional>

#include "level/dialogs/GameDialog.h"

class BuyBulletDialog : public GameDialog, public std::enable_shared_from_this<BuyBulletDialog> {
public:
    using Ptr = std::shared_ptr<BuyBulletDialog>;
    static constexpr int BUY_BULLET_COUNT = 5;

    BuyBulletDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when the layout has no "buyBulletNode". Reads "CostCoin".
    static Ptr create();
    static Ptr getInstance() { return instance; }

    void show(platform::Node* parent = nullptr, Callback callback = {}) override;
    void moveOut(Callback callback = {}) override;
    void popDialogOut();
    void closeButtonCallback();
    void buyButtonCallback();
    void setTotalCoinLable();

    // The price back to "CostCoin" and the purchase flags cleared (every
    // level load).
    static void resetBuyBulletTime();
    // The current price; absent when the setting is missing.
    static std::optional<long long> price() { return buyBulletCoins; }
    // A purchase was refused for lack of coins (read by the no-money dialog).
    static bool isBuyBulletNoMoney() { return buyBullet; }
    static void resetBuyBulletState() { buyBullet = false; }
    // True from show until moveOut (the attached test is isShow).
    static bool isInGameScene() { return showing; }

private:
    static Ptr instance;
    static std::optional<long long> startPrice;
    static std::optional<long long> buyBulletCoins;
    static bool showing;
    static bool buyBullet;
    static bool changeGameState;

    void beforeShow();
    void setButtonsEnabled(bool on);

    platform::Node::Ptr blacklayer_;
    platform::Node::Ptr totalCoinLabel_, buttonCoinLabel_, explain_;
    platform::Node::Ptr closeButton_, buyBulletButton_;
};
