#pragma once
// The buy-booster dialog as the booster buttons and the level's dialogs use
// it: whether it is on screen, whether the purchase began during play, which
// booster is on offer, and its opening. The dialog itself belongs to the
// world map, which installs the opening (`setShowHook`); without one an
// opening is logged and nothing shows.

#include <functional>
#include <optional>
#include <string>

class BuyBoosterDialog {
public:
    using ShowHook = std::function<void(const std::string& boostername)>;

    static bool isShow() { return state().shown; }
    static void setShow(bool on) { state().shown = on; }
    static bool isInGameScene() { return state().inGameScene; }
    static void setIsInGameScene(bool on) { state().inGameScene = on; }
    // The booster on offer; absent until the first setContent.
    static const std::optional<std::string>& boostername() { return state().boostername; }
    static void setContent(const std::string& name) { state().boostername = name; }
    static void setShowHook(ShowHook hook) { state().show = std::move(hook); }
    // Shows the dialog for the booster on offer; false when no dialog is installed.
    static bool show();
    // Tests and the end of the process.
    static void reset() { state() = State{}; }

private:
    struct State {
        bool shown = false;
        bool inGameScene = false;
        std::optional<std::string> boostername;
        ShowHook show;
    };
    static State& state() {
        static State s;
        return s;
    }
};
