#pragma once
// The buy-booster dialog: sells one package of a booster for coins. It opens
// from an empty booster button (the level-start dialog on the map, the failed
// dialog, or the tool bar during play) and comes back after the
// not-enough-money dialog closes.
//
// The class-level part (whether it is on screen, whether the purchase began
// during play, which booster is on offer, the seams to the map) is what the
// booster buttons and the level's dialogs use. The dialog itself
// (`BuyBoosterDialog::Dialog`) is one layout node of the world map, made once
// by the map. The map sits above this layer: the wiring installs the opening
// (`setShowHook`) and what the dialog asks of the map (`setMapHooks`);
// without an opening, a purchase is logged and nothing shows.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "level/dialogs/GameDialog.h"

class BuyBoosterDialog {
public:
    // Shows the dialog over the scene in front; `movedIn` runs when its entry
    // has ended. False when no dialog could be shown.
    using ShowHook =
        std::function<bool(const std::string& boostername, std::function<void()> movedIn)>;
    class Dialog;

    // What the dialog needs from the map.
    struct MapHooks {
        // The map's coin label shows the player's coins.
        std::function<void()> updateMapCoin;
        // The map's level-start dialog comes back (closing on the map).
        std::function<void()> showPlayDialog;
        // Whether the not-enough-money dialog is on screen.
        std::function<bool()> isNoMoneyDialogShown;
    };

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
    static void setShowHook(ShowHook hook) { hooks().show = std::move(hook); }
    static bool hasShowHook() { return static_cast<bool>(hooks().show); }
    static void setMapHooks(MapHooks hooks) { BuyBoosterDialog::hooks().map = std::move(hooks); }
    static const MapHooks& mapHooks() { return hooks().map; }
    // Shows the dialog for the booster on offer; at the end of its entry the
    // not-enough-money dialog is taken away and the coins shown afresh.
    // False when no dialog could be shown.
    static bool show();
    // The dialog's coin label shows the player's coins.
    static void updateBuyBoosterCoin();
    // The dialog made by the map, or null.
    static std::shared_ptr<Dialog> getDialog() { return state().dialog.lock(); }
    static void setDialog(const std::shared_ptr<Dialog>& dialog) { state().dialog = dialog; }
    // Tests and the end of the process: forgets the purchase in progress and
    // the dialog (the installed hooks stay).
    static void reset() { state() = State{}; }

private:
    friend class Dialog;
    struct State {
        bool shown = false;
        bool inGameScene = false;
        bool changeGameState = false;
        std::optional<std::string> boostername;
        std::weak_ptr<Dialog> dialog;
    };
    struct Hooks {
        ShowHook show;
        MapHooks map;
    };
    static State& state() {
        static State s;
        return s;
    }
    static Hooks& hooks() {
        static Hooks h;
        return h;
    }
};

class BuyBoosterDialog::Dialog : public GameDialog,
                                 public std::enable_shared_from_this<BuyBoosterDialog::Dialog> {
public:
    using Ptr = std::shared_ptr<Dialog>;
    static constexpr const char* kName = "BuyBoosterDialog";

    Dialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Takes the layout node "BuyBoosterDialog" (hidden) and wires its buttons;
    // null (logged) when no parsed layout holds it. Registered as the
    // class's dialog.
    static Ptr create();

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

    platform::Node::Ptr buyBoosterCoin_, costlabel_, icon_, title_, countlabel_, explain_;
};
