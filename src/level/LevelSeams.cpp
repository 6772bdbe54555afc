#include "level/LevelSeams.h"

#include "level/HookSlot.h"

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

}  // namespace LevelSeams
