#pragma once
// The offer of a level whose goal bubble got infected while shots remain: a
// cure for coins. The price is the setting "CancelInfectCoin" at every level
// load and doubles after each cure within the level. Declining, or lacking
// the coins, loses the level with the infected bubble shown as the cause.
// Made once from the level scene's layout ("CancelInfectDialog"). It shows,
// hides and moves out as the dialog base does, with its own entry and exit
// sequences and no callbacks.
//
// The infected bubble is held weakly: the board owns it, and a bubble that
// left the board (or a previous level's) must never be recoloured later.

#include <memory>
#include <optional>

#include "board/Bubble.h"
#include "level/dialogs/GameDialog.h"

class CancelInfectDialog : public GameDialog,
                           public std::enable_shared_from_this<CancelInfectDialog> {
public:
    using Ptr = std::shared_ptr<CancelInfectDialog>;

    CancelInfectDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when the layout has no "CancelInfectDialog". Reads
    // "CancelInfectCoin".
    static Ptr create();
    static Ptr getInstance() { return instance; }

    // Plays "countDownTime" (no sound, `callback` unused).
    void show(platform::Node* parent = nullptr, Callback callback = {}) override;
    // Plays "ReadyOut" (no sound, `callback` unused).
    void moveOut(Callback callback = {}) override;

    void cancelInfect();
    void cancelInfectButtonCallBack() { cancelInfect(); }
    void closeButtonCallBack();
    // The price back to "CancelInfectCoin" (every level load).
    void resetNeedCoin();
    std::optional<long long> price() const { return cancelCost_; }

    // The infected honey bubble that a cure restores.
    static void setInfectBubble(Bubble* bubble);
    static Bubble* infectBubble();
    // Forgets it (every level load).
    static void clearInfectBubble();
    // Gives the stored bubble the honey picture again.
    static void restoreInfectedBubble();
    // Loses the level with the stored bubble as the cause.
    static void notBuy();
    static void setTotalCoinLable();

private:
    static Ptr instance;

    void beforeShow();

    platform::Node::Ptr totalCoinLabel_, buttonCoinLabel_;
    platform::Node::Ptr closeButton_, cancelInfectButton_;
    std::optional<long long> startPrice_;
    std::optional<long long> cancelCost_;
    std::weak_ptr<platform::Node> shoundCancelBubble_;
};
