#pragma once
// The buy-booster dialog: sells one package of a booster for coins. It opens
// from an empty booster button (the level-start dialog on the map, the failed
// dialog, or the tool bar during play) and comes back after the
// not-enough-money dialog closes.
//
// The class-level part (whether it is on screen, whether the purchase began
// during play, which booster is on offer, the opening hook) is what the
// booster buttons and the level's dialogs use. The dialog itself
// (`BuyBoosterDialog::Dialog`) is one layout node of the world map, made once
// by the map, which installs the opening (`setShowHook`); without one an
// opening is logged and nothing shows.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "level/dialogs/GameDialog.h"

class BuyBoosterDialog {
public:
    using ShowHook = std::function<void(const std::string& boostername)>;
    class Dialog;

    static bool isShow();
    static void setShow(bool on) { state().shown = on; }
    static bool isInGameScene() { return state().inGameScene; }
    static void setIsInGameScene(bool on) { state().inGameScene = on; }
    // Set when the dialog is closed during in-level shopping, so that the end
    // of its move-out resumes play.
    static bool changeGameState() { return state().changeGameState; }
    // The booster on offer; absent until the first setContent.
    static const std::optional<std::string>& boostername() { return state().boostername; }
    // Stores the booster on offer and fills the dialog (when there is one) with its package.
    static void setContent(const std::string& name);
    static void setShowHook(ShowHook hook) { state().show = std::move(hook); }
    // Installs the opening start-up uses: the map's dialog over the scene in
    // front, or, before any map was built (a level entered directly), one
    // made from the level's layout and kept.
    static void installShowHook();
    // Shows the dialog for the booster on offer; false when no dialog is installed.
    static bool show();
    // The dialog's coin label shows the player's coins.
    static void updateBuyBoosterCoin();
    // The dialog made by the map, or null.
    static std::shared_ptr<Dialog> getDialog() { return state().dialog.lock(); }
    static void setDialog(const std::shared_ptr<Dialog>& dialog) { state().dialog = dialog; }
    // Tests and the end of the process.
    static void reset() { state() = State{}; }

private:
    friend class Dialog;
    struct State {
        bool shown = false;
        bool inGameScene = false;
        bool changeGameState = false;
        std::optional<std::string> boostername;
        ShowHook show;
        std::weak_ptr<Dialog> dialog;
        std::shared_ptr<Dialog> kept;  // made by the opening without a map
    };
    static State& state() {
        static State s;
        return s;
    }
};

class BuyBoosterDialog::Dialog : public GameDialog,
                                 public std::enable_shared_from_this<BuyBoosterDialog::Dialog> {
public:
    using Ptr = std::shared_ptr<Dialog>;
    static constexpr const char* kName = "BuyBoosterDialog";

    // What the dialog needs from the map, installed by the map.
    struct MapHooks {
        // The map's coin label shows the player's coins.
        std::function<void()> updateMapCoin;
        // The map's level-start dialog comes back (closing on the map).
        std::function<void()> showPlayDialog;
        // Whether the not-enough-money dialog is on screen.
        std::function<bool()> isNoMoneyDialogShown;
    };

    Dialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Takes the layout node "BuyBoosterDialog" (hidden) and wires its buttons;
    // null (logged) when no parsed layout holds it. Registered as the
    // class's dialog.
    static Ptr create(MapHooks hooks = {});

    // Makes the dialog visible and slides it in.
    void show(platform::Node* parent = nullptr, Callback callback = {}) override;
    bool isShow() const override;
    // Fills icon, title, package size, explanation and price for `name`.
    void fill(const std::string& name);
    void updateCoin();

    void buyBooster();
    void close();
    // End of the close's move-out: buttons back on, play resumed after in-level shopping.
    void ChangeGameState();

private:
    void initUI();

    MapHooks hooks_;
    platform::Node::Ptr buyBoosterCoin_, costlabel_, icon_, title_, countlabel_, explain_;
};
