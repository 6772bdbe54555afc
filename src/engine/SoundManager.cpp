#include "engine/SoundManager.h"

namespace SoundManager {

void init() {
    // The audio device opens lazily on the first sound, so start-up stays fast.
}

}  // namespace SoundManager
