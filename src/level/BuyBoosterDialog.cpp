/*
 * Opens the offer through the installed hook; without a booster on offer it returns false before
 * even logging.
 */
#include "level/BuyBoosterDialog.h"

#include "engine/XLog.h"

bool BuyBoosterDialog::show() {
    State& s = state();
    if (!s.boostername) {
        return false;
    }
    if (!s.show) {
        XLog::info("BuyBoosterDialog: no buy-booster dialog installed; " + *s.boostername +
                   " cannot be bought here");
        return false;
    }
    s.show(*s.boostername);
    return true;
}
