#pragma once
// The buy-booster dialog, in the least form the level's dialogs need: whether
// it is on screen. The dialog itself comes with the boosters.

class BuyBoosterDialog {
public:
    static bool isShow() { return shown(); }
    static void setShow(bool on) { shown() = on; }

private:
    static bool& shown() {
        static bool on = false;
        return on;
    }
};
