#pragma once
// The alert shown when the player lacks coins for a purchase. OK offers
// coins for watching an advertisement (none is ever ready off Android, so it
// then says so); close either ends the level whose last chance was that
// purchase, or returns to the buy-booster dialog.
//
// Made once from the parsed layouts ("AlertDialog") on the dialog base and
// kept for the process.

#include <memory>
#include <string>

#include "level/dialogs/GameDialog.h"

class NotEnoughMoneyDialog : public GameDialog,
                             public std::enable_shared_from_this<NotEnoughMoneyDialog> {
public:
    using Ptr = std::shared_ptr<NotEnoughMoneyDialog>;
    static constexpr const char* kNoVideoMessage =
        "Sorry, there is no video response.\nPlease try again later.";
    static constexpr int kAdColonyCoins = 1000;
    static constexpr int kInterstitialCoins = 800;

    NotEnoughMoneyDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when no parsed layout holds "AlertDialog".
    static Ptr create();
    // The dialog, made on first use; null while no layout holds it.
    static Ptr getInstance();
    // Forgets the dialog (tests, between directors).
    static void purge();

    void setMessage(const std::string& message);
    void setTitle(const std::string& title);
    // Attached and visible.
    bool isShow() const override;

    void closeButtonCallback();
    void okButtonCallback();

private:
    static Ptr instance;

    // Moves out, then makes the dialog invisible.
    void leave();
    // The buy-booster dialog comes back over the scene in front.
    static void showBuyBooster();
    // The map's coin label shows the new balance.
    static void updateMapCoin();

    platform::Node::Ptr title_, msg_, close_, okbutton_;
};
