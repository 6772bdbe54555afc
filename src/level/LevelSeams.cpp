#include "level/LevelSeams.h"

namespace LevelSeams {

namespace {
Hooks& stored() {
    static Hooks h;
    return h;
}
}  // namespace

void setHooks(Hooks hooks) {
    stored() = std::move(hooks);
}

const Hooks& hooks() {
    return stored();
}

void showBannerAD(bool show) {
    if (stored().showBannerAD) {
        stored().showBannerAD(show);
    }
}

double getADHeight() {
    return stored().getADHeight ? stored().getADHeight() : 0.0;
}

std::optional<std::string> getPlayerFacebookId() {
    return stored().getPlayerFacebookId ? stored().getPlayerFacebookId() : std::nullopt;
}

}  // namespace LevelSeams
