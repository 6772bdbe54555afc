#pragma once
// The coin shop: five pack buttons and a close button. No purchase stands
// behind the packs: each press tells the player, through the
// not-enough-money dialog, that buying coins failed. Closing returns to the
// offer the player came from: the extra shots when a level is in front and
// not shopping, else the buy-booster dialog. No screen opens the shop yet.
//
// Made from the parsed map layout ("BuyCoinDialog") on the dialog base, on
// first use, and kept for the process.

#include <memory>
#include <string>

#include "level/dialogs/GameDialog.h"

class BuyCoinDialog : public GameDialog, public std::enable_shared_from_this<BuyCoinDialog> {
public:
    using Ptr = std::shared_ptr<BuyCoinDialog>;
    static constexpr const char* kName = "BuyCoinDialog";
    static constexpr const char* kFailedMessage = "OH! Buy coin failed!";
    static constexpr int kPackCount = 5;

    BuyCoinDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Takes the layout node (hidden, detached) and wires its buttons; null
    // (logged) when no parsed layout holds it.
    static Ptr create();
    // The dialog, made on first use; null while no layout holds it.
    static Ptr getInstance();
    // Forgets the dialog (tests, between directors).
    static void purge();

    // The pack buttons "PayForCoinButton1" to "PayForCoinButton5" and the
    // close button "CloseBuyCoinButton".
    void initUI();
    // Pack `number` was pressed: the not-enough-money dialog says the
    // purchase failed, over the scene in front.
    void buyCoin(int number);
    // Moves out, then brings back the extra-shots or the buy-booster dialog.
    void close();
    // Attached and visible.
    bool isShow() const override;

    // Whether the shop was opened during a level; cleared by close.
    static bool isGameScene() { return isInGameScene; }
    static void setIsInGameScene(bool isInScene) { isInGameScene = isInScene; }
    std::string isSetSelect(const std::string& name) const { return name; }

private:
    static Ptr instance;
    static bool isInGameScene;

    // The dialog the player returns to when the shop closes.
    static void returnToOffer();
};
