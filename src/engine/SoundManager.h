#pragma once
// Background music and sound effects of the game.

namespace SoundManager {

void init();

}  // namespace SoundManager
