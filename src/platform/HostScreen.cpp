/*
 * Reads display 0's current mode, keeping the -1 defaults unless SDL video is running and both
 * sides are positive.
 */
#include "platform/HostScreen.h"

#include <SDL.h>

namespace platform {

HostScreenSize hostScreenSize() {
    HostScreenSize size;
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0 &&
        mode.w > 0 && mode.h > 0) {
        size.width = mode.w;
        size.height = mode.h;
    }
    return size;
}

}  // namespace platform
