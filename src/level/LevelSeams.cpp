/*
 * Keeps one set of hooks in a HookSlot and wraps some of them in functions that test for an unset
 * hook before calling, as calling an empty std::function throws.
 */
#include "level/LevelSeams.h"

#include "engine/store/DataHelper.h"
#include "level/HookSlot.h"
#include "level/boosters/ToolBar.h"

namespace LevelSeams {

void setHooks(Hooks hooks) {
    HookSlot<Hooks>::set(std::move(hooks));
}

const Hooks& hooks() {
    return HookSlot<Hooks>::get();
}

void showBannerAD(bool show) {
    if (hooks().showBannerAD) {
        hooks().showBannerAD(show);
    }
}

double getADHeight() {
    return hooks().getADHeight ? hooks().getADHeight() : 0.0;
}

std::optional<std::string> getPlayerFacebookId() {
    return hooks().getPlayerFacebookId ? hooks().getPlayerFacebookId() : std::nullopt;
}

// The hook replaces the direct save; the two never both run.
void deselectLongLine() {
    if (hooks().deselectLongLine) {
        hooks().deselectLongLine();
        return;
    }
    DataHelper::setChartboosterSelect(ToolBar::BOOSTER_NAME_LONG_LINE, false);
    DataHelper::flush();
}

}  // namespace LevelSeams
