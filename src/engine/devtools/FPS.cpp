/*
 * Gathers frame time and fires at most once per update, carrying the remainder over: with spf 0.5,
 * a gathered 0.6 fires and leaves 0.1.
 */
#include "engine/devtools/FPS.h"

namespace FPS {

Controller create() {
    return Controller{};
}

void setFPS(Controller& controller, double rate) {
    controller.spf = 1.0 / rate;
}

bool update(Controller& controller, double dt) {
    controller.interval += dt;
    if (controller.interval >= controller.spf) {
        controller.interval -= controller.spf;
        return true;
    }
    return false;
}

void reset(Controller& controller) {
    controller.interval = 0;
}

}  // namespace FPS
