#pragma once
// File names of the game's music tracks and sound effects, as the synthesiser
// in tools/sfx writes them into the data root's "music/" folder (found through
// the search paths).

#include <string>
#include <vector>

namespace Resource {

// Music of the start and map scenes.
inline constexpr const char* MUSIC_HALL = "background.ogg";
// Music of the level scene and its pause dialog.
inline constexpr const char* MUSIC_GAME = "game.ogg";

inline constexpr const char* SOUND_COLLISION = "collision.wav";  // bounce off a side wall
inline constexpr const char* SOUND_HIT = "hit.wav";              // landing on the board
inline constexpr const char* SOUND_READY = "ready.wav";          // ready and go signs
inline constexpr const char* SOUND_PLAY = "confirm.wav";         // play buttons
inline constexpr const char* SOUND_GETCOIN = "getcoin.wav";
inline constexpr const char* SOUND_STAR = "star.wav";
inline constexpr const char* SOUND_PANELIN = "panelin.wav";    // a dialog opening
inline constexpr const char* SOUND_PANELOUT = "panelout.wav";  // a dialog closing
inline constexpr const char* SOUND_WIN = "win.wav";
inline constexpr const char* SOUND_LOSE = "lose.wav";
// Bubbles removed: a group played in turn by MultiSound.
inline const std::vector<std::string> SOUND_REMOVE = {"remove.wav"};

}  // namespace Resource
